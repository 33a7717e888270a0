/*
 * Checks reading and writing of INI text, first in memory through fromText, set and text, then on
 * disk through readValue, writeValue and load. A write reads the whole file, changes one line and
 * replaces the file by a rename, so the disk tests look at what a failure leaves behind: the old
 * content and no temporary file. The IniValues tests cover how paths, colours and flags are turned
 * into text and back, and how bad values are quoted in messages.
 */
#include "settings/core/IniFile.h"
#include "model/CodePage.h"
#include "model/Utf8.h"
#include "settings/core/IniValues.h"
#include "support/FullDisk.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using hoop::IniFile;

namespace {

// Must be created inside a running test, because the folder is named after the current test. An
// emptied folder lets the tests count the entries left in it.
struct TempDir
{
    fs::path path;
    TempDir()
    {
        path = fs::temp_directory_path()
            / ("hoop-ini-" + std::to_string(::getpid()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

std::string readAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(IniFile, ReadsSectionsAndKeysWithoutRegardToCase)
{
    const IniFile ini = IniFile::fromText("[General]\nBackColor = EEEEEE \n[sequin]\nsize1=5\n");
    EXPECT_EQ(ini.read("general", "backcolor"), "EEEEEE");
    EXPECT_EQ(ini.read("SEQUIN", "SIZE1"), "5");
    // value tells a missing key from an empty one; read gives an empty string for both.
    EXPECT_EQ(ini.value("sequin", "size2"), std::nullopt);
    EXPECT_EQ(ini.read("printer", "color"), "");
}

TEST(IniFile, WritesChangeOnlyTheirOwnLine)
{
    struct Case
    {
        const char* name;
        const char* before;
        const char* section;
        const char* key;
        const char* value;
        const char* after;
    };
    // A replaced line takes the caller's spelling of the key, here BackColor, while the section
    // header keeps its own. A new key goes after the last line with text in its section, so the
    // blank line before [sequin] stays where it was. In the last case the \r is kept as the line's
    // ending and does not become part of the value.
    const Case cases[] = {
        {"replace in place keeps comments and unknown sections",
            "; made by hand\n[other]\nx=1\n[general]\nbackcolor=EEEEEE\neditor=/bin/ed\n",
            "GENERAL", "BackColor", "0000FF",
            "; made by hand\n[other]\nx=1\n[general]\nBackColor=0000FF\neditor=/bin/ed\n"},
        {"append key after the section's last line", "[general]\neditor=a\n\n[sequin]\nsize1=5\n",
            "general", "backcolor", "EEEEEE",
            "[general]\neditor=a\nbackcolor=EEEEEE\n\n[sequin]\nsize1=5\n"},
        {"append a new section at the end", "[general]\neditor=a\n", "sequin", "size2", "1.5",
            "[general]\neditor=a\n[sequin]\nsize2=1.5\n"},
        {"empty file", "", "printer", "border", "-1", "[printer]\nborder=-1\n"},
        {"windows line endings stay", "[a]\r\nk=1\r\n", "a", "k", "2", "[a]\r\nk=2\r\n"},
    };
    for (const Case& c : cases) {
        IniFile ini = IniFile::fromText(c.before);
        ini.set(c.section, c.key, c.value);
        EXPECT_EQ(ini.text(), c.after) << c.name;
    }
}

TEST(IniFile, ReadsAFileWrittenInTheAnsiCodePage)
{
    const std::string gbk = hoop::CodePage("GBK").fromUtf8("[companyinfo]\ncomname=绣花厂\n");
    // The UTF-8 form of this text has no byte D0, so finding one proves that the conversion took
    // place.
    ASSERT_NE(gbk.find('\xD0'), std::string::npos); // really GBK bytes, not UTF-8
    EXPECT_EQ(IniFile::fromText(gbk).read("companyinfo", "comname"), "绣花厂");
}

TEST(IniFile, ALegacyLineGarblesNoOtherValue)
{
    // A UTF-8 file in which one line holds GBK bytes (written by an older version, or by hand).
    const std::string gbkFolder = hoop::CodePage("GBK").fromUtf8("/设计/花样");
    const std::string text = "[companyinfo]\ncomname=绣花厂\n[hoopfind]\nfolder=" + gbkFolder
        + "\n[render]\ncredit1=© Ünïcode\n";
    // The encoding has to be judged line by line. If the one GBK line made the whole file count as
    // GBK, comname and credit1 would come back garbled.
    const IniFile ini = IniFile::fromText(text);
    EXPECT_EQ(ini.read("companyinfo", "comname"), "绣花厂");
    EXPECT_EQ(ini.read("render", "credit1"), "© Ünïcode");
    EXPECT_EQ(ini.read("hoopfind", "folder"), "/设计/花样");
}

TEST(IniValues, PathsOfAnyBytesKeepTheFileUtf8AndReadBackTheSame)
{
    const std::string gbk = hoop::CodePage("GBK").fromUtf8("/home/店/花样 设计%1");
    struct Case
    {
        std::string path;
        std::string written; // "" when it is written as it is
    };
    // A path that is not valid UTF-8 is written as a file URI with its odd bytes in percent form:
    // the two GBK bytes of 店 become %B5%EA, the space %20, and the % itself %25, so "%1" ends as
    // "%251". A relative path gets "file:" without slashes. A path that already begins with
    // "file:" gets one more, so that reading takes off just the added one.
    const Case cases[] = {
        {"/home/shop/designs", ""},
        {"/home/店/花样", ""},
        {"", ""},
        {gbk, "file:///home/%B5%EA/%BB%A8%D1%F9%20%C9%E8%BC%C6%251"},
        {"file:/looks/like/a/uri", "file:file:/looks/like/a/uri"},
        {"relative/\xC4\xE3", "file:relative/%C4%E3"},
    };
    TempDir dir;
    const std::string config = (dir.path / "config.ini").string();
    ASSERT_TRUE(IniFile::writeValue(config, "companyinfo", "comname", "绣花厂"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string value = hoop::iniPathValue(c.path);
        EXPECT_EQ(value, c.written.empty() ? c.path : c.written);
        ASSERT_TRUE(IniFile::writeValue(config, "hoopfind", "folder", value));
        EXPECT_TRUE(hoop::isValidUtf8(readAll(config)));
        EXPECT_EQ(hoop::pathFromIniValue(IniFile::readValue(config, "hoopfind", "folder")), c.path);
        EXPECT_EQ(IniFile::readValue(config, "companyinfo", "comname"), "绣花厂");
    }
    // Typed by hand: a file URI of the user's own, and text that only starts like one.
    EXPECT_EQ(hoop::pathFromIniValue("file://localhost/a%20b"), "/a b");
    // A URI that names another host is no local path, so the text comes back unchanged.
    EXPECT_EQ(hoop::pathFromIniValue("file://server/share"), "file://server/share");
}

TEST(IniFile, SaveRoundTripsAndReplacesAtomically)
{
    TempDir dir;
    const std::string path = (dir.path / "config.ini").string();
    ASSERT_TRUE(IniFile::writeValue(path, "general", "backcolor", hoop::formatIniColor(0x0000FF)));
    ASSERT_TRUE(IniFile::writeValue(path, "general", "editor", "/opt/编辑/ed"));
    EXPECT_EQ(IniFile::readValue(path, "GENERAL", "backcolor"), "0000FF");
    EXPECT_EQ(IniFile::readValue(path, "general", "editor"), "/opt/编辑/ed");
    EXPECT_EQ(readAll(path), "[general]\nbackcolor=0000FF\neditor=/opt/编辑/ed\n");
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

TEST(IniFile, FailedSaveLeavesNoTemporaryFile)
{
    TempDir dir;
    const fs::path target = dir.path / "config.ini";
    fs::create_directories(target); // a folder where the file should be: the rename fails
    const hoop::Status s = IniFile::writeValue(target.string(), "general", "editor", "x");
    EXPECT_FALSE(s);
    EXPECT_NE(s.message.find("config.ini"), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

TEST(IniValues, ColoursAndFlags)
{
    EXPECT_EQ(hoop::formatIniColor(0x0000FF), "0000FF");
    EXPECT_EQ(hoop::formatIniColor(0xEEEEEE), "EEEEEE");
    // Six digits are the least, as the zeros in 0000FF show, but a fourth byte is not cut off.
    EXPECT_EQ(hoop::formatIniColor(0x12345678), "12345678");
    EXPECT_EQ(hoop::parseIniColor("0000ff"), 0x0000FFu);
    EXPECT_EQ(hoop::parseIniColor(" B4B4B4 "), 0xB4B4B4u);
    // Nine digits do not fit into 32 bits. The sign, the 0x prefix and the inner blank are refused
    // too, though the C number functions would accept some of these or stop halfway.
    for (const char* bad : {"", "xyz", "123456789", "-1", "0x12", "12 34"}) {
        EXPECT_EQ(hoop::parseIniColor(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(hoop::formatIniFlag(true), "-1");
    EXPECT_EQ(hoop::formatIniFlag(false), "0");
    // Any number other than 0 is true, while -1 is the form that gets written. Text that is
    // neither a number nor true or false gives no value, so the caller can keep its default.
    const std::pair<const char*, std::optional<bool>> flags[]
        = {{"-1", true}, {"0", false}, {"1", true}, {"7", true}, {"TRUE", true}, {"false", false},
            {"yes", std::nullopt}, {"", std::nullopt}, {"abc", std::nullopt}};
    for (const auto& [text, expected] : flags) {
        EXPECT_EQ(hoop::parseIniFlag(text), expected) << text;
    }
}

TEST(IniFile, HostileFilesAreRefusedAtOnceAndLeftAlone)
{
    TempDir dir;
    const fs::path fifo = dir.path / "fifo.ini";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0); // a blocking open would wait for a writer
    const fs::path zero = dir.path / "zero.ini";
    fs::create_symlink("/dev/zero", zero); // a whole read would never end
    const fs::path huge = dir.path / "huge.ini";
    std::ofstream(huge) << "[general]\nbackcolor=" << std::string(IniFile::kMaxFileSize, 'A')
                        << "\n";

    for (const fs::path& path : {fifo, zero, huge}) {
        // Starts with a key in place to show that a failed load clears the object and does not
        // leave old values that look freshly read.
        IniFile ini = IniFile::fromText("[old]\nkey=1\n");
        const hoop::Status s = IniFile::load(path.string(), ini);
        EXPECT_FALSE(s) << path;
        EXPECT_NE(s.message.find(path.string()), std::string::npos) << s.message;
        EXPECT_FALSE(ini.value("old", "key")) << path;
        // A file that cannot be read is never replaced by one holding only the new key.
        EXPECT_FALSE(IniFile::writeValue(path.string(), "general", "editor", "x")) << path;
    }
    // A rename onto these names would have put a regular file in place of the pipe and the link.
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(fs::read_symlink(zero), "/dev/zero");
    EXPECT_GT(fs::file_size(huge), IniFile::kMaxFileSize);
}

TEST(IniFile, AValueStaysOnOneLine)
{
    // A folder name typed with line breaks must not add keys or sections to the file.
    IniFile ini = IniFile::fromText("[hoopfind]\nfolder=/old\n");
    // Each line break character becomes a blank: \n gives one, \r\n gives two, and the one from
    // the last \r is trimmed on reading. The text is parsed again below because an added section
    // would show only then.
    ini.set("hoopfind", "folder", "/d\n[general]\r\neditor=/bin/sh\r");
    const IniFile again = IniFile::fromText(ini.text());
    EXPECT_EQ(again.value("general", "editor"), std::nullopt) << ini.text();
    EXPECT_EQ(again.read("hoopfind", "folder"), "/d [general]  editor=/bin/sh");
}

TEST(IniFile, SavingThroughASymbolicLinkWritesTheFileItNames)
{
    TempDir dir;
    fs::create_directories(dir.path / "shared");
    std::ofstream(dir.path / "shared" / "config.ini") << "[general]\nbackcolor=EEEEEE\n";
    fs::create_symlink("shared/config.ini", dir.path / "config.ini");
    const std::string link = (dir.path / "config.ini").string();
    ASSERT_TRUE(IniFile::writeValue(link, "general", "editor", "/usr/bin/ed"));
    // Renaming the new file onto the link's own name would replace the link and leave
    // shared/config.ini as it was.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readAll(dir.path / "shared" / "config.ini"),
        "[general]\nbackcolor=EEEEEE\neditor=/usr/bin/ed\n");
}

TEST(IniFile, AFullDiskKeepsTheOldSettings)
{
    // Without the shim the disk would not appear full and the write would succeed, so the test
    // stops here.
    ASSERT_TRUE(hoop::test::FullDisk::shimLoaded()) << "run through ctest: the shim is preloaded";
    TempDir dir;
    const std::string path = (dir.path / "config.ini").string();
    std::ofstream(path) << "[general]\nbackcolor=EEEEEE\n";
    hoop::Status s;
    {
        // The disk counts as full only within this block; the status is declared outside so that
        // it can be examined afterwards.
        hoop::test::FullDisk full(dir.path.string());
        s = IniFile::writeValue(path, "general", "editor", "/usr/bin/ed");
    }
    EXPECT_EQ(s.code, hoop::Status::Code::WriteFailed);
    EXPECT_NE(s.message.find("No space left on device"), std::string::npos) << s.message;
    EXPECT_EQ(readAll(path), "[general]\nbackcolor=EEEEEE\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

TEST(IniValues, BadValuesAreQuotedShort)
{
    EXPECT_EQ(hoop::quoteIniValue("abc"), "\"abc\"");
    EXPECT_EQ(hoop::quoteIniValue("a\tb\x01"), "\"a?b?\"");
    const std::string runaway(10'000'000, 'x');
    EXPECT_EQ(hoop::quoteIniValue(runaway), "\"" + std::string(40, 'x') + "...\"");
    std::string chinese;
    for (int i = 0; i < 30; ++i) {
        chinese += "颜色";
    }
    // The text has 60 characters of three bytes each. The limit counts characters, so 40 of them,
    // or 120 bytes, are kept; a cut after 40 bytes would split the fourteenth character.
    const std::string quoted = hoop::quoteIniValue(chinese);
    EXPECT_EQ(quoted, "\"" + chinese.substr(0, 40 * 3) + "...\""); // whole characters only
}
