#include "application.h"
#include "messagelimit.h"
#include "startupfaults.h"
#include "unit1.h"

int main(int argc, char **argv)
{
    // From before the application object connects to the window system until it has.
    StartupFaults startupFaults(argc, argv);
    Application application(argc, argv);
    startupFaults.started();
    passOnEachMessageOnce();
    Form1 = application.createForm<TForm1>();
    return application.run();
}
