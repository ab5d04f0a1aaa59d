// The drawn-rope test opens the system's OpenGL driver, which keeps allocations past the process's
// exit; in the sanitized build the leak check of this test program would report them, so it is off
// here (as in the front end's tests; every other check stays).
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
