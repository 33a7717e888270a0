#include "TestDesigns.h"

#include "app/CommandBar.h"
#include "app/DesignFolder.h"
#include "app/DesignListing.h"
#include "app/DesignSteps.h"
#include "app/InstanceChannel.h"
#include "app/InstanceLock.h"
#include "app/ShortcutTable.h"
#include "app/SizeText.h"
#include "app/Thumbnail.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <dirent.h>

using namespace hoop;
using namespace hooptest;

namespace {

// The names as the directory itself returns them, read without Qt.
QStringList readdirOrder(const QString& folder)
{
    QStringList names;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    while (dirent* e = ::readdir(dir)) {
        names << QFile::decodeName(e->d_name);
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

    const DesignFolder folder = DesignFolder::list(dir.path());
    QStringList expected;
    for (const QString& n : readdirOrder(dir.path())) {
        if (n.endsWith(QLatin1String(".dst"), Qt::CaseInsensitive)
            && n != QLatin1String("folder.dst")) {
            expected << n.left(n.size() - 4);
        }
    }
    EXPECT_EQ(folder.names(), expected);
    EXPECT_EQ(folder.count(), 4);
    EXPECT_EQ(folder.path(), dir.path() + QLatin1Char('/'));
    const int rose = findDesign(folder.names(), QStringLiteral("rose.big"));
    ASSERT_GE(rose, 0);
    EXPECT_EQ(folder.filePath(rose), dir.filePath(QStringLiteral("rose.big.dst")));
    const int a = findDesign(folder.names(), QStringLiteral("A"));
    EXPECT_EQ(folder.filePath(a), dir.filePath(QStringLiteral("a.DsT")));
    EXPECT_EQ(folder.colourFilePath(findDesign(folder.names(), QStringLiteral("c"))),
        dir.filePath(QStringLiteral("c.HSQ")));
    EXPECT_EQ(folder.colourFilePath(a), QString());
    EXPECT_EQ(findDesignSibling(dir.path(), QStringLiteral("a"), QStringLiteral(".dst")),
        dir.filePath(QStringLiteral("a.DsT")));
    EXPECT_EQ(findDesignSibling(dir.path(), QStringLiteral("x"), QStringLiteral(".emb")),
        dir.filePath(QStringLiteral("x.emb")));
    EXPECT_EQ(
        findDesignSibling(dir.path(), QStringLiteral("q"), QStringLiteral(".dst")), QString());

    EXPECT_EQ(DesignFolder::list(dir.filePath(QStringLiteral("missing"))).count(), 0);
}

TEST(DesignSteps, PreviousAndNextAtTheEndsAndFromANameNotListed)
{
    const QStringList names{QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("C")};
    struct Case
    {
        const char* from;
        std::optional<int> previous;
        std::optional<int> next;
    };
    const Case cases[] = {
        {"A", std::nullopt, 1},
        {"B", 0, 2},
        {"c", 1, std::nullopt},
        {"zz", std::nullopt, 0},
        {"", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(previousDesign(names, QString::fromLatin1(c.from)), c.previous) << c.from;
        EXPECT_EQ(nextDesign(names, QString::fromLatin1(c.from)), c.next) << c.from;
    }
    EXPECT_EQ(nextDesign({}, QStringLiteral("A")), std::nullopt);
    EXPECT_EQ(previousDesign({}, QStringLiteral("A")), std::nullopt);
}

TEST(SizeText, MillimetresAndInchesInTheUserLocale)
{
    const QLocale c = QLocale::c();
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(millimetreSizeText(85.3, 120.05, c), QStringLiteral("85.3 * 120.05"));
    EXPECT_EQ(millimetreSizeText(85.3, 1234.5, german), QStringLiteral("85,3 * 1234,5"));
    EXPECT_EQ(inchSizeText(25.4, 50.8, c), QStringLiteral("1 * 2"));
    EXPECT_EQ(inchSizeText(59.1, 62.3, c), QStringLiteral("2.327 * 2.453"));
    EXPECT_EQ(inchSizeText(59.1, 62.3, german), QStringLiteral("2,327 * 2,453"));
}

TEST(ShortcutTable, KeysAndTheirCommands)
{
    using M = Qt::KeyboardModifier;
    struct Case
    {
        int key;
        Qt::KeyboardModifiers mods;
        std::optional<Command> command;
    };
    const Case cases[] = {
        {Qt::Key_T, {}, Command::ToggleDrawing},
        {Qt::Key_T, M::ControlModifier, Command::ToggleDrawing}, // other modifiers are ignored
        {Qt::Key_Left, {}, Command::PreviousDesign},
        {Qt::Key_Right, M::KeypadModifier, Command::NextDesign},
        {Qt::Key_Plus, M::KeypadModifier, Command::ZoomIn},
        {Qt::Key_Plus, M::ShiftModifier, std::nullopt}, // "+" of the main keyboard
        {Qt::Key_Minus, M::KeypadModifier, Command::ZoomOut},
        {Qt::Key_Minus, {}, std::nullopt},
        {Qt::Key_0, {}, Command::Fit},
        {Qt::Key_0, M::KeypadModifier, std::nullopt},
        {Qt::Key_1, {}, Command::ActualSize},
        {Qt::Key_1, M::KeypadModifier, std::nullopt},
        {Qt::Key_2, {}, Command::ToggleBeginEnd},
        {Qt::Key_2, M::KeypadModifier, std::nullopt},
        {Qt::Key_3, {}, std::nullopt},
        {Qt::Key_Period, {}, Command::TogglePoints},
        {Qt::Key_Period, M::KeypadModifier, std::nullopt},
        {Qt::Key_Home, {}, Command::FirstColour},
        {Qt::Key_End, {}, Command::LastColour},
        {Qt::Key_PageUp, {}, Command::PriorColour},
        {Qt::Key_PageDown, {}, Command::NextColour},
        {Qt::Key_M, {}, Command::Measure},
        {Qt::Key_R, {}, std::nullopt},
        {Qt::Key_R, M::ShiftModifier, Command::SlowDisplay},
        {Qt::Key_Z, {}, std::nullopt},
        {Qt::Key_Z, M::ShiftModifier, Command::ZoomOut},
        {Qt::Key_B, {}, Command::ZoomIn},
        {Qt::Key_P, {}, Command::Print},
        {Qt::Key_A, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shortcutCommand(c.key, c.mods), c.command) << std::hex << c.key << " " << c.mods;
    }
}

TEST(Thumbnail, DrawsTheDesignFittedInItsThreadColours)
{
    QImage image(kThumbSize, kThumbSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    ThumbSummary s;
    ASSERT_TRUE(drawthumb(starDst(), {}, image, s));
    EXPECT_EQ(s.stitchs, kStarStitches);
    EXPECT_EQ(s.colorcount, 2);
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
    ThumbSummary s;
    ASSERT_TRUE(drawthumb(starDst(), hsq, image, s));
    EXPECT_GT(countPixels(image, qRgb(255, 0, 0)), 200);
    EXPECT_EQ(countPixels(image, qRgb(0, 255, 0)), 0);

    // A broken colour file leaves the default colours.
    const QString bad = writeFile(dir.path(), QStringLiteral("bad.hsq"),
        QByteArray("HSQ\0\0\x05\0", 7) + QByteArray(20, 'x'));
    image.fill(Qt::white);
    ASSERT_TRUE(drawthumb(starDst(), bad, image, s));
    EXPECT_GT(countPixels(image, qRgb(0, 255, 0)), 100);

    const QString shortFile
        = writeFile(dir.path(), QStringLiteral("short.dst"), QByteArray(10, 'x'));
    image.fill(Qt::white);
    const Status failed = drawthumb(shortFile, {}, image, s);
    EXPECT_FALSE(failed);
    EXPECT_FALSE(failed.message.empty());
    EXPECT_EQ(countPixels(image, qRgb(255, 255, 255)), kThumbSize * kThumbSize);
}

TEST(DesignListing, ListsInFolderOrderMarksUnreadableDesignsAndTotals)
{
    QTemporaryDir dir;
    copyDesign(starDst(), dir.path(), QStringLiteral("star.dst"));
    copyDesign(shamrockDst(), dir.path(), QStringLiteral("shamrock.DST"));
    writeFile(dir.path(), QStringLiteral("broken.dst"), QByteArray(100, '\x01'));
    copyDesign(starDst(), dir.path(), QStringLiteral("star2.dst"));

    DesignListing listing;
    QSignalSpy finished(&listing, &DesignListing::finished);
    QSignalSpy counted(&listing, &DesignListing::countChanged);

    listing.loadfolder(dir.path(), false);
    EXPECT_EQ(counted.takeFirst().at(0).toInt(), 4);
    EXPECT_EQ(listing.folder().count(), 4);
    EXPECT_EQ(listing.model()->rowCount(), 0); // names only while the browser is hidden

    listing.loadfolder(dir.path(), true);
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(finished.takeFirst().at(0).toLongLong(), 2 * kStarStitches + kShamrockStitches);
    const DesignListModel* model = listing.model();
    ASSERT_EQ(model->rowCount(), 4);
    for (int row = 0; row < 4; ++row) {
        const QString name = model->name(row);
        EXPECT_EQ(name, listing.folder().names().at(row));
        const QString stitches = model->index(row, DesignListModel::Stitches).data().toString();
        if (name == QLatin1String("broken")) {
            EXPECT_EQ(stitches, QString());
            EXPECT_TRUE(model->index(row, 0)
                            .data(Qt::ToolTipRole)
                            .toString()
                            .contains(QLatin1String("short")));
        } else {
            EXPECT_EQ(stitches,
                QString::number(
                    name == QLatin1String("shamrock") ? kShamrockStitches : kStarStitches));
        }
        EXPECT_EQ(
            model->index(row, 0).data(Qt::DecorationRole).value<QImage>().size(), QSize(100, 100));
    }
    EXPECT_EQ(listing.unreadable(), 1);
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
    listing.loadfolder(big.path(), true);
    listing.loadfolder(small.path(), true);
    ASSERT_TRUE(finished.wait(10000));
    QTest::qWait(200); // nothing of the first listing may arrive late
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).toLongLong(), kShamrockStitches);
    ASSERT_EQ(listing.model()->rowCount(), 1);
    EXPECT_EQ(listing.model()->name(0), QStringLiteral("only"));
}

TEST(InstanceChannel, RequestsRoundTripAndAreBounded)
{
    bool malformed = false;
    const QString path = QStringLiteral("/home/绣花/设计 1.dst");
    const QByteArray request = encodeHandOff(path);
    EXPECT_EQ(decodeHandOff(request, malformed), path);
    EXPECT_FALSE(malformed);
    EXPECT_EQ(decodeHandOff(request.left(request.size() - 1), malformed), std::nullopt);
    EXPECT_FALSE(malformed);
    EXPECT_EQ(decodeHandOff(encodeHandOff(QString()), malformed), QString());
    EXPECT_EQ(decodeHandOff(QByteArray("\x7F\0\0\0", 4), malformed), std::nullopt);
    EXPECT_TRUE(malformed);
}

TEST(InstanceLock, OneHolderAtATime)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("viewer.lock"));
    InstanceLock first(path);
    InstanceLock second(path);
    EXPECT_EQ(first.tryLock(), InstanceLock::Result::Locked);
    EXPECT_EQ(second.tryLock(), InstanceLock::Result::HeldElsewhere);
    first.unlock();
    EXPECT_EQ(second.tryLock(), InstanceLock::Result::Locked);
    InstanceLock nowhere(dir.filePath(QStringLiteral("missing/viewer.lock")));
    EXPECT_EQ(nowhere.tryLock(), InstanceLock::Result::Unavailable);
}

TEST(CommandBar, EveryButtonHasAHintAndAnIconAndTheBarIsCentred)
{
    CommandBar bar;
    int buttons = 0;
    for (QAction* a : bar.toolBar()->actions()) {
        if (a->isSeparator()) {
            continue;
        }
        ++buttons;
        EXPECT_FALSE(a->toolTip().isEmpty()) << a->objectName().toStdString();
        const QImage icon
            = a->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
        int drawn = 0;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                drawn += qAlpha(icon.pixel(x, y)) > 0 ? 1 : 0;
            }
        }
        EXPECT_GT(drawn, 10) << a->objectName().toStdString();
    }
    EXPECT_EQ(buttons, 27);
    EXPECT_EQ(bar.action(Command::ZoomIn)->toolTip(), QStringLiteral("放大(+)"));
    EXPECT_EQ(bar.action(Command::ToggleDrawing), nullptr);

    bar.resize(1001, 29);
    bar.show();
    EXPECT_EQ(bar.toolBar()->x(), (1001 - bar.toolBar()->width()) / 2);
}
