/*
 * Points the stderr descriptor at a temporary file from construction until the text is read or the
 * object dies. Reading ends the capture: later output goes to the real stderr, and another call
 * returns the same text.
 */
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>

#include <unistd.h>

// What the program writes to stderr while it lives: the learner's one-line slips.
class CapturedStderr
{
public:
    CapturedStderr() : m_file(std::tmpfile()), m_saved(dup(STDERR_FILENO))
    {
        // Text buffered earlier must leave before the switch, or it would land in the capture.
        std::fflush(stderr);
        dup2(fileno(m_file), STDERR_FILENO);
    }
    ~CapturedStderr()
    {
        restore();
        std::fclose(m_file);
    }
    QString text()
    {
        restore();
        std::rewind(m_file);
        QByteArray bytes;
        char buffer[512];
        while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, m_file))
            bytes.append(buffer, qsizetype(read));
        return QString::fromLocal8Bit(bytes);
    }

private:
    void restore()
    {
        // Already restored, as when the destructor runs after text().
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        m_saved = -1;
    }

    std::FILE *m_file;
    int m_saved;
};
