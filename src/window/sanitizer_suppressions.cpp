// Built into sanitized builds only: leaks that LeakSanitizer reports at exit
// but that belong to system libraries, not to this program.

extern "C" const char* __lsan_default_suppressions() {
    // The session-bus connection Qt opens for the desktop's accessibility
    // and theme services is kept by libdbus for the life of the process.
    return "leak:libdbus-1.so\n";
}
