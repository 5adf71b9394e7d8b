#pragma once

#include "form.h"

#include <QApplication>
#include <QPointer>

#include <vector>

// The application object: it owns every window it creates and destroys them all when it
// ends. The first window it creates is the main window; closing that ends the event loop.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);
    ~Application() override;

    static Application *instance();

    // The program's reverse-DNS id: its desktop entry's name, its X window class and its
    // Wayland app id, so that docks and software centres find its icon and name.
    static constexpr const char *id = "de.turtlegraphik.Turtle";

    template <FormWithStoredLayout Window>
    Window *createForm()
    {
        auto *form = new Window;
        adopt(form);
        return form;
    }

    QWidget *mainForm() const;
    // Shows the main window and runs the event loop until the main window is closed.
    int run();
    // Gives every window the program's icon in all its sizes.
    void setApplicationIcon();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void adopt(QWidget *form);
    void setIconAfterPaint();

    // Owned, in order of creation; a form deleted by anyone else turns null here.
    std::vector<QPointer<QWidget>> m_forms;
    bool m_iconAfterPaint = false;
};
