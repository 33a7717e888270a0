#include "TestDesigns.h"

#include "app/CommandBar.h"
#include "app/DesignFolder.h"
#include "app/DesignListing.h"
#include "app/DesignSteps.h"
#include "app/InstanceChannel.h"
#include "app/InstanceLock.h"
#include "app/MemoryBudget.h"
#include "app/ShortcutTable.h"
#include "app/Thumbnail.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <dirent.h>

#include <atomic>
#include <filesystem>
#include <fstream>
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
    EXPECT_EQ(shown, (QStringList{QStringLiteral("刺绣"), QStringLiteral("花")}));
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

TEST(ShortcutTable, KeysAsUsAndAzertyKeyboardsDeliverThem)
{
    using M = Qt::KeyboardModifier;
    // XKB key codes of the keys pressed (the same key in every layout).
    enum : std::uint32_t {
        kOne = 10,
        kTwo = 11,
        kThree = 12,
        kSix = 15,
        kZero = 19,
        kMinusKey = 20,
        kEqualKey = 21,
        kQKey = 24,
        kWKey = 25,
        kSemicolonKey = 47,
        kPeriodKey = 60,
        kPadMinus = 82,
        kPadPlus = 86,
        kPadOne = 87,
        kPadZero = 90,
    };
    struct Case
    {
        const char* what;
        int key;
        Qt::KeyboardModifiers mods;
        std::uint32_t scan;
        std::optional<Command> command;
    };
    const Case cases[] = {
        // US layout.
        {"T", Qt::Key_T, {}, 28, Command::ToggleDrawing},
        {"Ctrl+T: other modifiers are ignored", Qt::Key_T, M::ControlModifier, 28,
            Command::ToggleDrawing},
        {"Left", Qt::Key_Left, {}, 113, Command::PreviousDesign},
        {"Right", Qt::Key_Right, {}, 114, Command::NextDesign},
        {"0", Qt::Key_0, {}, kZero, Command::Fit},
        {"Shift+0 is ')'", Qt::Key_ParenRight, M::ShiftModifier, kZero, Command::Fit},
        {"1", Qt::Key_1, {}, kOne, Command::ActualSize},
        {"Shift+1 is '!'", Qt::Key_Exclam, M::ShiftModifier, kOne, Command::ActualSize},
        {"Shift+2 is '@'", Qt::Key_At, M::ShiftModifier, kTwo, Command::ToggleBeginEnd},
        {"Shift+3 is '#'", Qt::Key_NumberSign, M::ShiftModifier, kThree, std::nullopt},
        {"keypad 0", Qt::Key_0, M::KeypadModifier, kPadZero, std::nullopt},
        {"keypad 1 without NumLock is End", Qt::Key_End, M::KeypadModifier, kPadOne,
            Command::LastColour},
        {"keypad +", Qt::Key_Plus, M::KeypadModifier, kPadPlus, Command::ZoomIn},
        {"keypad -", Qt::Key_Minus, M::KeypadModifier, kPadMinus, Command::ZoomOut},
        {"+ is Shift+=", Qt::Key_Plus, M::ShiftModifier, kEqualKey, Command::ZoomIn},
        {"=", Qt::Key_Equal, {}, kEqualKey, Command::ZoomIn},
        {"Ctrl+=", Qt::Key_Equal, M::ControlModifier, kEqualKey, Command::ZoomIn},
        {"-", Qt::Key_Minus, {}, kMinusKey, Command::ZoomOut},
        {"Ctrl+-", Qt::Key_Minus, M::ControlModifier, kMinusKey, Command::ZoomOut},
        {".", Qt::Key_Period, {}, kPeriodKey, Command::TogglePoints},
        {"keypad .", Qt::Key_Period, M::KeypadModifier, 91, std::nullopt},
        {"Home", Qt::Key_Home, {}, 110, Command::FirstColour},
        {"End", Qt::Key_End, {}, 115, Command::LastColour},
        {"PageUp", Qt::Key_PageUp, {}, 112, Command::PriorColour},
        {"PageDown", Qt::Key_PageDown, {}, 117, Command::NextColour},
        {"M", Qt::Key_M, {}, 58, Command::Measure},
        {"R", Qt::Key_R, {}, 27, std::nullopt},
        {"Shift+R", Qt::Key_R, M::ShiftModifier, 27, Command::SlowDisplay},
        {"Z", Qt::Key_Z, {}, 52, std::nullopt},
        {"Shift+Z", Qt::Key_Z, M::ShiftModifier, 52, Command::ZoomOut},
        {"B", Qt::Key_B, {}, 56, Command::ZoomIn},
        {"P", Qt::Key_P, {}, 33, Command::Print},
        {"O", Qt::Key_O, M::ControlModifier, 32, std::nullopt},
        // AZERTY layout: the digit row gives symbols without Shift and digits with it.
        {"fr: à (the 0 key)", Qt::Key_Agrave, {}, kZero, Command::Fit},
        {"fr: Shift+0", Qt::Key_0, M::ShiftModifier, kZero, Command::Fit},
        {"fr: & (the 1 key)", Qt::Key_Ampersand, {}, kOne, Command::ActualSize},
        {"fr: Shift+1", Qt::Key_1, M::ShiftModifier, kOne, Command::ActualSize},
        {"fr: é (the 2 key)", Qt::Key_Eacute, {}, kTwo, Command::ToggleBeginEnd},
        {"fr: Shift+2", Qt::Key_2, M::ShiftModifier, kTwo, Command::ToggleBeginEnd},
        {"fr: - (the 6 key)", Qt::Key_Minus, {}, kSix, Command::ZoomOut},
        {"fr: + is Shift+=", Qt::Key_Plus, M::ShiftModifier, kEqualKey, Command::ZoomIn},
        {"fr: A where US has Q", Qt::Key_A, {}, kQKey, std::nullopt},
        {"fr: Shift+Z where US has W", Qt::Key_Z, M::ShiftModifier, kWKey, Command::ZoomOut},
        {"fr: M where US has ;", Qt::Key_M, {}, kSemicolonKey, Command::Measure},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shortcutCommand({c.key, c.mods, c.scan, true}), c.command) << c.what;
    }
    // Where key codes are not XKB's, only the digit Qt reports counts.
    EXPECT_EQ(shortcutCommand({Qt::Key_1, {}, 0, false}), Command::ActualSize);
    EXPECT_EQ(shortcutCommand({Qt::Key_Exclam, Qt::ShiftModifier, kOne, false}), std::nullopt);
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

    listing.loadfolder(fsPath(dir.path()), false);
    EXPECT_EQ(counted.takeFirst().at(0).toInt(), 4);
    EXPECT_EQ(listing.folder().count(), 4);
    EXPECT_EQ(listing.model()->rowCount(), 0); // names only while the browser is hidden

    listing.loadfolder(fsPath(dir.path()), true);
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(finished.takeFirst().at(0).toLongLong(), 2 * kStarStitches + kShamrockStitches);
    const DesignListModel* model = listing.model();
    ASSERT_EQ(model->rowCount(), 4);
    for (int row = 0; row < 4; ++row) {
        const QString name = model->name(row);
        EXPECT_EQ(name.toStdString(), listing.folder().names().at(row));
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
    listing.loadfolder(fsPath(big.path()), true);
    listing.loadfolder(fsPath(small.path()), true);
    ASSERT_TRUE(finished.wait(10000));
    QTest::qWait(200); // nothing of the first listing may arrive late
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).toLongLong(), kShamrockStitches);
    ASSERT_EQ(listing.model()->rowCount(), 1);
    EXPECT_EQ(listing.model()->name(0), QStringLiteral("only"));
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

TEST(InstanceChannel, RequestsRoundTripAndAreBounded)
{
    bool malformed = false;
    // UTF-8 and GBK ("设计" is C9 E8 BC C6 in GBK) travel as they are.
    for (const std::string path : {"/home/绣花/设计 1.dst", "/home/\xC9\xE8\xBC\xC6/1.dst"}) {
        EXPECT_EQ(decodeHandOff(encodeHandOff(path), malformed), path);
    }
    const std::string path = "/home/\xC9\xE8\xBC\xC6 1.dst";
    const QByteArray request = encodeHandOff(path);
    EXPECT_EQ(decodeHandOff(request, malformed), path);
    EXPECT_FALSE(malformed);
    EXPECT_EQ(decodeHandOff(request.left(request.size() - 1), malformed), std::nullopt);
    EXPECT_FALSE(malformed);
    EXPECT_EQ(decodeHandOff(encodeHandOff({}), malformed), std::string());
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

TEST(CommandBar, EachButtonShowsItsHintAndIconAndRunsItsCommand)
{
    // Left to right as the bar shows them: the hint a user reads and what a click runs.
    const std::pair<const char*, Command> expected[] = {
        {"打开版带文件", Command::Open},
        {"保存高清仿真图", Command::SavePicture},
        {"上一文件(←)", Command::PreviousDesign},
        {"下一文件(→)", Command::NextDesign},
        {"浏览器", Command::Browser},
        {"放大(+)", Command::ZoomIn},
        {"缩小(-)", Command::ZoomOut},
        {"实际大小(1)", Command::ActualSize},
        {"满屏显示(0)", Command::Fit},
        {"测量(M)", Command::Measure},
        {"仿真(T)", Command::Simulation},
        {"线条", Command::Lines},
        {"针迹点(.)", Command::TogglePoints},
        {"机器功能", Command::ToggleMachineCodes},
        {"慢速显示(shift+R)", Command::SlowDisplay},
        {"home", Command::FirstColour},
        {"pageup", Command::PriorColour},
        {"pagedown", Command::NextColour},
        {"end", Command::LastColour},
        {"布底", Command::Fabric},
        {"色序", Command::ColourPanel},
        {"屏幕截图", Command::Screenshot},
        {"打印", Command::Print},
        {"编辑版带", Command::EditDesign},
        {"设置", Command::Settings},
        {"主页", Command::HomePage},
        {"About", Command::About},
    };
    CommandBar bar;
    bar.resize(1400, 29);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy triggered(&bar, &CommandBar::triggered);
    std::vector<QAction*> buttons;
    for (QAction* a : bar.toolBar()->actions()) {
        if (!a->isSeparator()) {
            buttons.push_back(a);
        }
    }
    ASSERT_EQ(buttons.size(), std::size(expected));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        QAction* a = buttons[i];
        const QString hint = QString::fromUtf8(expected[i].first);
        EXPECT_EQ(a->toolTip(), hint) << i;
        EXPECT_EQ(bar.action(expected[i].second), a) << hint.toStdString();
        const QImage icon
            = a->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
        int drawn = 0;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                drawn += qAlpha(icon.pixel(x, y)) > 0 ? 1 : 0;
            }
        }
        EXPECT_GT(drawn, 10) << hint.toStdString();

        // A click on the button, where it is on the bar, runs its command.
        QWidget* button = bar.toolBar()->widgetForAction(a);
        ASSERT_NE(button, nullptr) << hint.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_EQ(triggered.size(), 1) << hint.toStdString();
        EXPECT_EQ(triggered.takeFirst().at(0).value<Command>(), expected[i].second)
            << hint.toStdString();
    }
    EXPECT_EQ(bar.action(Command::ToggleDrawing), nullptr); // a key only

    bar.resize(1001, 29);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.width() == 1001; }));
    EXPECT_EQ(bar.toolBar()->x(), (1001 - bar.toolBar()->width()) / 2);
}

namespace {

// How far the picture of a button strays from its own background (the corner pixel): the
// strength of its icon as the eye sees it.
double iconStrength(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const int background = qGray(image.pixel(0, 0));
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            sum += std::abs(qGray(image.pixel(x, y)) - background);
        }
    }
    return sum;
}

} // namespace

TEST(CommandBar, DisabledButtonsLookDisabled)
{
    CommandBar bar;
    bar.resize(1001, 29);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    for (Command c : {Command::Print, Command::Open, Command::SlowDisplay, Command::About}) {
        QWidget* button = bar.toolBar()->widgetForAction(bar.action(c));
        bar.setEnabled(c, true);
        const double enabled = iconStrength(button->grab().toImage());
        bar.setEnabled(c, false);
        const double disabled = iconStrength(button->grab().toImage());
        EXPECT_LT(disabled, enabled * 0.5) << bar.action(c)->objectName().toStdString();
    }
}

TEST(CommandBar, ANarrowWindowKeepsOpenAndSaveAndOverflowsIntoAMenu)
{
    CommandBar bar;
    bar.resize(420, 29);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    const auto onBar = [&](QWidget* w) {
        return w != nullptr && w->isVisible()
            && bar.rect().contains(QRect(w->mapTo(&bar, QPoint(0, 0)), w->size()));
    };
    for (Command c : {Command::Open, Command::SavePicture, Command::PreviousDesign}) {
        EXPECT_TRUE(onBar(bar.toolBar()->widgetForAction(bar.action(c))))
            << bar.action(c)->objectName().toStdString();
    }
    // The rest is one click away, in the menu of the bar's extension button.
    auto* more = bar.toolBar()->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_TRUE(onBar(more));
    ASSERT_NE(more->menu(), nullptr);
    EXPECT_TRUE(more->menu()->actions().contains(bar.action(Command::About)));
    EXPECT_FALSE(more->menu()->actions().contains(bar.action(Command::Open)));

    // Wide enough again: everything on the bar, centred.
    bar.resize(1001, 29);
    EXPECT_FALSE(more->isVisible());
    EXPECT_EQ(bar.toolBar()->x(), (1001 - bar.toolBar()->width()) / 2);
}
