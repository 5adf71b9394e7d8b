// Built twice by the tests: with a layout it must compile, without one it must not.
#include "application.h"

struct StoredLayout
{
    void setupUi(QWidget *) {}
};

#ifdef WITH_LAYOUT
class Window : public Form, public StoredLayout
{
public:
    using Layout = StoredLayout;
};
#else
class Window : public Form
{
};
#endif

Window *createWindow()
{
    return Application::instance()->createForm<Window>();
}
