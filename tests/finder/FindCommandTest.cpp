// `hoop find` run in-process: the finder's search rules as the command applies them, its
// output forms and its error exits.
#include "cli/Commands.h"
#include "finder/readers/DesignPreview.h"

#include "support/DesignFiles.h"
#include "support/FileOpens.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace hoop {
namespace {

namespace fs = std::filesystem;

// The status starts at -1, which no test expects, so a result that was never filled in cannot
// pass.
struct FindRun
{
    int status = -1;
    std::string out;
    std::string err;
};

// Puts the subcommand in front and calls the program's entry function with string streams in place
// of stdout and stderr. The exit status, the output and the messages can then be checked
// separately, without starting a process.
FindRun find(const std::vector<std::string>& args)
{
    std::vector<std::string> all = {"find"};
    all.insert(all.end(), args.begin(), args.end());
    std::ostringstream o;
    std::ostringstream e;
    FindRun r;
    r.status = cli::runHoop(all, o, e);
    r.out = o.str();
    r.err = e.str();
    return r;
}

// The output lines, sorted (the order within a folder is the file system's).
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    // Splits at line feeds, so a file name that holds one would come apart here. The tests with
    // such names compare the raw output instead.
    for (std::string line; std::getline(in, line);) {
        result.push_back(line);
    }
    std::sort(result.begin(), result.end());
    return result;
}

class FindCommand : public ::testing::Test
{
protected:
    // The paths the command prints for these files of the tree, sorted.
    std::vector<std::string> paths(std::vector<std::string> relative) const
    {
        // Sorts after adding the folder, in the same byte order as lines(), so the two lists can
        // be compared directly.
        for (std::string& r : relative) {
            r = dir_.path().string() + "/" + r;
        }
        std::sort(relative.begin(), relative.end());
        return relative;
    }

    test::TempDir dir_;
};

TEST_F(FindCommand, CriteriaAsTheFinderAppliesThem)
{
    fs::create_directory(dir_.path() / "sub");
    // The stitch counts lie on and just outside the range 1000:5000 used below: 999 and 5001 must
    // drop out, 1000 and 5000 must stay.
    test::writeDstWithStitches(dir_.file("a.DST"), 999);
    test::writeDstWithStitches(dir_.file("b.dst"), 1000);
    test::writeDstWithStitches(dir_.file("sub/s5000.dst"), 5000);
    test::writeDstWithStitches(dir_.file("sub/s5001.dst"), 5001);
    test::writeDstWithSequins(dir_.file("Red_ROSE_01.dst"), 2);
    test::writeDstWithStitches(dir_.file("rosa.dst"), 10);
    // Sizes are given in tenths of a millimetre, so the widths 999 and 1001 lie on either side of
    // 100 mm.
    test::writeEmb(dir_.file("c.emb"), 3, 3000, 999, 400, {"T", "S", "A", "Red Rose", "for Anna"});
    test::writeEmb(dir_.file("sub/W1001.EMB"), 3, 3000, 1001, 400, {"T", "S", "A", "tulip", ""});
    // Neither file may ever be listed: one has no extension, and in the other ".dst" is not the
    // last one.
    test::writeFile(dir_.file("readme"), {'x'});
    test::writeFile(dir_.file("notes.dst.txt"), {'x'});
    const std::vector<std::string> allDst
        = {"a.DST", "b.dst", "sub/s5000.dst", "sub/s5001.dst", "Red_ROSE_01.dst", "rosa.dst"};
    const std::vector<std::string> allEmb = {"c.emb", "sub/W1001.EMB"};
    std::vector<std::string> all = allDst;
    all.insert(all.end(), allEmb.begin(), allEmb.end());

    struct Case
    {
        std::vector<std::string> options;
        std::vector<std::string> found;
    };
    // Names, keywords and comments match as parts of the text whatever the case, so "rose" finds
    // Red_ROSE_01 but not rosa. Several criteria must all hold: "anna" and "tulip" each match an
    // EMB file, but not the same one. Type options add up instead, and a value may follow its
    // option after a space or an equals sign.
    const Case cases[] = {
        {{}, all},
        {{"--dst"}, allDst},
        {{"--emb"}, allEmb},
        {{"--dst", "--emb"}, all},
        {{"--name", "rose"}, {"Red_ROSE_01.dst"}},
        {{"--name", ""}, {}}, // an empty key matches nothing
        {{"--dst", "--stitches", "1000:5000"}, {"b.dst", "sub/s5000.dst"}},
        {{"--stitches=1000:5000", "--emb"}, allEmb},
        {{"--emb", "--width", "50:100"}, {"c.emb"}}, // 99.9 mm kept, 100.1 mm dropped
        {{"--width", "50:100.1", "--emb"}, allEmb},
        {{"--height", "40:40"}, allEmb},
        {{"--colors", "3:3"}, allEmb},
        {{"--sequins"}, {"Red_ROSE_01.dst"}}, // EMB files never hold sequins
        {{"--keyword", "ROSE"}, {"c.emb"}}, // keywords only of EMB files
        {{"--comment", "anna", "--keyword", "red"}, {"c.emb"}},
        {{"--comment", "anna", "--keyword", "tulip"}, {}},
        {{"--stitches", "0:0"}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {dir_.path().string()};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const FindRun r = find(args);
        std::string label;
        for (const std::string& o : c.options) {
            label += o + " ";
        }
        // Finding nothing is still success, so the cases without a match expect status 0 too.
        EXPECT_EQ(r.status, 0) << label << r.err;
        EXPECT_EQ(lines(r.out), paths(c.found)) << label;
        EXPECT_EQ(r.err, "") << label;
    }
}

TEST_F(FindCommand, AMixedTreeOfEveryFormat)
{
    fs::create_directory(dir_.path() / "sub");
    test::writeDstWithStitches(dir_.file("a.dst"), 999);
    fs::copy_file(HOOP_TEST_DATA "/formats/design1_0.pes", dir_.file("sub/t.pes"));
    fs::copy_file(HOOP_TEST_DATA "/formats/design1_1.jef", dir_.file("sub/u.JEF"));
    fs::copy_file(HOOP_TEST_DATA "/formats/design1_2.exp", dir_.file("x.exp"));
    test::writeEmb(dir_.file("c.emb"), 3, 3000, 999, 400, {"T", "S", "A", "K", "C"});
    // Only the first four bytes of a PES file. Its name is enough to list it, and the damage shows
    // only when a criterion needs the content.
    test::writeFile(dir_.file("bad.pes"), {'#', 'P', 'E', 'S'});
    test::writeFile(dir_.file("notes.txt"), {'x'});
    // The counts are the design model's, as the viewer shows them.
    TDstSummary pes;
    ASSERT_TRUE(readDesignSummary(dir_.file("sub/t.pes"), pes));
    // Makes sure the count is a real one; with zero, the range ending at count - 1 below would be
    // invalid.
    ASSERT_GT(pes.stitches, 100);
    const std::string pesCount = std::to_string(pes.stitches);

    struct Case
    {
        std::vector<std::string> options;
        std::vector<std::string> found;
        int status = 0;
    };
    // Type lists ignore case and combine with --dst and --emb. Without a content criterion bad.pes
    // is listed with status 0. With one, it is left out and the status becomes 1, though the good
    // matches are still printed.
    const Case cases[] = {
        {{}, {"a.dst", "sub/t.pes", "sub/u.JEF", "x.exp", "c.emb", "bad.pes"}},
        {{"--type", "pes"}, {"sub/t.pes", "bad.pes"}},
        {{"--type=JEF,pes"}, {"sub/t.pes", "sub/u.JEF", "bad.pes"}},
        {{"--type", "dst", "--emb"}, {"a.dst", "c.emb"}},
        {{"--type", "exp", "--dst"}, {"a.dst", "x.exp"}},
        {{"--dst"}, {"a.dst"}},
        // Bounds include both ends; the damaged file is read, named and skipped.
        {{"--stitches", pesCount + ":" + pesCount}, {"sub/t.pes"}, 1},
        {{"--type", "pes", "--stitches", "0:" + std::to_string(pes.stitches - 1)}, {}, 1},
        {{"--type", "pes,jef", "--colors", "1:99"}, {"sub/t.pes", "sub/u.JEF"}, 1},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {dir_.path().string()};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const FindRun r = find(args);
        std::string label;
        for (const std::string& o : c.options) {
            label += o + " ";
        }
        EXPECT_EQ(r.status, c.status) << label << r.err;
        EXPECT_EQ(lines(r.out), paths(c.found)) << label;
        // Works in both directions: the damaged file must be named when the status is 1 and must
        // not be mentioned otherwise.
        EXPECT_EQ(r.err.find(dir_.file("bad.pes") + ": ") != std::string::npos, c.status == 1)
            << label << r.err;
    }

    // --json gives the summary records, with the format's name as the type.
    const FindRun json = find(
        {dir_.path().string(), "--type", "pes", "--stitches", pesCount + ":" + pesCount, "--json"});
    EXPECT_NE(json.out.find("\"type\": \"PES\""), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"stitches\": " + pesCount), std::string::npos) << json.out;
}

TEST_F(FindCommand, DatesAreUtcCalendarDaysWithBothDaysIncluded)
{
    const std::string file = dir_.file("d.dst");
    test::writeDstWithStitches(file, 10);
    // 2012-09-16 23:30 UTC: the 17th in any zone east of UTC, still the 16th as stored.
    const timespec times[2] = {{1347838200, 0}, {1347838200, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    // Half an hour before midnight tests the end of a range: the first case holds only if the last
    // day counts up to its end, not just its start.
    const std::pair<const char*, bool> cases[] = {
        {"2012-09-16:2012-09-16", true},
        {"2012-09-01:2012-09-16", true},
        {"2012-09-16:2013-01-01", true},
        {"2012-09-17:2012-09-30", false},
        {"2012-09-01:2012-09-15", false},
    };
    for (const auto& [range, kept] : cases) {
        const FindRun r = find({dir_.path().string(), "--modified", range});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(lines(r.out), kept ? paths({"d.dst"}) : std::vector<std::string>{}) << range;
    }
}

TEST_F(FindCommand, FilesNoCriterionNeedsAreNeverOpened)
{
    // Neither file holds a design: opened, each would be named as damaged.
    test::writeFile(dir_.file("empty.dst"), {});
    test::writeFile(dir_.file("plain.emb"), {'n', 'o'});
    // The counters are set up after the files are written, so that the writing does not count as
    // opening.
    hooptest::FileOpens dstOpens(dir_.file("empty.dst"));
    hooptest::FileOpens embOpens(dir_.file("plain.emb"));
    ASSERT_TRUE(dstOpens.valid() && embOpens.valid());
    // Both names contain a "p" and the range covers any likely date, so both files pass. Names and
    // dates come from the folder and the file's metadata, without opening the file.
    FindRun r = find({dir_.path().string(), "--name", "p", "--modified", "2000-01-01:2999-12-31"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(lines(r.out), paths({"empty.dst", "plain.emb"}));
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(dstOpens.count() + embOpens.count(), 0);

    // A criterion on their content: both are read, named on stderr and skipped.
    r = find({dir_.path().string(), "--stitches", "0:100"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(dir_.file("empty.dst") + ": "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(dir_.file("plain.emb") + ": "), std::string::npos) << r.err;
    // Also shows that the counters work; otherwise the zero above would prove nothing.
    EXPECT_GT(dstOpens.count() + embOpens.count(), 0);
}

TEST_F(FindCommand, JsonLinesAreTheSummaryRecords)
{
    test::writeDstWithStitches(dir_.file("a.dst"), 1200);
    test::writeEmb(dir_.file("b.emb"), 2, 1500, 955, 1200, {"T", "", "", "k", "m"});
    test::writeDstWithStitches(dir_.file("c.dst"), 40);
    // The range leaves out c.dst with its 40 stitches, so the records must equal those that `hoop
    // summary` prints for the other two files.
    const FindRun found = find({dir_.path().string(), "--stitches", "1000:2000", "--json"});
    EXPECT_EQ(found.status, 0) << found.err;
    std::ostringstream o;
    std::ostringstream e;
    ASSERT_EQ(cli::runHoop({"summary", dir_.file("a.dst"), dir_.file("b.emb")}, o, e), 0);
    EXPECT_EQ(lines(found.out), lines(o.str()));
    // 955 tenths of a millimetre are written as 95.5.
    EXPECT_NE(found.out.find("\"width\": 95.5"), std::string::npos) << found.out;
}

TEST_F(FindCommand, UnreadableFoldersLoopsAndOddNames)
{
    fs::create_directories(dir_.path() / "sub" / "deeper");
    test::writeDstWithStitches(dir_.file("sub/deeper/x.dst"), 10);
    // The target is relative to the folder that holds the link, so it leads back to the top of the
    // tree. Following it would list x.dst again under longer and longer paths; the expected list
    // has it once.
    fs::create_directory_symlink("../..", dir_.path() / "sub" / "deeper" / "up"); // a loop
    const std::string latin1 = "caf\xe9.dst"; // not UTF-8: printed as the bytes it is
    test::writeDstWithStitches(dir_.file(latin1), 10);
    FindRun r = find({dir_.path().string(), "--stitches", "0:100"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(lines(r.out), paths({latin1, "sub/deeper/x.dst"}));

    if (::geteuid() != 0) { // root reads any folder
        fs::create_directory(dir_.path() / "locked");
        fs::permissions(dir_.path() / "locked", fs::perms::none);
        // No content criterion this time, so the status 1 comes from the locked folder alone. The
        // search goes on past it and still lists the other files.
        r = find({dir_.path().string()});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(lines(r.out), paths({latin1, "sub/deeper/x.dst"}));
        EXPECT_NE(r.err.find(dir_.file("locked")), std::string::npos) << r.err;
    }
}

// Folders are taken as given (a name may begin or end with a space), and -0 ends each path with
// a NUL so that a name holding a line break stays one name.
TEST_F(FindCommand, FolderNamesWithSpacesAndLineBreaks)
{
    for (const char* name : {" lead", "trail ", "line\nbreak"}) {
        fs::create_directories(dir_.path() / name);
        test::writeDstWithStitches(dir_.file(std::string(name) + "/a.dst"), 10);
    }
    for (const char* name : {" lead", "trail "}) {
        const std::string folder = dir_.file(name);
        const FindRun r = find({folder});
        EXPECT_EQ(r.status, 0) << name << r.err;
        EXPECT_EQ(r.out, folder + "/a.dst\n") << name;
    }
    const FindRun r = find({"-0", dir_.file("line\nbreak")});
    EXPECT_EQ(r.status, 0) << r.err;
    // The NUL is added as a counted string, since appending the literal "\0" would add nothing.
    EXPECT_EQ(r.out, dir_.file("line\nbreak") + "/a.dst" + std::string(1, '\0'));
    const FindRun all = find({"--null", dir_.path().string()});
    EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\0'), 3) << all.out;
    // Three paths end in three NULs, and the only line feed belongs to a folder name, so no line
    // ends are written besides.
    EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 1) << all.out; // in the name
}

TEST_F(FindCommand, WrongUsageExitsWithTwoAndPrintsNothing)
{
    test::writeDstWithStitches(dir_.file("a.dst"), 10);
    const std::string d = dir_.path().string();
    // The folder holds a design, so a run that ignored the mistake would print something. Ranges
    // need two bounds in rising order, without signs, exponents, infinities or NaN. Dates must
    // exist and have two-digit months and days, which rules out 30 February and "2012-3-1". --json
    // and -0 exclude each other, and exactly one existing folder is required.
    const std::vector<std::vector<std::string>> cases = {
        {}, {d, d}, {d, "--bogus"}, {d, "--stitches"}, {d, "--stitches", "10"},
        {d, "--stitches", "a:b"}, {d, "--stitches", "-1:5"}, {d, "--stitches", "1:2:3"},
        {d, "--stitches", "99999999999999999999:1"}, {d, "--colors", "5000:1000"}, // reversed
        {d, "--width", "1,5:2"}, // '.' is the decimal point whatever the locale
        {d, "--width", "2:1.5"}, {d, "--height", "1e3:2e3"}, {d, "--width", "nan:5"},
        {d, "--width", "0:inf"}, {d, "--height", "0:NAN"}, {d, "--height", "infinity:9"},
        {d, "--json", "-0"}, {d, "--created", "2012-02-30:2012-03-01"},
        {d, "--created", "2012-3-1:2012-03-02"}, {d, "--modified", "2012-03-02:2012-03-01"},
        {d, "--modified", "2012-03-02"}, {d, "--codepage", "no-such-code-page"}, {d, "--json=yes"},
        {dir_.file("missing")}, {d, "--type", "pes,bogus"}, {d, "--type", ""}, {d, "--type"},
        {dir_.file("a.dst")}, // not a folder
    };
    for (const auto& args : cases) {
        const FindRun r = find(args);
        std::string label;
        for (const std::string& a : args) {
            label += a + " ";
        }
        // Status 2 keeps wrong usage apart from status 1, which the other tests expect for files
        // or folders that could not be read.
        EXPECT_EQ(r.status, 2) << label;
        EXPECT_EQ(r.out, "") << label;
        // rfind with position 0 can match only at the start, so the message has to begin with this
        // prefix.
        EXPECT_NE(r.err.rfind("hoop find: ", 0), std::string::npos) << label << r.err;
    }
}

} // namespace
} // namespace hoop
