/*
 * Creates the main window through the application object and returns its event loop's exit code.
 */
#include "identity.h"
#include "startup.h"
#include "unit1.h"

int main(int argc, char **argv)
{
    const auto application = turtle::startApplication(argc, argv);
    turtle::presentAsTurtleProgram(*application);
    Form1 = application->createForm<TForm1>();
    return application->run();
}
