// Entry of `shooter`: choose the build's settings, then run the shared program.
#include "BuildSettings.h"
#include "app/AppMain.h"

int main(int argc, char** argv)
{
    SelectBuild(WindowedSettings);
    return AppMain(argc, argv);
}
