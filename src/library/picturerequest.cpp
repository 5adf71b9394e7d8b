/*
 * Reads three environment variables into one request and later saves the picture it asks for. Each
 * variable that is set is checked and its complaint printed at once, while the exit waits until
 * all have been looked at. save() works from the path and the optional size kept here, and a
 * failure there ends the process too.
 */
#include "picturerequest.h"

#include "canvas.h"
#include "gradingsettings.h"
#include "turtlepicture.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

namespace turtle {

namespace {

void tell(const char *variable, const std::string &why)
{
    std::fprintf(stderr, "turtle::Program: %s: %s\n", variable, why.c_str());
}

[[noreturn]] void end()
{
    // _Exit runs no destructors or atexit handlers and need not flush streams, so the lines told
    // are pushed out first.
    std::fflush(stderr);
    std::_Exit(1);
}

// The variable's value, or none when unset.
std::optional<std::string> environment(const char *variable)
{
    const char *value = std::getenv(variable);
    // Null means unset; a variable set to nothing comes back as an empty string, which the callers
    // still check.
    if (!value)
        return std::nullopt;
    return std::string(value);
}

} // namespace

PictureRequest PictureRequest::fromEnvironment()
{
    PictureRequest request;
    bool bad = false;
    if (const auto path = environment("TURTLE_PICTURE")) {
        if (path->empty()) {
            tell("TURTLE_PICTURE", "the file name is empty; give the .png file to save to");
            bad = true;
        }
        request.m_path = QString::fromLocal8Bit(path->c_str());
    }
    if (const auto size = environment("TURTLE_PICTURE_SIZE")) {
        const auto parsed = turtlecore::parsePictureSize(*size, Canvas::keptExtent);
        if (const auto *why = std::get_if<std::string>(&parsed)) {
            tell("TURTLE_PICTURE_SIZE", *why);
            bad = true;
        } else {
            const auto &[width, height] = std::get<turtlecore::PictureSize>(parsed);
            request.m_size = QSize(width, height);
        }
    }
    if (const auto delay = environment("TURTLE_MOVE_DELAY")) {
        const auto parsed = turtlecore::parseMoveDelay(*delay);
        if (const auto *why = std::get_if<std::string>(&parsed)) {
            tell("TURTLE_MOVE_DELAY", *why);
            bad = true;
        } else {
            request.m_moveDelay = std::get<std::chrono::milliseconds>(parsed);
        }
    }
    // Ending only now lets an empty TURTLE_PICTURE and a malformed size both be told in the same
    // run.
    if (bad)
        end();
    return request;
}

void PictureRequest::save()
{
    if (!m_path || m_saved)
        return;
    // Marked before the attempt, so one try is all there is; a call without a path returns earlier
    // and marks nothing.
    m_saved = true;
    const QString reason =
        m_size ? saveTurtlePicture(*m_path, *m_size) : saveTurtlePicture(*m_path);
    if (reason.isEmpty())
        return;
    std::fprintf(stderr, "turtle::Program: TURTLE_PICTURE: %s: %s\n", qPrintable(*m_path),
                 qPrintable(reason));
    end();
}

} // namespace turtle
