#include "application.h"

#include "accessibility.h"
#include "firstpaint.h"

#include <QEvent>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace turtle {

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    // The program ends with the main window, whatever else is on screen: hidden turtle
    // windows are kept to the end, shown ones go with it.
    setQuitOnLastWindowClosed(false);
    turtle::installAccessibility();
}

Application::~Application()
{
    // Newest first, so that a window never outlives one created after it.
    while (!m_forms.empty()) {
        delete m_forms.back();
        m_forms.pop_back();
    }
}

Application *Application::instance()
{
    return qobject_cast<Application *>(QCoreApplication::instance());
}

void Application::setMainForm(QWidget *form)
{
    if (m_mainForm)
        m_mainForm->removeEventFilter(this);
    m_mainForm = form;
    if (form)
        form->installEventFilter(this);
}

int Application::run()
{
    QWidget *main = mainForm();
    if (main)
        showReadyForFirstPaint(*main);
    // The icon waits for the main window's first paint, so that the paint does not wait for
    // six pictures to be read and handed to the window system. The paint is asked for only
    // once the window manager has answered, so a timer at once would still run before it.
    if (main && !(main->windowHandle() && main->windowHandle()->isExposed())) {
        m_iconAfterPaint = true;
        // A main window shown minimized is not painted, and still wants its icon.
        QTimer::singleShot(1000, this, &Application::setIconAfterPaint);
    } else {
        QTimer::singleShot(0, this, &Application::setApplicationIcon);
    }
    return exec();
}

void Application::setIconAfterPaint()
{
    if (!m_iconAfterPaint)
        return;
    m_iconAfterPaint = false;
    setApplicationIcon();
}

void Application::setIconFiles(const QString &files)
{
    m_iconFiles = files;
}

void Application::setApplicationIcon()
{
    if (m_iconFiles.isEmpty())
        return;
    // Read as PNG outright, the format they are stored in: no image plugin need be asked
    // whether it reads them.
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        QImageReader reader(m_iconFiles.arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    setWindowIcon(icon);
}

bool Application::eventFilter(QObject *watched, QEvent *event)
{
    // Closing the main window, by Close, Alt+C or its close box, is the one way out of the
    // program; any other window's close only hides it. exit() rather than quit(): quit()
    // would first ask every window to close.
    if (event->type() == QEvent::Close && watched == mainForm())
        QCoreApplication::exit(0);
    // Queued, so that it runs once this paint has reached the screen.
    if (event->type() == QEvent::Paint && m_iconAfterPaint && watched == mainForm())
        QMetaObject::invokeMethod(this, &Application::setIconAfterPaint, Qt::QueuedConnection);
    return QApplication::eventFilter(watched, event);
}

void Application::trimMemory()
{
    // The style keeps pictures of the controls it drew, keyed by each control's state and
    // palette, so many belonged to the released window alone and would stay until the cache
    // is full; the others' are drawn again at their next paint.
    QPixmapCache::clear();
#ifdef __GLIBC__
    // The window's buffers were freed into the heap; this hands their pages back.
    malloc_trim(0);
#endif
}

void Application::adopt(QWidget *form)
{
    // Forget forms someone else has deleted.
    const auto gone = std::remove_if(m_forms.begin(), m_forms.end(),
                                     [](const QPointer<QWidget> &owned) { return owned.isNull(); });
    m_forms.erase(gone, m_forms.end());
    m_forms.push_back(form);
    if (auto *window = qobject_cast<Form *>(form))
        connect(window, &Form::nativeWindowReleased, this, &Application::trimMemory);
    emit formAdopted(form);
}

} // namespace turtle
