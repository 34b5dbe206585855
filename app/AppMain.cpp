#include "AppMain.h"
int AppMain(int, char**) { return 0; }
