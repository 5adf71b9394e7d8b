#include "application.h"

#include "accessibility.h"

#include <QEvent>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>

#include <algorithm>

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    // Qt names the X window class after the application; both must be set before the first
    // window exists.
    setApplicationName(QLatin1String(id));
    setDesktopFileName(QLatin1String(id));
    // The program ends with the main window, whatever else is on screen: hidden turtle
    // windows are kept to the end, shown ones go with it.
    setQuitOnLastWindowClosed(false);
    installAccessibility();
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

QWidget *Application::mainForm() const
{
    return m_forms.empty() ? nullptr : m_forms.front();
}

int Application::run()
{
    if (QWidget *main = mainForm())
        main->show();
    // The icon follows the first window onto the screen instead of holding it up: reading
    // six pictures and handing them all to the window system costs a tenth of the start-up.
    QTimer::singleShot(0, this, &Application::setApplicationIcon);
    return exec();
}

void Application::setApplicationIcon()
{
    // Read as PNG outright: guessing the format would load every image plugin there is.
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        QImageReader reader(QStringLiteral(":/icons/turtle-%1.png").arg(size), "png");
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
    return QApplication::eventFilter(watched, event);
}

void Application::adopt(QWidget *form)
{
    if (m_forms.empty()) {
        form->installEventFilter(this);
    } else {
        // Forget forms someone else has deleted; the main form keeps its place, even gone.
        const auto gone =
            std::remove_if(m_forms.begin() + 1, m_forms.end(),
                           [](const QPointer<QWidget> &owned) { return owned.isNull(); });
        m_forms.erase(gone, m_forms.end());
    }
    m_forms.push_back(form);
}
