// Owns the two settings read from .\Larderwick.ini (MenuButton, ScreenType).
#include "larderwick.h"

int MenuButton = 78; // N
int ScreenType = 1;
