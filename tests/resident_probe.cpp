// A shared library of our own for the keep-loaded test to open and close.
extern "C" int residentProbeValue() { return 41; }
