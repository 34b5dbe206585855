// The shared program: start-up, message loop, shutdown. Returns the exit code.
#pragma once
int AppMain(int argc, char** argv);
