#include "model/PathText.h"
#include "model/Utf8.h"

#include <gtest/gtest.h>

using namespace hoop;

namespace {

std::string gbk(const std::string& utf8)
{
    return CodePage("GBK").fromUtf8(utf8);
}

} // namespace

TEST(PathText, EachPartThatIsNotUtf8IsDecodedFromTheCodePage)
{
    struct Case
    {
        std::string path;
        std::string text;
    };
    const Case cases[] = {
        {"/tmp/rose.dst", "/tmp/rose.dst"},
        {"/home/用户/玫瑰.dst", "/home/用户/玫瑰.dst"},
        // A GBK file in a UTF-8 folder, and a GBK folder: each part on its own.
        {"/home/用户/" + gbk("花样.dst"), "/home/用户/花样.dst"},
        {gbk("/设计/") + "玫瑰/" + gbk("你好.DST"), "/设计/玫瑰/你好.DST"},
        // Bytes the code page cannot read become U+FFFD; the rest of the part still reads.
        {"/a/\xFF" + gbk("花"), "/a/\xEF\xBF\xBD花"},
        {"", ""},
    };
    const CodePage codepage("GBK");
    for (const Case& c : cases) {
        EXPECT_EQ(pathText(c.path, codepage), c.text) << c.text;
        EXPECT_EQ(pathText(c.path, std::string("GBK")), c.text) << c.text;
        EXPECT_TRUE(isValidUtf8(pathText(c.path, codepage)));
    }
    // Another code page reads the same bytes its own way.
    EXPECT_EQ(pathText("/x/\xE9t\xE9.dst", std::string("CP1252")), "/x/été.dst");
}

TEST(PathText, PercentEncodingAndFileUrisKeepEveryByte)
{
    std::string all;
    for (int b = 1; b < 256; ++b) {
        all.push_back(static_cast<char>(b));
    }
    const std::string path = "/" + all;
    const std::string encoded = percentEncodePath(path);
    for (const char c : encoded) {
        EXPECT_TRUE(c > 0x20 && c < 0x7F) << static_cast<int>(c);
    }
    EXPECT_EQ(percentDecode(encoded), path);
    EXPECT_EQ(pathFromFileUri(fileUri(path)), path);
    EXPECT_EQ(fileUri("/tmp/" + gbk("你好") + " 1%.dst"), "file:///tmp/%C4%E3%BA%C3%201%25.dst");

    struct Uri
    {
        const char* uri;
        std::optional<std::string> path;
    };
    const Uri uris[] = {
        {"file:///a/b%20c", "/a/b c"},
        {"FILE://localhost/a", "/a"},
        {"file:/a", "/a"},
        {"file://server/a", std::nullopt},
        {"file:///a?x=1", std::nullopt},
        {"file:///a%2", std::nullopt},
        {"file:///a%zz", std::nullopt},
        {"file:a", std::nullopt},
        {"http://x/a", std::nullopt},
        {"file", std::nullopt},
    };
    for (const Uri& u : uris) {
        EXPECT_EQ(pathFromFileUri(u.uri), u.path) << u.uri;
    }
}
