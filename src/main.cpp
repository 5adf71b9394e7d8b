#include "application.h"
#include "unit1.h"

int main(int argc, char **argv)
{
    Application application(argc, argv);
    Form1 = application.createForm<TForm1>();
    return application.run();
}
