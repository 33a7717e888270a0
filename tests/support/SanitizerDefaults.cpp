// Sanitizer options built into every test and program of the sanitizer build, so a test behaves
// the same under ctest, started by hand, or started by another test. Variables set in the
// environment still win.
//
// intercept_tls_get_addr=0: the runtime of GCC 12 (and of LLVM up to 16) takes a dynamic TLS
// block whose address lies 16 bytes past a 4 KiB boundary for one with the header glibc dropped
// in 2.25, and reads a start and a length from the 16 bytes before it. Since glibc 2.25 the block
// is plain heap memory, so that now and then (how the heap falls depends on thread timing, hence
// mostly under load) LeakSanitizer's stop-the-world step walks a made-up range at exit and dies:
// "Tracer caught signal 11". Mesa's drivers are loaded with dlopen and their threads use dynamic
// TLS. Without the interception leak checking stays on: the blocks are heap blocks reachable from
// each thread's descriptor, so what they point to is still found, and real leaks still reported.
#define HOOP_ASAN_COMMON "detect_leaks=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0"

extern "C" const char* __asan_default_options()
{
#ifdef HOOP_GUI_TEST
    // strict_string_checks trips over libxkbcommon's strndup of an unterminated name when Qt's
    // xcb platform starts, so widget tests and the programs run without it.
    return HOOP_ASAN_COMMON;
#else
    return HOOP_ASAN_COMMON ":strict_string_checks=1";
#endif
}

// Leaks inside the system libraries the tests load (Mesa, fontconfig, GLib, X11) are listed in
// the suppressions file; our own code never is.
extern "C" const char* __lsan_default_options()
{
    return "suppressions=" HOOP_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}
