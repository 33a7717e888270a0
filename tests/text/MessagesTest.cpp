#include "text/Messages.h"

#include <gtest/gtest.h>

namespace hoop {
namespace {

// The language is process-wide: each test sets the one it needs.
TEST(MessagesTest, ArgumentsTakeTheirPlacesOnce)
{
    setMessageLanguage(Language::English);
    struct Case
    {
        const char* source;
        std::initializer_list<std::string_view> args;
        const char* expected;
    };
    const Case cases[] = {
        {"cannot write %1: %2", {"a.jpg", "disk full"}, "cannot write a.jpg: disk full"},
        {"%2 before %1", {"one", "two"}, "two before one"},
        // An argument that itself holds a marker stays as it is.
        {"cannot write %1: %2", {"100%1.jpg", "%2"}, "cannot write 100%1.jpg: %2"},
        // A marker without an argument, and a plain percent sign, stay.
        {"%1 of %3 at 50%", {"x"}, "x of %3 at 50%"},
        {"no arguments", {}, "no arguments"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(msg(c.source, c.args), c.expected) << c.source;
    }
}

TEST(MessagesTest, TranslatedFromTheTranslationFiles)
{
    setMessageLanguage(Language::Chinese);
    EXPECT_EQ(msg("file not found"), "找不到文件");
    EXPECT_EQ(msg("cannot write %1: %2", {"a.jpg", msg("cancelled")}), "无法写入 a.jpg：已取消");
    // A text the files do not hold is said as it is.
    EXPECT_EQ(msg("no such message %1", {"x"}), "no such message x");
    // A system text in Chinese reads in English when English is asked for.
    setMessageLanguage(Language::English);
    EXPECT_EQ(msg("针数"), "Stitches");
    EXPECT_EQ(msg("file not found"), "file not found");
    EXPECT_EQ(findTranslation("file not found", Language::Chinese), std::string("找不到文件"));
}

} // namespace
} // namespace hoop
