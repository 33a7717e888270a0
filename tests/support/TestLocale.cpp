// Linked into every test program: the tests compare English texts and C-locale numbers, so
// they run in the C.UTF-8 locale whatever the developer's, as they do in CI. Set before main,
// so the programs a test starts inherit it too; a test of the language choice sets the locale
// variables itself.
#include <cstdlib>

namespace {

[[maybe_unused]] const bool g_localeSet = [] {
    ::setenv("LC_ALL", "C.UTF-8", 1);
    ::unsetenv("LANGUAGE");
    return true;
}();

} // namespace
