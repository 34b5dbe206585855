// Entry of `shooter_classic`: choose the build's settings, then run the shared program.
#include "BuildSettings.h"
#include "app/AppMain.h"

int main(int argc, char** argv)
{
    SelectBuild(ClassicSettings);
    return AppMain(argc, argv);
}
