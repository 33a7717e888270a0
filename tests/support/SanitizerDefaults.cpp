// Sanitizer options built into every test binary of the sanitizer build, so a test behaves the
// same under ctest and when started by hand. Variables set in the environment still win.
//
// intercept_tls_get_addr=0: GCC 12's runtime misreads the dynamic TLS blocks of the threads of
// Mesa's dlopen'ed drivers (plain heap blocks since glibc 2.25) as ones with a header, so, as
// the heap happens to fall, LeakSanitizer's stop-the-world step walks a made-up range at exit
// and dies ("Tracer caught signal 11"). Leak checking stays on without the interception.
extern "C" const char* __asan_default_options()
{
#ifdef HOOP_GUI_TEST
    // strict_string_checks trips over libxkbcommon's strndup of an unterminated name when Qt's
    // xcb platform starts, so widget tests run without it.
    return "detect_leaks=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0";
#else
    return "detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
           ":intercept_tls_get_addr=0";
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
