#pragma once

namespace turtlecompare {

// Sends what is written to stderr to /dev/null for as long as it lives. libpng's default
// error handler, which Qt's PNG reader keeps, prints its own "libpng error" line straight to
// stderr, past Qt's messages; the file's one line already says the picture is damaged.
class QuietStderr
{
public:
    QuietStderr();
    ~QuietStderr();

    QuietStderr(const QuietStderr &) = delete;
    QuietStderr &operator=(const QuietStderr &) = delete;

private:
    int m_saved = -1;
};

} // namespace turtlecompare
