// Entry of `shooter_classic`: choose the build's settings, then run the shared program.
#include "app/AppMain.h"
#include "game/BuildSettings.h"

int main(int argc, char** argv)
{
    SelectBuild(ClassicSettings);
    return AppMain(argc, argv);
}
