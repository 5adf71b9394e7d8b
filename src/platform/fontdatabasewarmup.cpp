#include "fontdatabasewarmup.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QThread>

namespace turtle {

namespace {

void buildFontDatabase(const QString &description)
{
    // All of QFontDatabase is thread-safe: the families fill the shared database, and a font
    // resolved here leaves its fallbacks in it too.
    QFontDatabase::families();
    QFont font;
    font.fromString(description);
    QFontMetrics(font).height();
}

} // namespace

FontDatabaseWarmUp::FontDatabaseWarmUp(const QString &font)
    : m_thread(QThread::create(buildFontDatabase, font))
{
    m_thread->setObjectName(QStringLiteral("font database"));
    m_thread->start();
}

FontDatabaseWarmUp::~FontDatabaseWarmUp()
{
    wait();
}

bool FontDatabaseWarmUp::wait()
{
    return m_thread->wait();
}

} // namespace turtle
