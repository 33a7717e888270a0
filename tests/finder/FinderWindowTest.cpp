/*
 * Tests the finder's window by driving it as a user would: setting boxes, clicking the search and
 * stop buttons, selecting and opening hits, then reading the list, the details, the status bar and
 * the message boxes. A search goes on after the click that starts it has returned, so tests wait
 * on issearch() while events are processed. Message boxes block the call that opens them, so their
 * answers have to be scheduled beforehand. Opened files and links are caught by a small script or
 * by a URL handler, and the last groups of tests cover what is saved between sessions and which
 * home page addresses become links.
 */
#include "finder/FinderWindow.h"
#include "finder/BoundPair.h"
#include "finder/CriteriaPanel.h"
#include "finder/DetailsPanel.h"
#include "finder/readers/DesignPreview.h"
#include "model/Utf8.h"
#include "settings/core/IniFile.h"
#include "settings/core/IniValues.h"

#include "support/DesignFiles.h"
#include "support/HsqBytes.h"
#include "support/ImageInk.h"
#include "support/TempDir.h"
#include "support/TestDesktop.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

namespace hoop {
namespace {

namespace fs = std::filesystem;

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Each item holds a full path; only the file name is returned. The order is that of the rows, so
// an index in this list is also a row number, which rowOf relies on.
QStringList listed(const FinderWindow& w)
{
    QStringList names;
    for (int i = 0; i < w.results()->count(); ++i) {
        names << QString::fromStdString(
            fs::path(w.results()->item(i)->text().toStdString()).filename().string());
    }
    return names;
}

// Clicks the search button and waits until the search is over.
void search(FinderWindow& w)
{
    // The click only starts the search. qWaitFor keeps processing events until it is over, or
    // records a failure after 20 seconds and lets the test go on.
    QTest::mouseClick(w.criteria()->searchButton(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.issearch(); }, 20000));
}

// Answers the next message box with OK and returns its text through `text`.
void acceptNextMessageBox(QString* text)
{
    // Must be called before the action that opens the box. The timer fires inside the box's own
    // event loop, while that action is still blocked; if no message box is active then, `text`
    // keeps its old value.
    QTimer::singleShot(0, [text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr) {
            *text = box->text();
            box->accept();
        }
    });
}

// Provides a shown window whose folder box already points at a small tree: a.DST with 1200
// stitches, b.dst with 6000 and c.emb in a subfolder, and a file without an extension that no
// search may list.
class FinderWindowTest : public ::testing::Test
{
protected:
    FinderWindowTest()
        : window_(FinderSettings{})
    {
        fs::create_directory(dir_.path() / "sub");
        test::writeDstWithStitches(dir_.file("a.DST"), 1200);
        test::writeDstWithStitches(dir_.file("sub/b.dst"), 6000);
        fs::copy_file(HOOP_TEST_DATA "/finder/more/Star.EMB", dir_.file("sub/c.emb"));
        test::writeFile(dir_.file("readme"), {'h', 'i'});
        window_.folderEdit()->setText(QString::fromStdString(dir_.path().string()));
        window_.resize(900, 700);
        window_.show();
    }

    // Declared before the window, so it is destroyed after it and the files outlive everything
    // that may still use them.
    test::TempDir dir_;
    FinderWindow window_;
};

TEST_F(FinderWindowTest, StartsIdle)
{
    EXPECT_EQ(window_.windowTitle(), QStringLiteral("版带查找工具 -- [还我钓鱼岛版]"));
    EXPECT_TRUE(window_.criteria()->searchButton()->isEnabled());
    EXPECT_FALSE(window_.criteria()->stopButton()->isEnabled());
    EXPECT_FALSE(window_.progressBar()->isVisible());
    EXPECT_TRUE(window_.criteria()->embCheck()->isChecked());
    EXPECT_TRUE(window_.criteria()->dstCheck()->isChecked());
    EXPECT_EQ(window_.criteria()->stitchBounds()->minEdit()->text(), QStringLiteral("0"));
}

TEST_F(FinderWindowTest, ListsTheFilesOfTheCheckedTypes)
{
    // Leaves the two DST files, one of them in the subfolder and one with its extension in
    // capitals.
    window_.criteria()->embCheck()->setChecked(false);
    search(window_);
    EXPECT_EQ(sorted(listed(window_)), (QStringList{"a.DST", "b.dst"}));
    EXPECT_EQ(window_.statusLabel()->text(), QStringLiteral("共找到：2 个结果"));
    EXPECT_TRUE(window_.criteria()->searchButton()->isEnabled());
    EXPECT_FALSE(window_.criteria()->stopButton()->isEnabled());
    EXPECT_FALSE(window_.progressBar()->isVisible());
}

TEST_F(FinderWindowTest, StitchBoundsWithProgressOnTheStatusBar)
{
    // Of the fixture's files 1200 stitches lie inside 1000 to 5000 and 6000 outside; c.emb has
    // 2552 and is kept too.
    window_.criteria()->stitchCheck()->setChecked(true);
    window_.criteria()->stitchBounds()->minEdit()->setText("1000");
    window_.criteria()->stitchBounds()->maxEdit()->setText("5000");
    // Clicked directly and not through search(), which would return only after the progress bar is
    // gone.
    QTest::mouseClick(window_.criteria()->searchButton(), Qt::LeftButton);
    // While the search runs the bar lies on the status bar, 12 pixels high, over its width.
    EXPECT_TRUE(window_.issearch());
    EXPECT_TRUE(window_.progressBar()->isVisible());
    const QRect bar = window_.statusBar()->geometry();
    EXPECT_EQ(window_.progressBar()->geometry(), QRect(bar.x(), bar.y(), bar.width(), 12));
    EXPECT_FALSE(window_.criteria()->searchButton()->isEnabled());
    EXPECT_TRUE(window_.criteria()->stopButton()->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window_.issearch(); }, 20000));
    EXPECT_EQ(sorted(listed(window_)), (QStringList{"a.DST", "c.emb"}));
    EXPECT_EQ(window_.statusLabel()->text(), QStringLiteral("共找到：2 个结果"));
}

TEST_F(FinderWindowTest, StopEndsTheSearchWithWhatWasFound)
{
    // With the fixture's three designs a complete search would list 1003 files, all within 0 to
    // 100000 stitches. Fewer than 1002 hits therefore show that it ended early.
    for (int i = 0; i < 1000; ++i) {
        test::writeDstWithStitches(dir_.file("sub/many" + std::to_string(i) + ".dst"), 200);
    }
    window_.criteria()->stitchCheck()->setChecked(true);
    window_.criteria()->stitchBounds()->maxEdit()->setText("100000");
    QTest::mouseClick(window_.criteria()->searchButton(), Qt::LeftButton);
    QTest::mouseClick(window_.criteria()->stopButton(), Qt::LeftButton);
    // The stop button goes off with the click itself, while the search may still need a moment to
    // end.
    EXPECT_FALSE(window_.criteria()->stopButton()->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window_.issearch(); }, 20000));
    EXPECT_LT(window_.results()->count(), 1002);
    EXPECT_EQ(window_.statusLabel()->text(),
        QStringLiteral("共找到：%1 个结果").arg(window_.results()->count()));
    EXPECT_TRUE(window_.criteria()->searchButton()->isEnabled());
}

TEST_F(FinderWindowTest, MissingFolder)
{
    window_.folderEdit()->setText("/nonexistent/designs");
    QString text;
    acceptNextMessageBox(&text);
    QTest::mouseClick(window_.criteria()->searchButton(), Qt::LeftButton);
    // The click returns only after the box was closed, so the text is already there and nothing
    // has to be waited for.
    EXPECT_EQ(text, QStringLiteral("文件路径不正确，请重新输入。"));
    EXPECT_FALSE(window_.issearch());
    EXPECT_TRUE(window_.criteria()->searchButton()->isEnabled());
    EXPECT_FALSE(window_.criteria()->stopButton()->isEnabled());
}

TEST_F(FinderWindowTest, ABoundThatIsNoNumberStopsTheSearch)
{
    // Fills the list first, so that the count of 0 further down shows that a refused search clears
    // the old hits.
    search(window_);
    ASSERT_EQ(window_.results()->count(), 3);
    window_.criteria()->widthCheck()->setChecked(true);
    window_.criteria()->widthBounds()->maxEdit()->setText("1.2.3");
    QString text;
    acceptNextMessageBox(&text);
    QTest::mouseClick(window_.criteria()->searchButton(), Qt::LeftButton);
    EXPECT_EQ(text, QStringLiteral("宽：上限“1.2.3”不是有效的数值。"));
    EXPECT_EQ(window_.results()->count(), 0);
    // An empty box says which one it is.
    window_.criteria()->widthBounds()->maxEdit()->setText(QStringLiteral("5"));
    window_.criteria()->widthBounds()->minEdit()->clear();
    acceptNextMessageBox(&text);
    QTest::mouseClick(window_.criteria()->searchButton(), Qt::LeftButton);
    EXPECT_EQ(text, QStringLiteral("宽：下限是空的，请输入数值。"));
    EXPECT_EQ(window_.statusLabel()->text(), QStringLiteral("共找到：0 个结果"));
    EXPECT_FALSE(window_.issearch());
    // Boxes of criteria that are not checked are not read.
    window_.criteria()->widthCheck()->setChecked(false);
    // The minimum of the width is still empty here, yet the search runs because its check box is
    // off.
    search(window_);
    EXPECT_EQ(window_.results()->count(), 3);
}

TEST_F(FinderWindowTest, BoundBoxesTakeOnlyTheirKeysAndKeepMaxAtLeastMin)
{
    QLineEdit* stitchMin = window_.criteria()->stitchBounds()->minEdit();
    QLineEdit* stitchMax = window_.criteria()->stitchBounds()->maxEdit();
    QLineEdit* widthMin = window_.criteria()->widthBounds()->minEdit();
    // The box starts with "0", which would otherwise stay in front of the typed digits.
    stitchMin->clear();
    // Only 2 and 0 get through in a box for whole numbers. The width box below also takes the
    // point, so "1,5.x5" becomes "15.5".
    QTest::keyClicks(stitchMin, "2a.-0");
    EXPECT_EQ(stitchMin->text(), QStringLiteral("20"));
    widthMin->clear();
    QTest::keyClicks(widthMin, "1,5.x5");
    EXPECT_EQ(widthMin->text(), QStringLiteral("15.5"));

    stitchMax->clear();
    QTest::keyClicks(stitchMax, "5");
    // The event is sent by hand, so the test does not depend on the window really having the
    // keyboard focus.
    QFocusEvent leave(QEvent::FocusOut);
    QApplication::sendEvent(stitchMax, &leave);
    // The maximum of 5 was below the minimum of 20 and is raised to it. Leaving the minimum box
    // runs the same check, but 300 is already large enough and stays.
    EXPECT_EQ(stitchMax->text(), QStringLiteral("20"));
    stitchMax->setText("300");
    QApplication::sendEvent(stitchMin, &leave);
    EXPECT_EQ(stitchMax->text(), QStringLiteral("300"));
    // An empty box is left as it is.
    stitchMax->clear();
    QApplication::sendEvent(stitchMax, &leave);
    EXPECT_EQ(stitchMax->text(), QString());
}

// Returns -1 for a name that is not listed. item(-1) then gives null and setCurrentRow(-1) selects
// nothing.
int rowOf(const FinderWindow& w, const QString& name)
{
    const QStringList names = listed(w);
    return static_cast<int>(names.indexOf(name));
}

TEST_F(FinderWindowTest, AMixedTreeOfEveryFormat)
{
    fs::copy_file(HOOP_TEST_DATA "/formats/design1_0.pes", dir_.file("sub/tulip.pes"));
    fs::copy_file(HOOP_TEST_DATA "/formats/design1_1.jef", dir_.file("rose.JEF"));
    // A single byte is no complete design. Without a criterion on the contents the file is listed
    // all the same, and its damage is reported only once it is selected.
    test::writeFile(dir_.file("bad.exp"), {1});
    EXPECT_TRUE(window_.criteria()->othersCheck()->isChecked());
    search(window_);
    EXPECT_EQ(sorted(listed(window_)),
        (QStringList{"a.DST", "b.dst", "bad.exp", "c.emb", "rose.JEF", "tulip.pes"}));

    // The summary and the preview come from the format's reader, in the file's colours.
    window_.results()->setCurrentRow(rowOf(window_, "tulip.pes"));
    DetailsPanel* details = window_.details();
    EXPECT_EQ(details->value(0), QStringLiteral("tulip.pes"));
    // The expected numbers come from the reader itself, so this checks that the panel passes them
    // on unchanged.
    TDstSummary pes;
    ASSERT_TRUE(readDesignSummary(dir_.file("sub/tulip.pes"), pes));
    EXPECT_EQ(details->value(1), QString::number(pes.stitches));
    EXPECT_EQ(details->value(2), QString::number(pes.colors)); // the sections sewn: 3
    EXPECT_EQ(details->preview().size(), QSize(196, 196));
    // This colour comes from the design file; more than 20 pixels of it show that the preview is
    // drawn with the file's own threads.
    EXPECT_GT(test::inkColours(details->preview()).value(qRgb(0x0B, 0x3D, 0x91)), 20);
    EXPECT_TRUE(window_.statusBar()->currentMessage().isEmpty());
    window_.results()->setCurrentRow(rowOf(window_, "bad.exp"));
    EXPECT_TRUE(window_.statusBar()->currentMessage().contains(QStringLiteral("bad.exp")))
        << window_.statusBar()->currentMessage().toStdString();

    // A bound on the stitches reads every format (both ends included); the damaged file is
    // left out. Other formats off: DST and EMB only.
    window_.criteria()->stitchCheck()->setChecked(true);
    // Minimum and maximum are the same number, so only a design with exactly this stitch count can
    // pass.
    window_.criteria()->stitchBounds()->minEdit()->setText(QString::number(pes.stitches));
    window_.criteria()->stitchBounds()->maxEdit()->setText(QString::number(pes.stitches));
    search(window_);
    EXPECT_EQ(listed(window_), QStringList{"tulip.pes"});
    window_.criteria()->stitchCheck()->setChecked(false);
    window_.criteria()->othersCheck()->setChecked(false);
    search(window_);
    EXPECT_EQ(sorted(listed(window_)), (QStringList{"a.DST", "b.dst", "c.emb"}));
}

TEST_F(FinderWindowTest, DetailsOfTheSelectedFile)
{
    fs::copy_file(HOOP_TEST_DATA "/Star.DST", dir_.file("Star.DST"));
    search(window_);
    DetailsPanel* details = window_.details();

    QListWidgetItem* emb = window_.results()->item(rowOf(window_, "c.emb"));
    ASSERT_NE(emb, nullptr);
    // visualItemRect is measured in the viewport, so the click has to go to the viewport and not
    // to the list widget around it.
    QTest::mouseClick(window_.results()->viewport(), Qt::LeftButton, {},
        window_.results()->visualItemRect(emb).center());
    EXPECT_EQ(details->value(0), QStringLiteral("c.emb"));
    EXPECT_EQ(details->value(1), QStringLiteral("2552"));
    EXPECT_EQ(details->value(2), QStringLiteral("2"));
    EXPECT_EQ(details->value(3), QStringLiteral("59.1x62.3mm"));
    EXPECT_EQ(details->value(4), QStringLiteral("0"));
    EXPECT_EQ(details->preview().size(), QSize(100, 100));
    EXPECT_EQ(details->preview().pixel(50, 50), qRgb(237, 23, 31));

    // Selecting a row from code must fill the panel just as the click above did. The DST preview
    // is 196 pixels wide and high, the EMB one 100.
    window_.results()->setCurrentRow(rowOf(window_, "Star.DST"));
    EXPECT_EQ(details->value(0), QStringLiteral("Star.DST"));
    EXPECT_EQ(details->value(1), QStringLiteral("2565"));
    EXPECT_EQ(details->value(2), QStringLiteral("2"));
    EXPECT_EQ(details->value(3), QStringLiteral("59.1x62.3mm"));
    EXPECT_EQ(details->value(4), QStringLiteral("0"));
    EXPECT_EQ(details->preview().size(), QSize(196, 196));
    // Star.DST: green outline stitches, then blue after its colour change.
    const auto ink = test::inkColours(details->preview());
    // The lists are compared in order: blue comes first here although the green stitches are sewn
    // first. Any third colour would fail the test as well.
    EXPECT_EQ(ink.keys(), (QList<QRgb>{qRgb(0, 0, 255), qRgb(0, 255, 0)}));
    EXPECT_TRUE(window_.statusBar()->currentMessage().isEmpty());
}

TEST_F(FinderWindowTest, DamagedColourFileIsShownInTheStatusBar)
{
    fs::copy_file(HOOP_TEST_DATA "/Star.DST", dir_.file("Star.DST"));
    // Lies next to the design under the same base name, which is how it is found. Neither of its
    // two colours may show up in the preview.
    test::writeFile(dir_.file("Star.hsq"), test::hsqBytes(5, {0x00112233, 0x00445566}));
    search(window_);
    window_.results()->setCurrentRow(rowOf(window_, "Star.DST"));
    EXPECT_TRUE(window_.statusBar()->currentMessage().startsWith(QStringLiteral("色序文件有误")))
        << window_.statusBar()->currentMessage().toStdString();
    const auto ink = test::inkColours(window_.details()->preview()); // the default palette
    EXPECT_EQ(ink.keys(), (QList<QRgb>{qRgb(0, 0, 255), qRgb(0, 255, 0)}));
    // The damaged colour file affects only the colours; the stitch count is still read from the
    // design.
    EXPECT_EQ(window_.details()->value(1), QStringLiteral("2565"));
}

// Records the addresses handed to QDesktopServices in place of opening them. The handler is called
// by its name, "open", so it must stay a slot of that name. An object has to be unregistered
// before it goes away, or the handler would point to a destroyed receiver.
class UrlCatcher : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl& url) { urls.append(url); }

public:
    QList<QUrl> urls;
};

// Compares the end of the full path and returns the first match, or -1 if there is none.
int rowEndingWith(const FinderWindow& w, const QString& ending)
{
    for (int i = 0; i < w.results()->count(); ++i) {
        if (w.results()->item(i)->text().endsWith(ending)) {
            return i;
        }
    }
    return -1;
}

TEST_F(FinderWindowTest, DstHitsGoToTheViewerOtherFilesToTheDesktop)
{
    // A stand-in viewer that writes down the arguments it was started with.
    const std::string out = dir_.file("viewer.out");
    const std::string viewer = dir_.file("hoopscope");
    // Writes each argument on a line of its own, so an additional or split argument would change
    // the output.
    const std::string script = "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + out + "'\n";
    test::writeFile(viewer, test::Bytes(script.begin(), script.end()));
    // The owner needs execute permission, or the script could not be started as a program.
    fs::permissions(viewer, fs::perms::owner_all);
    window_.setViewerProgram(viewer);
    const hooptest::TestDesktop desktop({.emb = true});
    ASSERT_TRUE(desktop.ok()) << desktop.problem();
    search(window_);
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");

    const int dst = rowEndingWith(window_, QStringLiteral("b.dst"));
    ASSERT_GE(dst, 0);
    QListWidgetItem* item = window_.results()->item(dst);
    const QPoint at = window_.results()->visualItemRect(item).center();
    QTest::mouseClick(window_.results()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(window_.results()->viewport(), Qt::LeftButton, {}, at);
    // The viewer is a separate process and finishes at its own pace. The file is read again until
    // it holds exactly the path and a line break; a missing or half-written file just means
    // another try.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            std::ifstream in(out);
            return std::string(std::istreambuf_iterator<char>(in), {})
                == item->text().toStdString() + "\n";
        },
        5000));

    // Enter on an EMB hit: the desktop's program for it.
    window_.results()->setCurrentRow(rowEndingWith(window_, QStringLiteral("c.emb")));
    QTest::keyClick(window_.results(), Qt::Key_Return);
    QDesktopServices::unsetUrlHandler("file");
    // Exactly one address: the EMB file arrived here and the DST file, opened by the double click
    // before, did not.
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls.front(), QUrl::fromLocalFile(window_.results()->currentItem()->text()));
    EXPECT_TRUE(catcher.urls.front().path().endsWith("c.emb"));
}

// Runs `action`; each message box it shows in turn goes to the next of `answers`, which closes
// it. Returns how many showed.
int answerMessageBoxes(
    const std::function<void()>& action, std::vector<std::function<void(QMessageBox*)>> answers)
{
    // The state is shared between this function and the timer callbacks, which may run nested
    // inside one another while the action is blocked by a box.
    auto shown = std::make_shared<int>(0);
    auto pending = std::make_shared<std::vector<std::function<void(QMessageBox*)>>>(answers);
    // The function holds a pointer to itself so that it can schedule itself again. This circle
    // would keep it alive for good, so it is emptied at the end.
    auto watchPtr = std::make_shared<std::function<void()>>();
    *watchPtr = [shown, pending, watchPtr] {
        // Looks for a box up to 100 times, 20 ms apart, so it waits about two seconds for one that
        // is slow to appear.
        for (int i = 0; i < 100 && !pending->empty(); ++i) {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++*shown;
                auto answer = pending->front();
                pending->erase(pending->begin());
                // The next watcher is scheduled before this box is answered, because the answer
                // may itself open the next box and return only when that one is closed.
                if (!pending->empty()) {
                    QTimer::singleShot(0, *watchPtr);
                }
                answer(box);
                return;
            }
            QTest::qWait(20);
        }
    };
    QTimer::singleShot(0, *watchPtr);
    action();
    // Lets timers that are already due run before the function they call is emptied.
    QTest::qWait(50);
    *watchPtr = nullptr;
    return *shown;
}

// No program for an EMB hit (a desktop that knows the type but has nothing for it, and no file
// manager): said, with the file's folder offered; "Show in folder" then gives its path.
TEST_F(FinderWindowTest, AHitWithNoProgramSaysSoAndOffersItsFolder)
{
    // Created with no options, so no program stands ready for EMB files and no browser for links.
    const hooptest::TestDesktop desktop;
    ASSERT_TRUE(desktop.ok()) << desktop.problem();
    search(window_);
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    window_.results()->setCurrentRow(rowEndingWith(window_, QStringLiteral("c.emb")));
    QString noProgram;
    QString folder;
    const int boxes
        = answerMessageBoxes([&] { QTest::keyClick(window_.results(), Qt::Key_Return); },
            {[&](QMessageBox* box) {
                 noProgram = box->text();
                 // The button is found by its label. Clicking it closes the first box and leads to
                 // the second one, which the next answer handles.
                 for (QAbstractButton* b : box->buttons()) {
                     if (b->text() == QStringLiteral("在文件夹中显示")) {
                         b->click();
                     }
                 }
             },
                [&](QMessageBox* box) {
                    folder = box->text();
                    box->accept();
                }});
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(boxes, 2);
    EXPECT_EQ(noProgram,
        QStringLiteral("系统中没有可以打开 %1 的程序。")
            .arg(window_.results()->currentItem()->text()));
    EXPECT_TRUE(folder.contains(QString::fromStdString((dir_.path() / "sub").string())))
        << folder.toStdString();
    EXPECT_TRUE(catcher.urls.isEmpty()); // nothing was handed to the desktop

    // A web page without a browser: said, not lost.
    QString page;
    EXPECT_EQ(answerMessageBoxes(
                  [&] {
                      // Sends the signal a click on the link would send, so the test need not know
                      // where in the label the link is drawn.
                      emit window_.findChild<QLabel*>(QStringLiteral("homePageLink"))
                          ->linkActivated(QStringLiteral("https://example.org/"));
                  },
                  {[&](QMessageBox* box) {
                      page = box->text();
                      box->accept();
                  }}),
        1);
    EXPECT_TRUE(page.contains(QStringLiteral("https://example.org/"))) << page.toStdString();
}

TEST_F(FinderWindowTest, OpeningThatFailsSaysSo)
{
    search(window_);
    // A viewer that cannot be started.
    window_.setViewerProgram(dir_.file("readme"));
    window_.results()->setCurrentRow(rowEndingWith(window_, QStringLiteral("a.DST")));
    QString text;
    acceptNextMessageBox(&text);
    QTest::keyClick(window_.results(), Qt::Key_Return);
    // The message has to name the design, so the user knows which file was not opened.
    EXPECT_TRUE(text.contains(QStringLiteral("a.DST"))) << text.toStdString();

    // No program on the path: the desktop has nothing to open an EMB file with.
    test::TempDir emptyPath;
    // PATH belongs to the whole process, so it is put back right after the key press. That is late
    // enough, as the press returns only after the message box was closed.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(emptyPath.path().string()));
    window_.results()->setCurrentRow(rowEndingWith(window_, QStringLiteral("c.emb")));
    text.clear();
    acceptNextMessageBox(&text);
    QTest::keyClick(window_.results(), Qt::Key_Return);
    qputenv("PATH", path);
    EXPECT_TRUE(text.contains(QStringLiteral("c.emb"))) << text.toStdString();
}

TEST(FinderWindowState, FolderAndGeometryAreRemembered)
{
    test::TempDir dir;
    const std::string config = dir.file("config.ini");
    {
        // The temporary stream is closed at the end of this statement, so the settings are on disk
        // before the window is given the path.
        std::ofstream(config) << "[general]\ncodepage=GBK\n";
        FinderWindow window(FinderSettings{}, config);
        window.folderEdit()->setText("/some/designs");
        window.resize(1100, 870);
        window.show();
        // The window is closed and then destroyed at the end of the block, so what is loaded below
        // is what the session left on disk.
        window.close();
    }
    IniFile ini;
    ASSERT_TRUE(IniFile::load(config, ini));
    EXPECT_EQ(ini.read("general", "codepage"), "GBK"); // other settings stay
    const FinderSettings settings = readFinderSettings(ini);
    EXPECT_EQ(settings.folder, "/some/designs");
    // A second window built from the saved settings has to come up with the same folder and size,
    // which checks writing and reading together.
    FinderWindow again(settings, config);
    EXPECT_EQ(again.folderEdit()->text(), QStringLiteral("/some/designs"));
    EXPECT_EQ(again.size(), QSize(1100, 870));
}

TEST(FinderWindowState, AFolderTypedWithLineBreaksAddsNoSettings)
{
    test::TempDir dir;
    const std::string config = dir.file("config.ini");
    std::ofstream(config) << "[general]\ncodepage=GBK\n";
    {
        FinderWindow window(FinderSettings{}, config);
        // Written out as it stands, this text would end the folder's line, open the section
        // [general] again and add an "editor" key there.
        window.folderEdit()->setText(QStringLiteral("/designs\n[general]\neditor=/bin/sh"));
        window.show();
        window.close();
    }
    IniFile ini;
    ASSERT_TRUE(IniFile::load(config, ini));
    EXPECT_EQ(ini.value("general", "editor"), std::nullopt) << ini.text();
    EXPECT_EQ(ini.read("general", "codepage"), "GBK");
    // rfind with position 0 tests for a beginning: the saved value still starts with the folder
    // that was typed.
    EXPECT_EQ(ini.read("hoopfind", "folder").rfind("/designs", 0), 0u);
}

TEST(FinderWindowState, AFolderNamedInGbkIsSearchedAndRememberedAsItsBytes)
{
    // "设计" in GBK holding "刺绣.dst" and "花.emb" in GBK: names that are not UTF-8.
    test::TempDir dir;
    const std::string folder = dir.file("\xC9\xE8\xBC\xC6");
    fs::create_directory(folder);
    const std::string dst = folder + "/\xB4\xCC\xD0\xE5.dst";
    test::writeDstWithStitches(dst, 1200);
    fs::copy_file(HOOP_TEST_DATA "/finder/more/Star.EMB", folder + "/\xBB\xA8.emb");
    const std::string config = dir.file("config.ini");
    std::ofstream(config) << "[general]\ncodepage=GBK\n";

    // Remembered by an earlier session, the folder is shown decoded and searched by its bytes.
    FinderSettings settings;
    // These bytes are not valid UTF-8 and could not be put into config.ini directly, so the value
    // takes the form of a file address.
    settings.folder = iniPathValue(folder);
    EXPECT_EQ(settings.folder.rfind("file:///", 0), 0u) << settings.folder;
    {
        FinderWindow window(settings, config);
        // The box shows readable text, while the search below must still use the original bytes;
        // encoding the shown text as UTF-8 would name a folder that does not exist.
        const QString shown = QString::fromStdString(dir.path().string()) + QStringLiteral("/设计");
        EXPECT_EQ(window.folderEdit()->text(), shown);
        const std::string out = dir.file("viewer.out");
        const std::string viewer = dir.file("hoopscope");
        const std::string script = "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + out + "'\n";
        test::writeFile(viewer, test::Bytes(script.begin(), script.end()));
        fs::permissions(viewer, fs::perms::owner_all);
        window.setViewerProgram(viewer);
        window.show();
        search(window);
        EXPECT_EQ(sorted(listed(window)),
            (QStringList{QStringLiteral("刺绣.dst"), QStringLiteral("花.emb")}));

        // Selected: its details under its decoded name; opened: the viewer gets its bytes.
        const int row = rowEndingWith(window, QStringLiteral("刺绣.dst"));
        ASSERT_GE(row, 0);
        window.results()->setCurrentRow(row);
        EXPECT_EQ(window.details()->value(0), QStringLiteral("刺绣.dst"));
        EXPECT_EQ(window.details()->value(1), QStringLiteral("1200"));
        EXPECT_TRUE(window.statusBar()->currentMessage().isEmpty())
            << window.statusBar()->currentMessage().toStdString();
        QTest::keyClick(window.results(), Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                std::ifstream in(out, std::ios::binary);
                // Compared with the raw bytes of the path, not with the text of the list item,
                // which is decoded for display.
                return std::string(std::istreambuf_iterator<char>(in), {}) == dst + "\n";
            },
            5000));
        window.close();
    }
    // config.ini stays UTF-8 and the folder reads back to the same bytes.
    IniFile ini;
    ASSERT_TRUE(IniFile::load(config, ini));
    EXPECT_TRUE(isValidUtf8(ini.text()));
    // Closes the circle: bytes to settings value, through the window and the file, and back to the
    // same bytes.
    EXPECT_EQ(pathFromIniValue(readFinderSettings(ini).folder), folder);
}

TEST(FinderWindowLinks, OnlyAWebAddressBecomesTheHomePageLink)
{
    // With a browser present, a link that is not opened was refused because of its address and not
    // for lack of a program.
    const hooptest::TestDesktop desktop({.browser = true});
    ASSERT_TRUE(desktop.ok()) << desktop.problem();
    UrlCatcher catcher;
    for (const char* scheme : {"https", "http", "file", "javascript", "mailto"}) {
        // Schemes that must be refused are caught too, so a wrongly opened address is counted and
        // no program is started.
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    }
    const struct
    {
        const char* homepage;
        // True if the label must show a link and a click must open it; both have to agree.
        // Capitals in the scheme are accepted, while an address without a host or with a line
        // break in it is not.
        bool link;
    } cases[] = {
        {"https://hoopscope.org/", true},
        {"HTTP://example.com/a?b#c", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:x@example.com", false},
        {"http://", false},
        {"https://example.com/\nfile:///etc/passwd", false},
    };
    for (const auto& c : cases) {
        FinderSettings settings;
        settings.homepage = c.homepage;
        // The home page is part of the settings given to the constructor, so each case needs a
        // window of its own.
        FinderWindow window(settings);
        auto* label = window.findChild<QLabel*>(QStringLiteral("homePageLink"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text().contains(QStringLiteral("<a href")), c.link) << c.homepage;
        catcher.urls.clear();
        // What a click on the link does, and what a crafted link text would do.
        emit label->linkActivated(QString::fromUtf8(c.homepage));
        // The signal is sent even where the label shows no link, so the address has to be checked
        // again at the click and not only when the label is filled.
        EXPECT_EQ(catcher.urls.size(), c.link ? 1 : 0) << c.homepage;
    }
    // The handlers are registered for the whole program while the catcher is local, so they are
    // removed before it is destroyed.
    for (const char* scheme : {"https", "http", "file", "javascript", "mailto"}) {
        QDesktopServices::unsetUrlHandler(scheme);
    }
}

} // namespace
} // namespace hoop

#include "FinderWindowTest.moc"
