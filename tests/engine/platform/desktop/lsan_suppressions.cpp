// The window tests under the leak checker: the D-Bus connection SDL opens for the desktop
// session is the system library's own and lives until the exit.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
