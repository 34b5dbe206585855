// Entry of `shooter_full`: choose the build's settings, then run the shared program.
#include "app/AppMain.h"
#include "game/BuildSettings.h"

int main(int argc, char** argv)
{
    SelectBuild(FullScreenSettings);
    return AppMain(argc, argv);
}
