// bgcolor(0), meant as black, must not compile: it would read a colour name from a null
// pointer.
#include <turtle/uturtle.h>

int main()
{
    turtle::bgcolor(0);
}
