// Editing mimeapps.list: the viewer put first for our types, every other line and program kept.
#include "settings/desktop/MimeAppsList.h"

#include <gtest/gtest.h>

namespace hoop::desktop {
namespace {

// The one type the tests treat as ours. Lines for text/plain and image/png stand for the user's
// other choices and must come through unchanged.
const std::vector<std::string> kTypes = {"application/x-tajima-dst"};
constexpr const char* kId = "hoopscope.desktop";

TEST(MimeAppsList, SetsTheDefaultKeepingEveryOtherLine)
{
    // `name` says which row failed; `before` and `after` are whole files, so comments, blank lines
    // and the order of lines are compared as well.
    struct Case
    {
        const char* name;
        std::string before;
        std::string after;
    };
    // In the merging row the lines list "a" and then "b;a": ours goes first and each other program
    // follows once, in the order first seen, giving "hoopscope;a;b" on one line. In the last row
    // there is no defaults section, so one is added at the end after a blank line.
    const Case cases[] = {
        {"no file", "", "[Default Applications]\napplication/x-tajima-dst=hoopscope.desktop;\n"},
        {"ours first, the programs listed before kept after it, other types and sections kept",
            "# mine\n[Added Associations]\napplication/x-tajima-dst=inkstitch.desktop;\n\n"
            "[Default Applications]\ntext/plain=gedit.desktop;\n"
            "application/x-tajima-dst = inkstitch.desktop;other.desktop;\n"
            "image/png=eog.desktop;\n",
            "# mine\n[Added Associations]\napplication/x-tajima-dst=inkstitch.desktop;\n\n"
            "[Default Applications]\ntext/plain=gedit.desktop;\n"
            "application/x-tajima-dst=hoopscope.desktop;inkstitch.desktop;other.desktop;\n"
            "image/png=eog.desktop;\n"},
        {"ours already in the list moves to the front",
            "[Default Applications]\napplication/x-tajima-dst=a.desktop;hoopscope.desktop;\n",
            "[Default Applications]\napplication/x-tajima-dst=hoopscope.desktop;a.desktop;\n"},
        {"section without our type, no final line break, blank lines before the next section",
            "[Default Applications]\ntext/plain=gedit.desktop;\n\n[Added Associations]\nx=y;",
            "[Default Applications]\ntext/plain=gedit.desktop;\n"
            "application/x-tajima-dst=hoopscope.desktop;\n\n[Added Associations]\nx=y;\n"},
        {"a repeated line is merged into the first",
            "[Default Applications]\napplication/x-tajima-dst=a.desktop;\n"
            "application/x-tajima-dst=b.desktop;a.desktop;\n",
            "[Default Applications]\n"
            "application/x-tajima-dst=hoopscope.desktop;a.desktop;b.desktop;\n"},
        {"the user's removal of the viewer for the type is taken back, others kept",
            "[Removed Associations]\napplication/x-tajima-dst=hoopscope.desktop;a.desktop;\n"
            "image/png=hoopscope.desktop;\n",
            "[Removed Associations]\napplication/x-tajima-dst=a.desktop;\n"
            "image/png=hoopscope.desktop;\n\n"
            "[Default Applications]\napplication/x-tajima-dst=hoopscope.desktop;\n"},
    };
    for (const Case& c : cases) {
        const std::string once = setDefaultApplication(c.before, kTypes, kId);
        EXPECT_EQ(once, c.after) << c.name;
        // The function's own output is its input here: a second run must change no byte.
        EXPECT_EQ(setDefaultApplication(once, kTypes, kId), once) << c.name << ": twice";
    }
}

TEST(MimeAppsList, DropsOnlyOurDefault)
{
    // Ours was the only program for the type, so the whole line goes instead of staying with an
    // empty value; the section header remains.
    EXPECT_EQ(dropDefaultApplication("[Default Applications]\ntext/plain=gedit.desktop;\n"
                                     "application/x-tajima-dst=hoopscope.desktop;\n",
                  kTypes, kId),
        "[Default Applications]\ntext/plain=gedit.desktop;\n");
    const std::string other
        = "[Default Applications]\napplication/x-tajima-dst=inkstitch.desktop;\n";
    // Another program's default is not ours to drop, so the text comes back as it was.
    EXPECT_EQ(dropDefaultApplication(other, kTypes, kId), other);
}

// Associating and then taking it back gives the user's list of programs back.
TEST(MimeAppsList, DroppingOursRestoresTheProgramsListedBefore)
{
    // Two programs are listed, so a loss of their order would show.
    const std::string before = "[Default Applications]\ntext/plain=gedit.desktop;\n"
                               "application/x-tajima-dst=other.desktop;older.desktop;\n";
    const std::string set = setDefaultApplication(before, kTypes, kId);
    EXPECT_NE(set.find("application/x-tajima-dst=hoopscope.desktop;other.desktop;older.desktop;"),
        std::string::npos)
        << set;
    // Taking ours off "hoopscope;other;older" leaves "other;older". The text matches exactly
    // because the line was already in the form the function writes, without spaces around "=", and
    // did not list the viewer before.
    EXPECT_EQ(dropDefaultApplication(set, kTypes, kId), before);
}

} // namespace
} // namespace hoop::desktop
