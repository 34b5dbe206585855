/*
 * Keeps the build record in force; windowed until SelectBuild picks another.
 */
#include "BuildSettings.h"

namespace {
const BuildSettings* current = &WindowedSettings;
}

const BuildSettings& Build() { return *current; }
void SelectBuild(const BuildSettings& s) { current = &s; }
