// Character and special keys.
#include "app.h"

void keyboard(unsigned char, int, int)
{
}

void SpecialInput(int, int, int)
{
}
