#pragma once

#include "form.h"

#include <QApplication>
#include <QPointer>

#include <vector>

namespace turtle {

// A window class whose window is the program's main window says so itself.
template <class Window>
concept MainFormClass = requires
{
    requires Window::isMainForm;
};

// The application object: it owns every window it creates and destroys them all when it
// ends, and trims the memory a window leaves behind when it gives its native window back.
// Closing the main window ends the event loop; a program may have none.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);
    ~Application() override;

    static Application *instance();

    // A window of a class that declares itself the main window's (`isMainForm`) becomes the
    // main window when there is none yet.
    template <FormWithStoredLayout Window>
    Window *createForm()
    {
        auto *form = new Window;
        adopt(form);
        if constexpr (MainFormClass<Window>) {
            if (!mainForm())
                setMainForm(form);
        }
        return form;
    }

    QWidget *mainForm() const { return m_mainForm; }
    // The window whose closing ends the event loop; it stays owned like any other.
    void setMainForm(QWidget *form);
    // Shows the main window and runs the event loop until the main window is closed.
    int run();
    // The icon every window gets, in its six sizes: PNG files (in the resources) named by
    // `files`, %1 standing for the size, 16 to 256. The application's owner chooses it: the
    // turtle program its own, a learner's program the library's. None until then.
    void setIconFiles(const QString &files);
    // Gives every window that icon now; nothing when none was chosen.
    void setApplicationIcon();

signals:
    // A window the application has just taken into its ownership.
    void formAdopted(QWidget *form);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void adopt(QWidget *form);
    // After a window has given its native window back: what it alone used goes too.
    void trimMemory();
    void setIconAfterPaint();

    // Owned, in order of creation; a form deleted by anyone else turns null here.
    std::vector<QPointer<QWidget>> m_forms;
    QPointer<QWidget> m_mainForm;
    QString m_iconFiles;
    bool m_iconAfterPaint = false;
};

} // namespace turtle
