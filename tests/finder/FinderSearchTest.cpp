/*
 * Tests the search behind the finder without a window: which files a folder scan lists, how
 * criteria on names, dates and contents pick among them, and what becomes of a bound typed as
 * text. Tests that need files build them in a temporary folder, run scanFolder or runSearch over
 * it and mostly compare sorted file names. scanFolder settles what names and dates can decide;
 * runSearch adds the criteria that need a file's contents. Its hooks let a test stop the search,
 * watch progress, collect problems, set the number of threads or replace the readers.
 */
#include "finder/search/FinderSearch.h"
#include "finder/readers/TStructuredStorage.h"
#include "finder/search/BoundText.h"
#include "finder/search/FolderScan.h"

#include "support/DesignFiles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hoop {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Cuts each path to its file name and sorts, so a test need not know the order in which the file
// system returns entries. Duplicates stay in the list, which is how a folder visited twice would
// show up.
std::vector<std::string> names(std::vector<std::string> paths)
{
    for (std::string& p : paths) {
        p = fs::path(p).filename().string();
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

void touch(const std::string& path)
{
    test::writeFile(path, {});
}

TEST(FolderScan, OnlyCheckedTypesWithoutRegardToCase)
{
    TempDir dir;
    for (const char* f : {"a.DST", "b.dst", "c.emb", "readme"}) {
        touch(dir.file(f));
    }
    FinderCriteria c;
    // DST stays at its default, which is on, so this leaves DST alone. "readme" has no extension
    // and must be missing from both results.
    c.emb = false;
    EXPECT_EQ(
        names(scanFolder(dir.path().string(), c)), (std::vector<std::string>{"a.DST", "b.dst"}));
    c.emb = true;
    c.dst = false;
    EXPECT_EQ(names(scanFolder(dir.path().string(), c)), (std::vector<std::string>{"c.emb"}));
}

TEST(FolderScan, NameKey)
{
    struct Case
    {
        const char* name;
        const char* key;
        bool match;
    };
    const Case cases[] = {
        {"Red_ROSE_01.dst", "rose", true}, {"rosa.dst", "rose", false},
        {"Red_ROSE_01.dst", "", false}, // an empty key matches nothing
        {"rose.txt.emb", "TXT", true}, // the name without its last extension
        {"tulip.dst", "DST", false}, // the extension is not part of the name
    };
    for (const Case& c : cases) {
        FinderCriteria criteria;
        // A text criterion is a switch followed by its text. With the switch on and an empty text
        // nothing matches, which is different from the switch being off.
        criteria.filename = {true, c.key};
        EXPECT_EQ(isCandidateName(c.name, criteria), c.match) << c.name << " / " << c.key;
    }
}

// names() keeps duplicates, so following either link into a folder already scanned would list
// x.dst or y.emb twice. Following "loop" without a check would never end.
TEST(FolderScan, DepthFirstAndEachFolderOnce)
{
    TempDir dir;
    fs::create_directories(dir.path() / "sub" / "deeper");
    touch(dir.file("sub/deeper/x.dst"));
    touch(dir.file("sub/y.emb"));
    // A link back up the tree and a second link to a folder already reached.
    fs::create_directory_symlink(dir.path(), dir.path() / "sub" / "loop");
    fs::create_directory_symlink(dir.path() / "sub" / "deeper", dir.path() / "again");
    // The name passes the type filter but the link's target does not exist, so the scan has to
    // look at the file behind a link before listing it.
    fs::create_symlink(dir.path() / "missing.dst", dir.path() / "broken.dst");
    const auto found = scanFolder(dir.path().string(), FinderCriteria{});
    EXPECT_EQ(names(found), (std::vector<std::string>{"x.dst", "y.emb"}));
    for (const std::string& p : found) {
        // Position 0 means that the path begins with the scanned folder. Results keep the folder
        // as it was given, also where links lie in the tree.
        EXPECT_EQ(p.find(dir.path().string() + "/"), 0u) << p;
    }
}

// The names scanFolder finds in `folder`, scanned by a user other than root: root reads every
// folder, so as root the scan runs in a child process that has become "nobody" first.
std::vector<std::string> namesScannedUnprivileged(const std::string& folder)
{
    if (::geteuid() != 0) {
        return names(scanFolder(folder, FinderCriteria{}));
    }
    // The child has its own copy of memory after fork, so its list can only come back through this
    // pipe: channel[0] is read by the parent, channel[1] written by the child.
    int channel[2];
    if (::pipe(channel) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // The group has to change first: once the user is no longer root, the process may not
        // change its group any more.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
            ::_exit(2);
        }
        std::string found;
        for (const std::string& name : names(scanFolder(folder, FinderCriteria{}))) {
            found += name + "\n";
        }
        // The child leaves through _exit, so it runs neither the destructors of the caller's
        // objects nor the test program's exit handlers, which belong to the parent. Exit code 3
        // reports a short write, 2 a failed change of user.
        const bool written
            = ::write(channel[1], found.data(), found.size()) == static_cast<ssize_t>(found.size());
        ::_exit(written ? 0 : 3);
    }
    ::close(channel[1]);
    std::string found;
    char buffer[256];
    // read returns 0 only when every write end is closed, which is why the parent closed its own
    // copy first. Reading comes before waitpid, because a child blocked on a full pipe would never
    // exit.
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
        found.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    std::vector<std::string> result;
    // Each name ends with a line break, so "open.dst\n" gives end = 8 and the name from 0 to 8;
    // the next search starts at 9, finds nothing and ends the loop.
    for (std::size_t start = 0, end; (end = found.find('\n', start)) != std::string::npos;
         start = end + 1) {
        result.push_back(found.substr(start, end - start));
    }
    return result;
}

TEST(FolderScan, UnreadableFoldersAreSkipped)
{
    TempDir dir;
    fs::create_directory(dir.path() / "closed");
    touch(dir.file("closed/hidden.dst"));
    touch(dir.file("open.dst"));
    // Everyone may look in the test's folder (the scan may run as another user), nobody but
    // root into "closed".
    fs::permissions(dir.path(),
        fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
            | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(dir.path() / "closed", fs::perms::none);
    EXPECT_EQ(
        namesScannedUnprivileged(dir.path().string()), (std::vector<std::string>{"open.dst"}));
    // Gives the owner access again; without it a user other than root could not delete hidden.dst
    // together with the folder.
    fs::permissions(dir.path() / "closed", fs::perms::owner_all);
}

// A FIFO that carries a design's name is neither listed nor opened in a way that would wait
// for a writer.
TEST(FolderScan, SpecialFilesAreNeitherListedNorWaitedOn)
{
    TempDir dir;
    // ASSERT, because without the FIFOs the checks below would only show how missing files are
    // treated.
    ASSERT_EQ(::mkfifo(dir.file("pipe.dst").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(dir.file("pipe.emb").c_str(), 0600), 0);
    touch(dir.file("real.dst"));
    EXPECT_EQ(names(scanFolder(dir.path().string(), FinderCriteria{})),
        (std::vector<std::string>{"real.dst"}));
    // The readers are called directly since the scan already leaves the FIFOs out. A plain
    // blocking open for reading would wait for a writer that never comes, so a mistake here shows
    // as a hanging test.
    TDstSummary dst;
    EXPECT_EQ(ReadDstSummary(dir.file("pipe.dst"), dst).code, Status::Code::Unreadable);
    TEmbDesignInfo emb;
    EXPECT_EQ(ReadEmbDesignInfo(dir.file("pipe.emb"), emb).code, Status::Code::Unreadable);
    EXPECT_FALSE(TStructuredStorage::IsStorageFile(dir.file("pipe.emb")));
}

TEST(FolderScan, MissingFolder)
{
    EXPECT_FALSE(folderExists("/nonexistent/folder"));
    EXPECT_FALSE(folderExists(""));
    // Only a folder typed into the window loses the blanks around it.
    EXPECT_EQ(trimTypedFolder("  /a b/ "), "/a b/");
    EXPECT_EQ(trimTypedFolder("   "), "");
    EXPECT_TRUE(scanFolder("/nonexistent/folder", FinderCriteria{}).empty());
    // An empty list from scanFolder could also mean a folder without designs. runSearch tells the
    // two apart through folderFound.
    const SearchOutcome outcome = runSearch("/nonexistent/folder", FinderCriteria{}, CodePage());
    EXPECT_FALSE(outcome.folderFound);
}

// 2:00 on 3 March local time, eight hours ahead of UTC, is 18:00 UTC on 2 March.
TEST(FileDates, UtcCalendarDates)
{
    EXPECT_EQ(utcDay(0), 0);
    // One second before 1970 belongs to day -1. A division that truncates towards zero would give
    // day 0.
    EXPECT_EQ(utcDay(-1), -1);
    EXPECT_EQ(utcDayOf(1970, 1, 2), 1);
    // Relative to midnight UTC on 3 March this is 7200 - 28800 = -21600 seconds, six hours before
    // it and so still 2 March.
    const std::int64_t time = utcDayOf(2021, 3, 3) * 86400 + 2 * 3600 - 8 * 3600;
    EXPECT_EQ(utcDay(time), utcDayOf(2021, 3, 2));

    TempDir dir;
    const std::string file = dir.file("march.dst");
    touch(file);
    // The first entry is the access time, the second the modification time, which the scan judges.
    const timespec times[2] = {{time, 0}, {time, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    FinderCriteria c;
    // First and last day are the same, so the file is found only if both ends of the range are
    // included.
    c.modified = {true, utcDayOf(2021, 3, 2), utcDayOf(2021, 3, 2)};
    EXPECT_EQ(scanFolder(dir.path().string(), c).size(), 1u);
    c.modified = {true, utcDayOf(2021, 3, 3), utcDayOf(2021, 3, 10)};
    EXPECT_TRUE(scanFolder(dir.path().string(), c).empty());

    // Created just now (birth time, or the status change where there is none).
    FileDates dates;
    ASSERT_TRUE(readFileDates(file, dates));
    // Taken after the file was made, so its creation day cannot be later. The day of slack below
    // allows for midnight passing in between.
    const UtcDay today = utcDay(::time(nullptr));
    EXPECT_GE(dates.created, today - 1);
    EXPECT_LE(dates.created, today);
    // The 2021 range left in c.modified would reject the file before its creation day could count.
    c.modified.on = false;
    c.created = {true, today - 1, today + 1};
    EXPECT_EQ(scanFolder(dir.path().string(), c).size(), 1u);
    c.created = {true, utcDayOf(2012, 9, 16), utcDayOf(2012, 9, 16)};
    EXPECT_TRUE(scanFolder(dir.path().string(), c).empty());
}

// Gives each test an empty folder of its own, as the framework builds a new fixture object for
// every test, and runs the whole search over it with a default code page.
class Search : public ::testing::Test
{
protected:
    std::vector<std::string> search(const FinderCriteria& c, const SearchHooks& hooks = {})
    {
        return names(runSearch(dir_.path().string(), c, CodePage(), hooks).results);
    }

    TempDir dir_;
};

// 999 and 5001 lie one stitch outside the range, 1000 and 5000 exactly on its ends. The EMB file
// shows that the same bound applies to both formats.
TEST_F(Search, StitchBoundsIncludeBothEnds)
{
    test::writeDstWithStitches(dir_.file("s999.dst"), 999);
    test::writeDstWithStitches(dir_.file("s1000.dst"), 1000);
    test::writeDstWithStitches(dir_.file("s5000.dst"), 5000);
    test::writeDstWithStitches(dir_.file("s5001.dst"), 5001);
    test::writeEmb(dir_.file("e3000.emb"), 1, 3000, 10, 10);
    FinderCriteria c;
    c.stitches = {true, 1000, 5000};
    EXPECT_EQ(search(c), (std::vector<std::string>{"e3000.emb", "s1000.dst", "s5000.dst"}));
}

// EMB widths are written in tenths of a millimetre while the criterion is in millimetres: 500 is
// 50.0 and kept, 999 is 99.9 and kept, 499 is 49.9 and 1001 is 100.1, both left out.
TEST_F(Search, WidthBoundsInMillimetres)
{
    test::writeEmb(dir_.file("w999.emb"), 1, 10, 999, 10);
    test::writeEmb(dir_.file("w1001.emb"), 1, 10, 1001, 10);
    test::writeEmb(dir_.file("w500.emb"), 1, 10, 500, 10);
    test::writeEmb(dir_.file("w499.emb"), 1, 10, 499, 10);
    FinderCriteria c;
    c.width = {true, 50.0f, 100.0f};
    EXPECT_EQ(search(c), (std::vector<std::string>{"w500.emb", "w999.emb"}));
}

TEST_F(Search, SequinsOnlyInDstFiles)
{
    test::writeDstWithSequins(dir_.file("with.dst"), 2);
    test::writeDstWithSequins(dir_.file("without.dst"), 0);
    test::writeEmb(dir_.file("any.emb"), 1, 10, 10, 10);
    FinderCriteria c;
    c.sequins = true;
    EXPECT_EQ(search(c), (std::vector<std::string>{"with.dst"}));
}

TEST_F(Search, KeywordsAndCommentsOfEmbFiles)
{
    test::writeEmb(dir_.file("rose.emb"), 1, 10, 10, 10, {"T", "S", "A", "Red Rose", "for Anna"});
    test::writeEmb(dir_.file("tulip.emb"), 1, 10, 10, 10, {"T", "S", "A", "tulip", "for Anna"});
    test::writeDstWithStitches(dir_.file("rose.dst"), 10);
    FinderCriteria c;
    // Matches "Red Rose" without regard to case. rose.dst stays out although its file name
    // contains the key, because this criterion looks at the stored keywords.
    c.keyword = {true, "rose"};
    EXPECT_EQ(search(c), (std::vector<std::string>{"rose.emb"}));
    c.keyword.on = false;
    c.comment = {true, "ANNA"};
    EXPECT_EQ(search(c), (std::vector<std::string>{"rose.emb", "tulip.emb"}));
    c.comment = {true, ""}; // an empty text is contained in nothing
    EXPECT_TRUE(search(c).empty());
}

// A file that cannot be read is not dropped by itself: its values count as zero, so a range that
// includes 0 keeps it and any higher minimum leaves it out.
TEST_F(Search, UnreadableFilesAreJudgedOnZeroValues)
{
    test::writeFile(dir_.file("short.dst"), test::Bytes(100, 3));
    test::writeFile(dir_.file("plain.emb"), test::Bytes(100, 3));
    FinderCriteria c;
    c.stitches = {true, 0, 0};
    EXPECT_EQ(search(c), (std::vector<std::string>{"plain.emb", "short.dst"}));
}

// A search that judges DST files by their stitch count alone takes the count from the size
// without reading the records: it must keep exactly the files a full read keeps.
TEST_F(Search, StitchCountsFromTheSizeMatchAFullRead)
{
    test::writeFile(dir_.file("empty.dst"), {});
    test::writeFile(dir_.file("s522.dst"), test::Bytes(522, 0));
    test::writeFile(dir_.file("s523.dst"), test::Bytes(523, 0));
    test::writeFile(dir_.file("s524.dst"), test::Bytes(524, 0xFF)); // any bytes count
    test::writeDstWithStitches(dir_.file("real.dst"), 40);
    // The size must be that of the target. The link's own size is the length of the path it holds
    // and would give a wrong count.
    ASSERT_EQ(::symlink(dir_.file("real.dst").c_str(), dir_.file("link.dst").c_str()), 0);
    SearchHooks fullRead;
    // Puts the reader that goes through the whole file in place of the quick count, so both ways
    // can be compared on the same files.
    fullRead.readers.dstStitches = ReadDstSummary;
    for (const auto& [min, max] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 40}, {41, 41}, {0, 1000}}) {
        FinderCriteria c;
        c.emb = false;
        c.stitches = {true, min, max};
        const std::vector<std::string> fromSize = search(c);
        EXPECT_EQ(fromSize, search(c, fullRead)) << min << " .. " << max;
        // The range is wide enough to drop none of these files, so only the way of reading
        // changes, not the expected result.
        c.colors = {true, 0, 1000}; // now every DST file is read whole
        EXPECT_EQ(fromSize, search(c)) << min << " .. " << max;
    }
    FinderCriteria c;
    // Pins the step in the count: 522 bytes do not yet give 2 stitches, while 523 and 524 both do.
    c.stitches = {true, 2, 2};
    EXPECT_EQ(search(c), (std::vector<std::string>{"s523.dst", "s524.dst"}));
}

// Counts the calls of the three replaced readers below. It is shared by the whole test program, so
// a test has to set it to 0 before its search.
int g_reads = 0;
Status countDst(const std::string&, TDstSummary& out)
{
    ++g_reads;
    out = {};
    return Status::ok();
}
Status countEmb(const std::string&, TEmbDesignInfo& out)
{
    ++g_reads;
    out = {};
    return Status::ok();
}
Status countEmbSummary(const std::string&, tbeizhuinfo& out, const CodePage&)
{
    ++g_reads;
    out = {};
    return Status::ok();
}

TEST_F(Search, NoFileIsOpenedWithoutAContentCriterion)
{
    for (const char* f : {"a.dst", "b.emb", "c.DST"}) {
        touch(dir_.file(f));
    }
    SearchHooks hooks;
    hooks.readers = {countDst, countEmb, countEmbSummary};
    g_reads = 0;
    FinderCriteria c;
    c.filename = {true, "a"};
    EXPECT_EQ(search(c, hooks), (std::vector<std::string>{"a.dst"}));
    EXPECT_EQ(g_reads, 0);
    // Drops the name filter, so all three files are candidates again. The replaced readers report
    // zero colours, which lies within 0 to 10, so none is left out.
    c = {};
    c.colors = {true, 0, 10};
    EXPECT_EQ(search(c, hooks).size(), 3u);
    EXPECT_EQ(g_reads, 3); // each candidate once
}

TEST_F(Search, StopDuringFilteringKeepsWhatWasFound)
{
    for (int i = 0; i < 6; ++i) {
        test::writeDstWithStitches(dir_.file("d" + std::to_string(i) + ".dst"), 10);
    }
    std::atomic<bool> stop{false};
    SearchHooks hooks;
    hooks.stop = &stop;
    std::vector<std::size_t> seen;
    // Called with a candidate's index before that candidate is read. Stopping at index 2 therefore
    // leaves the results of 0 and 1, and no call for index 3 follows.
    hooks.progress = [&](std::size_t m, std::size_t total) {
        EXPECT_EQ(total, 6u);
        seen.push_back(m);
        if (m == 2) {
            stop = true; // pressed while candidate 2 is about to be read
        }
    };
    FinderCriteria c;
    c.stitches = {true, 0, 100};
    const SearchOutcome outcome = runSearch(dir_.path().string(), c, CodePage(), hooks);
    EXPECT_TRUE(outcome.stopped);
    EXPECT_EQ(outcome.candidates, 6u);
    EXPECT_EQ(outcome.results.size(), 2u);
    EXPECT_EQ(seen, (std::vector<std::size_t>{0, 1, 2}));
}

// A large search reads its candidates on several threads: whatever the number of threads, it
// keeps the same files in the same order and reports the same problems in the same order.
TEST_F(Search, ManyThreadsFindWhatOneFinds)
{
    for (int f = 0; f < 3; ++f) {
        const std::string folder = "f" + std::to_string(f) + "/";
        fs::create_directories(dir_.path() / folder);
        for (int i = 0; i < 150; ++i) {
            const std::string name = folder + std::to_string(i);
            test::writeDstWithStitches(dir_.file(name + ".dst"), 10 + (i * 37) % 400);
            // Keywords in the code page, so that every thread converts texts.
            const std::string key = i % 3 == 0 ? "\xBA\xEC rose" : "tulip";
            test::writeEmb(dir_.file(name + ".emb"), 1 + i % 4, (i * 53) % 400, 10, 10,
                {"T", "S", "A", key, "memo"});
            // True for i = 7, 47, 87 and 127: four times two damaged files in each of three
            // folders, the 24 problems expected below.
            if (i % 40 == 7) {
                test::writeFile(dir_.file(name + "x.dst"), test::Bytes(100, 3));
                test::writeFile(dir_.file(name + "x.emb"), test::Bytes(100, 3));
            }
        }
    }
    struct Found
    {
        std::vector<std::string> results;
        std::vector<std::string> problems;
    };
    auto run = [&](const FinderCriteria& c, unsigned threads) {
        Found found;
        SearchHooks hooks;
        hooks.threads = threads;
        // Appends without a lock, so it relies on the search making these calls one at a time,
        // whatever the number of threads.
        hooks.problem = [&](const std::string& path, const std::string& message) {
            found.problems.push_back(path + ": " + message);
        };
        found.results = runSearch(dir_.path().string(), c, CodePage(), hooks).results;
        return found;
    };
    FinderCriteria stitches;
    stitches.stitches = {true, 100, 250};
    FinderCriteria keyword;
    keyword.keyword = {true, "rose"};
    FinderCriteria colours;
    colours.colors = {true, 2, 3};
    for (const FinderCriteria& c : {stitches, keyword, colours}) {
        const Found one = run(c, 1);
        // Two empty lists would compare equal and prove nothing.
        ASSERT_FALSE(one.results.empty());
        EXPECT_EQ(one.problems.size(), 24u);
        for (unsigned threads : {2u, 4u, 0u}) {
            const Found many = run(c, threads);
            // The paths are compared as returned, not sorted by names(), because the order is part
            // of what must not change.
            EXPECT_EQ(many.results, one.results) << threads << " threads";
            EXPECT_EQ(many.problems, one.problems) << threads << " threads";
        }
    }

    // Stop pressed during the reading: the search ends early with what it found so far, in
    // order.
    const std::vector<std::string> all = run(stitches, 1).results;
    std::atomic<bool> stop{false};
    SearchHooks hooks;
    hooks.threads = 4;
    hooks.stop = &stop;
    hooks.progress = [&](std::size_t m, std::size_t) {
        // 924 candidates exist, so this stops well before the end. How many other threads have
        // finished by then varies, so only "fewer than all" is checked.
        if (m >= 100) {
            stop = true;
        }
    };
    const SearchOutcome stopped = runSearch(dir_.path().string(), stitches, CodePage(), hooks);
    EXPECT_TRUE(stopped.stopped);
    EXPECT_LT(stopped.results.size(), all.size());
    // Orders paths by their position in the full result. A path that is not in it ranks behind all
    // others and makes the check fail.
    EXPECT_TRUE(std::includes(all.begin(), all.end(), stopped.results.begin(),
        stopped.results.end(), [&](const std::string& a, const std::string& b) {
            return std::find(all.begin(), all.end(), a) < std::find(all.begin(), all.end(), b);
        }));
}

// The result is the text the maximum box should hold after either box is left: the maximum itself,
// or the minimum where that is larger, as "20" and "5" give "20". No value means that a box is
// empty or no valid number, and nothing is to be changed.
TEST(BoundText, LeaveRuleAndKeys)
{
    struct Case
    {
        const char* min;
        const char* max;
        bool decimal;
        std::optional<std::string> result;
    };
    const Case cases[] = {
        {"20", "5", false, "20"}, {"5", "20", false, "20"}, {"20", "20", false, "20"},
        {"1.5", "1.25", true, "1.5"}, {"1.25", "1.5", true, "1.5"}, {"", "5", false, std::nullopt},
        {"5", "", true, std::nullopt}, {"1.2.3", "1", true, std::nullopt},
        {"1.5", "1", false, std::nullopt}, // integer boxes hold digits only
    };
    for (const Case& c : cases) {
        EXPECT_EQ(maxTextAfterLeave(c.min, c.max, c.decimal), c.result) << c.min << " " << c.max;
    }
    EXPECT_TRUE(boundAcceptsChar('7', false));
    EXPECT_FALSE(boundAcceptsChar('.', false));
    EXPECT_TRUE(boundAcceptsChar('.', true));
    // Without a minus sign no negative bound can be typed, and the comma is not taken as a decimal
    // point.
    EXPECT_FALSE(boundAcceptsChar('-', true));
    EXPECT_FALSE(boundAcceptsChar(',', true));
}

} // namespace
} // namespace hoop
