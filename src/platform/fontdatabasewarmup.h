#pragma once

#include <QString>

#include <memory>

class QThread;

namespace turtle {

// Builds Qt's font database, and resolves one font in it, on a thread of its own: Qt would
// otherwise build it inside the first paint, after the window is mapped, where the user
// waits. The window system's answers to the map take about as long, so the database is ready
// when the first paint asks for it; a paint that comes sooner waits on Qt's own lock for the
// rest, never doing the work twice. Joined on destruction, which must come before the
// application object's.
class FontDatabaseWarmUp
{
public:
    // `font` as QFont::toString() describes it: the thread makes a font of its own from it,
    // since a QFont's cached engines belong to the thread that resolved them.
    explicit FontDatabaseWarmUp(const QString &font);
    ~FontDatabaseWarmUp();

    FontDatabaseWarmUp(const FontDatabaseWarmUp &) = delete;
    FontDatabaseWarmUp &operator=(const FontDatabaseWarmUp &) = delete;

    // Waits for the thread; true once it has built the database.
    bool wait();

private:
    std::unique_ptr<QThread> m_thread;
};

} // namespace turtle
