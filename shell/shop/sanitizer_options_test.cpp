// The system's OpenGL driver keeps allocations past the process's exit; in the sanitized build the
// leak check of this test program (which draws one picture) would report them, so it is off here.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
