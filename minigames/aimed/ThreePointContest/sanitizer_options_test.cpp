// The system's OpenGL driver keeps allocations past the process's exit (the demonstration draws);
// in the sanitized build the leak check would report them, so it is off here (every other check stays).
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
