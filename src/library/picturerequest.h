#pragma once

#include <QSize>
#include <QString>

#include <chrono>
#include <optional>

namespace turtle {

// What a teacher's environment asks of a learner's unchanged program: TURTLE_PICTURE, the
// file the picture goes to; TURTLE_PICTURE_SIZE, its frame as "WxH"; TURTLE_MOVE_DELAY, the
// wait after each move in milliseconds, whatever the learner set.
class PictureRequest
{
public:
    // Read from the environment. A bad value is told in one line each, and the program ends
    // with 1: a picture taken with the wrong settings would be graded wrongly.
    static PictureRequest fromEnvironment();

    bool wantsPicture() const { return m_path.has_value(); }
    std::optional<std::chrono::milliseconds> moveDelay() const { return m_moveDelay; }

    // Saves the current turtle window's picture, once: later calls do nothing. A failed save
    // ends the program with 1 after one line on stderr, since the picture was what was wanted.
    void save();

private:
    std::optional<QString> m_path;
    std::optional<QSize> m_size;
    std::optional<std::chrono::milliseconds> m_moveDelay;
    bool m_saved = false;
};

} // namespace turtle
