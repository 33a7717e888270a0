// Sanitizer options built into the finder's widget tests. The test environment's variables do
// not all reach the tests (only the first of hoop_add_test's ENVIRONMENT entries survives test
// discovery), so the leak suppressions for the system libraries that Qt's xcb platform loads
// are given here; variables that do arrive still take precedence.
extern "C" const char* __lsan_default_options()
{
    return "suppressions=" HOOP_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}
