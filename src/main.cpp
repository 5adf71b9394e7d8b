#include "application.h"
#include "identity.h"
#include "messagelimit.h"
#include "startupfaults.h"
#include "unit1.h"

int main(int argc, char **argv)
{
    // From before the application object connects to the window system until it has.
    turtle::StartupFaults startupFaults(argc, argv);
    turtle::Application application(argc, argv);
    turtle::presentAsTurtleProgram(application);
    startupFaults.started();
    turtle::passOnEachMessageOnce();
    Form1 = application.createForm<TForm1>();
    return application.run();
}
