#pragma once

#include "form.h"

#include <QApplication>

#include <memory>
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

    template <FormWithStoredLayout Window>
    Window *createForm()
    {
        auto form = std::make_unique<Window>();
        Window *created = form.get();
        adopt(std::move(form));
        return created;
    }

    QWidget *mainForm() const;
    // Shows the main window and runs the event loop until the main window is closed.
    int run();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void adopt(std::unique_ptr<QWidget> form);

    std::vector<std::unique_ptr<QWidget>> m_forms;
};
