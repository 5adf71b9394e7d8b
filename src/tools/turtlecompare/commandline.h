#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace turtlecompare {

// What the teacher asked for on the command line.
struct Options
{
    QString model;
    QStringList pictures;
    std::int64_t tolerance = 0;
    QString diffFolder;
    QString htmlReport;
    bool help = false;
};

// The command line read, or why it cannot be: then usageError() says so in one line.
class CommandLine
{
public:
    explicit CommandLine(const QStringList &arguments);

    const Options &options() const { return m_options; }
    const QString &usageError() const { return m_usageError; }
    bool isValid() const { return m_usageError.isEmpty(); }

    static QString usage();

private:
    void read(const QStringList &arguments);
    bool readOption(const QString &argument, const QStringList &arguments, qsizetype &index);
    bool takeValue(const QString &option, const QString &attached, const QStringList &arguments,
                   qsizetype &index, QString &value);
    void readTolerance(const QString &value);
    void fail(const QString &why);

    Options m_options;
    QString m_usageError;
};

} // namespace turtlecompare
