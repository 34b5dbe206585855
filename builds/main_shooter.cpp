// Entry of `shooter`: choose the build's settings, then run the shared program.
#include "app/AppMain.h"
#include "game/BuildSettings.h"

int main(int argc, char** argv)
{
    SelectBuild(WindowedSettings);
    return AppMain(argc, argv);
}
