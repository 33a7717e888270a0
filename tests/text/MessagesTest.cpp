#include "text/Messages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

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

// The text between `open` and `close` at or after `from` ("" when absent), with the XML
// entities of a .ts file replaced.
std::string element(
    const std::string& xml, std::size_t from, std::size_t end, const char* open, const char* close)
{
    const std::size_t start = xml.find(open, from);
    const std::size_t stop = start == std::string::npos ? start : xml.find(close, start);
    if (stop == std::string::npos || stop > end) {
        return {};
    }
    std::string text
        = xml.substr(start + std::string(open).size(), stop - start - std::string(open).size());
    const std::pair<const char*, const char*> entities[] = {{"&lt;", "<"}, {"&gt;", ">"},
        {"&quot;", "\""}, {"&apos;", "'"}, {"&#x9;", "\t"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities) {
        for (std::size_t at = text.find(entity); at != std::string::npos;
             at = text.find(entity, at + 1)) {
            text.replace(at, std::string(entity).size(), character);
        }
    }
    return text;
}

// Source text -> its finished translations in a .ts file (one source may sit in several
// contexts); plural messages are left out, as the table leaves them out.
std::map<std::string, std::set<std::string>> translationsIn(const std::string& file)
{
    std::ifstream in(std::string(HOOP_TRANSLATIONS_DIR) + "/" + file);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string xml = buffer.str();
    std::map<std::string, std::set<std::string>> out;
    for (std::size_t at = xml.find("<message"); at != std::string::npos;
         at = xml.find("<message", at + 1)) {
        const std::size_t end = xml.find("</message>", at);
        if (xml.compare(at, 9, "<message>") != 0 || end == std::string::npos) {
            continue; // numerus="yes"
        }
        const std::string source = element(xml, at, end, "<source>", "</source>");
        out[source].insert(element(xml, at, end, "<translation>", "</translation>"));
    }
    return out;
}

// Every text with a translation, whatever characters it holds (quotes, ';', brackets,
// apostrophes), is found in the table msg() reads.
TEST(MessagesTest, EveryTranslationOfTheFilesIsInTheTable)
{
    const struct
    {
        const char* file;
        Language language;
    } files[] = {{"hoopscope_zh_CN.ts", Language::Chinese}, {"hoopscope_en.ts", Language::English}};
    for (const auto& f : files) {
        const auto translations = translationsIn(f.file);
        ASSERT_GT(translations.size(), 100u) << f.file;
        int missing = 0;
        for (const auto& [source, texts] : translations) {
            const char* found = findTranslation(source, f.language);
            const std::string said = found != nullptr ? found : source;
            if (texts.count(said) == 0 && ++missing <= 10) {
                ADD_FAILURE() << f.file << ": \"" << source << "\" is said as \"" << said << "\"";
            }
        }
        EXPECT_EQ(missing, 0) << f.file;
    }
    setMessageLanguage(Language::Chinese);
    EXPECT_EQ(msg("line %1: the %2 value \"%3\" is not a whole number", {"3", msg("red"), "x"}),
        "第 3 行：红色 值“x”不是整数");
}

} // namespace
} // namespace hoop
