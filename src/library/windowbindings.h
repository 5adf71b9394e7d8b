#pragma once

#include <QObject>

#include <functional>
#include <map>

class Tturtlegraphik;

namespace turtle {

// What onkey and onclick bound in one turtle window: a child of it, so they go with it.
class WindowBindings : public QObject
{
    Q_OBJECT

public:
    // The window's bindings, made at the first call.
    static WindowBindings &of(Tturtlegraphik *window);

    void bindKey(int key, std::function<void()> action);
    void bindClick(std::function<void(int, int)> action);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit WindowBindings(Tturtlegraphik *window);
    bool keyPressed(QObject *watched, QEvent *event);
    bool clicked(QObject *watched, QEvent *event);

    Tturtlegraphik *m_window;
    std::map<int, std::function<void()>> m_keys;
    std::function<void(int, int)> m_click;
};

} // namespace turtle
