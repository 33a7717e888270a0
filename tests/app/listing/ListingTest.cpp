#include "app/TestDesigns.h"

#include "app/listing/DesignFolder.h"
#include "app/listing/DesignListing.h"
#include "app/listing/DesignSteps.h"
#include "app/listing/MemoryBudget.h"
#include "app/listing/Thumbnail.h"
#include "formats/DesignLoad.h"
#include "model/Tembs.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <dirent.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

using namespace hoop;
using namespace hooptest;

namespace {

// The names as the directory itself returns them, read without Qt.
std::vector<std::string> readdirOrder(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    while (dirent* e = ::readdir(dir)) {
        names.emplace_back(e->d_name);
    }
    ::closedir(dir);
    return names;
}

int countPixels(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1 : 0;
        }
    }
    return n;
}

} // namespace

TEST(DesignFolder, ListsDstFilesInDirectoryOrderWithoutTheirExtension)
{
    QTemporaryDir dir;
    for (const char* name :
        {"b.DST", "rose.big.dst", "a.DsT", "c.dst", "x.emb", "y.dst.bak", "c.HSQ"}) {
        copyDesign(starDst(), dir.path(), QString::fromLatin1(name));
    }
    QDir(dir.path()).mkdir(QStringLiteral("folder.dst"));
    const std::string path = fsPath(dir.path());

    const DesignFolder folder = DesignFolder::list(path);
    std::vector<std::string> expected;
    for (const std::string& n : readdirOrder(path)) {
        const QString name = QString::fromStdString(n);
        if (name.endsWith(QLatin1String(".dst"), Qt::CaseInsensitive) && n != "folder.dst") {
            expected.push_back(n.substr(0, n.size() - 4));
        }
    }
    EXPECT_EQ(folder.names(), expected);
    EXPECT_EQ(folder.count(), 4);
    EXPECT_EQ(folder.path(), path + '/');
    const int rose = findDesign(folder.names(), "rose.big");
    ASSERT_GE(rose, 0);
    EXPECT_EQ(folder.filePath(rose), path + "/rose.big.dst");
    const int a = findDesign(folder.names(), "A");
    EXPECT_EQ(folder.filePath(a), path + "/a.DsT");
    EXPECT_EQ(folder.colourFilePath(findDesign(folder.names(), "c")), path + "/c.HSQ");
    EXPECT_EQ(folder.colourFilePath(a), "");
    EXPECT_EQ(findDesignSibling(path, "a", ".dst"), path + "/a.DsT");
    EXPECT_EQ(findDesignSibling(path, "x", ".emb"), path + "/x.emb");
    EXPECT_EQ(findDesignSibling(path, "q", ".dst"), "");

    EXPECT_EQ(DesignFolder::list(path + "/missing").count(), 0);
}

TEST(DesignFolder, NamesInGbkKeepTheirBytesAndShowDecoded)
{
    QTemporaryDir dir;
    const std::string path = fsPath(dir.path());
    // "刺绣" and "花" in GBK: not UTF-8, so Qt's own decoding of them would lose the bytes.
    const std::string embroidery = "\xB4\xCC\xD0\xE5";
    const std::string flower = "\xBB\xA8";
    const RemovedAtEnd removed[] = {{path + '/' + embroidery + ".DST"},
        {path + '/' + flower + ".dst"}, {path + '/' + flower + ".HSQ"}};
    std::filesystem::copy_file(fsPath(starDst()), path + '/' + embroidery + ".DST");
    std::filesystem::copy_file(fsPath(shamrockDst()), path + '/' + flower + ".dst");
    std::ofstream(path + '/' + flower + ".HSQ", std::ios::binary) << std::string(10, 'x');

    const DesignFolder folder = DesignFolder::list(path);
    ASSERT_EQ(folder.count(), 2);
    const int e = findDesign(folder.names(), embroidery);
    const int f = findDesign(folder.names(), flower);
    ASSERT_GE(e, 0);
    ASSERT_GE(f, 0);
    EXPECT_EQ(folder.filePath(e), path + '/' + embroidery + ".DST");
    EXPECT_TRUE(std::filesystem::exists(folder.filePath(e)));
    EXPECT_EQ(folder.colourFilePath(f), path + '/' + flower + ".HSQ");
    EXPECT_EQ(findDesignSibling(path, embroidery, ".dst"), path + '/' + embroidery + ".DST");

    DesignListing listing;
    QSignalSpy finished(&listing, &DesignListing::finished);
    listing.loadfolder(path, true);
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(finished.at(0).at(0).toLongLong(), kStarStitches + kShamrockStitches);
    QStringList shown;
    for (int row = 0; row < listing.model()->rowCount(); ++row) {
        shown << listing.model()->name(row);
    }
    shown.sort();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("刺绣.DST"), QStringLiteral("花.dst")}));
    EXPECT_EQ(listing.unreadable(), 0);
}

TEST(DesignSteps, PreviousAndNextAtTheEndsAndFromANameNotListed)
{
    // The last name is "绣" in GBK, which steps by its bytes.
    const std::vector<std::string> names{"A", "b", "C", "\xD0\xE5"};
    struct Case
    {
        const char* from;
        std::optional<int> previous;
        std::optional<int> next;
    };
    const Case cases[] = {
        {"A", std::nullopt, 1},
        {"B", 0, 2},
        {"c", 1, 3},
        {"\xD0\xE5", 2, std::nullopt},
        {"\xF0\xE5", std::nullopt, 0}, // only ASCII letters match without regard to case
        {"zz", std::nullopt, 0},
        {"", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(previousDesign(names, c.from), c.previous) << c.from;
        EXPECT_EQ(nextDesign(names, c.from), c.next) << c.from;
    }
    EXPECT_EQ(nextDesign({}, "A"), std::nullopt);
    EXPECT_EQ(previousDesign({}, "A"), std::nullopt);
    // UTF-8 names compare as text without regard to case.
    EXPECT_EQ(findDesign({"x", "Ärmel"}, "ärmel"), 1);
}

TEST(Thumbnail, DrawsTheDesignFittedInItsThreadColours)
{
    QImage image(kThumbSize, kThumbSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    DesignSummary s;
    ASSERT_TRUE(drawthumb(fsPath(starDst()), {}, image, s));
    EXPECT_EQ(s.stitches, kStarStitches);
    EXPECT_EQ(s.colors, 2);
    EXPECT_DOUBLE_EQ(s.width, 59.1);
    EXPECT_DOUBLE_EQ(s.height, 62.3);
    EXPECT_GT(countPixels(image, qRgb(0, 255, 0)), 100); // colour index 0: green
    EXPECT_GT(countPixels(image, qRgb(0, 0, 255)), 100); // colour index 1: blue

    // Drawn inside the margins the fitted rectangle leaves, and centred.
    QRect drawn;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                drawn |= QRect(x, y, 1, 1);
            }
        }
    }
    EXPECT_GE(drawn.top(), 5);
    EXPECT_LE(drawn.bottom(), 94);
    EXPECT_NEAR(drawn.center().x(), 50, 3);
    EXPECT_NEAR(drawn.center().y(), 50, 3);
}

TEST(Thumbnail, ColourFileAndUnreadableDesigns)
{
    QTemporaryDir dir;
    const QString hsq
        = writeFile(dir.path(), QStringLiteral("Star.hsq"), hsqBytes({0x0000FF, 0x0000FF}));
    QImage image(kThumbSize, kThumbSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    DesignSummary s;
    ASSERT_TRUE(drawthumb(fsPath(starDst()), fsPath(hsq), image, s));
    EXPECT_GT(countPixels(image, qRgb(255, 0, 0)), 200);
    EXPECT_EQ(countPixels(image, qRgb(0, 255, 0)), 0);

    // A broken colour file leaves the default colours.
    const QString bad = writeFile(dir.path(), QStringLiteral("bad.hsq"),
        QByteArray("HSQ\0\0\x05\0", 7) + QByteArray(20, 'x'));
    image.fill(Qt::white);
    ASSERT_TRUE(drawthumb(fsPath(starDst()), fsPath(bad), image, s));
    EXPECT_GT(countPixels(image, qRgb(0, 255, 0)), 100);

    const QString shortFile
        = writeFile(dir.path(), QStringLiteral("short.dst"), QByteArray(10, 'x'));
    image.fill(Qt::white);
    const Status failed = drawthumb(fsPath(shortFile), {}, image, s);
    EXPECT_FALSE(failed);
    EXPECT_FALSE(failed.message.empty());
    EXPECT_EQ(countPixels(image, qRgb(255, 255, 255)), kThumbSize * kThumbSize);
}

TEST(DesignListing, ListsEveryFormatInFolderOrderMarksUnreadableDesignsAndTotals)
{
    QTemporaryDir dir;
    copyDesign(starDst(), dir.path(), QStringLiteral("star.dst"));
    copyDesign(shamrockDst(), dir.path(), QStringLiteral("shamrock.DST"));
    writeFile(dir.path(), QStringLiteral("broken.dst"), QByteArray(100, '\x01'));
    copyDesign(starDst(), dir.path(), QStringLiteral("star2.dst"));
    copyDesign(formatDesign("design1_0.pes"), dir.path(), QStringLiteral("tulip.Pes"));
    copyDesign(formatDesign("design1_1.jef"), dir.path(), QStringLiteral("tulip.jef"));
    writeFile(dir.path(), QStringLiteral("broken.jef"), QByteArray(20, '\x01'));
    writeFile(dir.path(), QStringLiteral("notes.txt"), QByteArray("notes"));
    // Each other format's count follows the model's rule, as the viewer shows it.
    const auto stitchesOf = [](const QString& path) {
        Tembs model;
        EXPECT_TRUE(loadDesignFile(fsPath(path), model));
        return model.stitchs();
    };
    const int pesStitches = stitchesOf(formatDesign("design1_0.pes"));
    const int jefStitches = stitchesOf(formatDesign("design1_1.jef"));
    ASSERT_GT(pesStitches, 100);

    DesignListing listing;
    QSignalSpy finished(&listing, &DesignListing::finished);
    QSignalSpy counted(&listing, &DesignListing::countChanged);

    listing.loadfolder(fsPath(dir.path()), false);
    EXPECT_EQ(counted.takeFirst().at(0).toInt(), 7);
    EXPECT_EQ(listing.folder().count(), 7);
    EXPECT_EQ(listing.model()->rowCount(), 0); // names only while the browser is hidden

    listing.loadfolder(fsPath(dir.path()), true);
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(finished.takeFirst().at(0).toLongLong(),
        2 * kStarStitches + kShamrockStitches + pesStitches + jefStitches);
    const DesignListModel* model = listing.model();
    ASSERT_EQ(model->rowCount(), 7);
    const std::map<QString, int> stitches{{QStringLiteral("star.dst"), kStarStitches},
        {QStringLiteral("star2.dst"), kStarStitches},
        {QStringLiteral("shamrock.DST"), kShamrockStitches},
        {QStringLiteral("tulip.Pes"), pesStitches}, {QStringLiteral("tulip.jef"), jefStitches},
        {QStringLiteral("broken.dst"), -1}, {QStringLiteral("broken.jef"), -1}};
    for (int row = 0; row < 7; ++row) {
        const QString name = model->name(row);
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(name.toStdString(), listing.folder().fileName(row));
        ASSERT_EQ(stitches.count(name), 1u);
        const QString shown = model->index(row, DesignListModel::Stitches).data().toString();
        if (stitches.at(name) < 0) {
            EXPECT_EQ(shown, QString());
            EXPECT_FALSE(model->index(row, 0).data(Qt::ToolTipRole).toString().isEmpty());
        } else {
            EXPECT_EQ(shown, QString::number(stitches.at(name)));
        }
        EXPECT_EQ(
            model->index(row, 0).data(Qt::DecorationRole).value<QImage>().size(), QSize(100, 100));
    }
    EXPECT_EQ(listing.unreadable(), 2);
}

TEST(DesignListing, ANewListingReplacesOneStillRunning)
{
    QTemporaryDir big;
    QTemporaryDir small;
    for (int i = 0; i < 60; ++i) {
        copyDesign(starDst(), big.path(), QStringLiteral("d%1.dst").arg(i));
    }
    copyDesign(shamrockDst(), small.path(), QStringLiteral("only.dst"));
    DesignListing listing;
    QSignalSpy finished(&listing, &DesignListing::finished);
    listing.loadfolder(fsPath(big.path()), true);
    listing.loadfolder(fsPath(small.path()), true);
    ASSERT_TRUE(finished.wait(10000));
    QTest::qWait(200); // nothing of the first listing may arrive late
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).toLongLong(), kShamrockStitches);
    ASSERT_EQ(listing.model()->rowCount(), 1);
    EXPECT_EQ(listing.model()->name(0), QStringLiteral("only.dst"));
}

TEST(MemoryBudget, JobsWaitForRoomAndAJobAboveTheLimitRunsAlone)
{
    MemoryBudget budget(100);
    const auto never = [] { return false; };
    EXPECT_EQ(budget.acquire(60, never), 60u);
    EXPECT_EQ(budget.acquire(40, never), 40u);

    // Full: the next one waits until room is given back, and one above the limit until
    // nothing is held, reserving the whole budget.
    std::atomic<int> step{0};
    std::thread small([&] {
        const std::uint64_t held = budget.acquire(50, never);
        step = 1;
        budget.release(held);
    });
    std::thread large([&] {
        while (step.load() == 0) {
            std::this_thread::yield();
        }
        EXPECT_EQ(budget.acquire(1000, never), 100u);
        step = 2;
        budget.release(100);
    });
    QTest::qWait(50);
    EXPECT_EQ(step.load(), 0);
    budget.release(60);
    small.join();
    QTest::qWait(50);
    EXPECT_NE(step.load(), 2); // 40 still held
    budget.release(40);
    large.join();
    EXPECT_EQ(budget.used(), 0u);

    // A waiting job whose stop() comes true returns at once, holding nothing.
    EXPECT_EQ(budget.acquire(100, never), 100u);
    std::atomic<bool> stop{false};
    std::uint64_t got = 1;
    std::thread cancelled([&] { got = budget.acquire(10, [&] { return stop.load(); }); });
    stop = true;
    budget.wakeAll();
    cancelled.join();
    EXPECT_EQ(got, 0u);
    EXPECT_EQ(budget.used(), 100u);
}
