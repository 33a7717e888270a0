#include "app/UrlSink.h"
#include "app/WindowFixture.h"

#include "app/browser/DesignBrowser.h"
#include "app/commands/CommandBar.h"
#include "app/listing/DesignListModel.h"
#include "app/listing/DesignListing.h"
#include "app/window/ExternalPrograms.h"
#include "model/PathText.h"
#include "print/window/PrintWindow.h"
#include "support/FileOpens.h"
#include "support/TestDesktop.h"
#include "view/Thoopscope.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QDialog>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QUrl>

#include <filesystem>

using namespace hoop;
using namespace hooptest;

namespace {

const QString kTitle = QStringLiteral("Hoopscope v4.0");

void drop(QWidget* window, const QStringList& files)
{
    QList<QUrl> urls;
    for (const QString& f : files) {
        urls << QUrl::fromLocalFile(f);
    }
    QMimeData data;
    data.setUrls(urls);
    // A drop goes to the widget that accepted the drag's entry.
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QDropEvent event(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &event);
}

void wheel(QWidget* view, QPointF at, int delta)
{
    QWheelEvent event(at, view->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &event);
}

// Records the key presses that reach a control.
class KeySpy : public QObject
{
public:
    QList<int> keys;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) {
            return false;
        }
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key != Qt::Key_Shift && key != Qt::Key_Control) {
            keys << key;
        }
        return false;
    }
};

} // namespace

TEST_F(WindowTest, OpensTheArgumentAndListsItsFolder)
{
    const QString rose = design(QStringLiteral("rose.big.dst"));
    design(QStringLiteral("other.DST"), shamrockDst());
    makeWindow();
    EXPECT_EQ(window->windowTitle(), kTitle);
    EXPECT_FALSE(window->commandBar()->action(Command::SavePicture)->isEnabled());

    window->openArgument(fsPath(rose));
    EXPECT_EQ(window->windowTitle(), kTitle + QStringLiteral(" - ") + rose);
    EXPECT_EQ(window->current().dstname, "rose.big");
    EXPECT_EQ(window->current().dstpath, fsPath(designs.path()) + '/');
    EXPECT_EQ(window->listing()->folder().count(), 2);
    EXPECT_EQ(window->listing()->model()->rowCount(), 0); // the browser is hidden: names only
    EXPECT_TRUE(window->commandBar()->action(Command::SavePicture)->isEnabled());
    EXPECT_TRUE(window->commandBar()->action(Command::Print)->isEnabled());
    EXPECT_EQ(window->browser()->summaryText(),
        QStringLiteral("rose.big\n2564\n2\n0\n59.1 * 62.3\n2.327 * 2.453"));
}

TEST_F(WindowTest, StartedWithoutADesignItSaysHowToOpenOne)
{
    makeWindow();
    window->openArgument("");
    EXPECT_EQ(window->windowTitle(), kTitle);
    EXPECT_EQ(window->statusBar()->currentMessage(),
        QStringLiteral("Open a design with Ctrl+O, or drop a design file here."));
    window->openArgument(fsPath(design(QStringLiteral("star.dst"))));
    EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty())
        << window->statusBar()->currentMessage().toStdString();
}

TEST_F(WindowTest, AMissingArgumentIsSaidInTheWindow)
{
    makeWindow();
    const QString missing = designs.filePath(QStringLiteral("missing.dst"));
    window->openArgument(fsPath(missing));
    EXPECT_EQ(window->windowTitle(), kTitle);
    EXPECT_FALSE(window->current().open());
    EXPECT_TRUE(window->problemText().contains(missing)) << window->problemText().toStdString();
    EXPECT_TRUE(window->problemText().contains(QStringLiteral("does not exist")));
    EXPECT_EQ(window->statusBar()->currentMessage(), window->problemText());
}

TEST_F(WindowTest, ABrokenDesignListsItsFolderAndIsSteppedPast)
{
    // Handed over while another design is shown, and given at start: the same outcome.
    QTemporaryDir elsewhere;
    const QString other = copyDesign(shamrockDst(), elsewhere.path(), QStringLiteral("x.dst"));
    const QString good = design(QStringLiteral("good.dst"));
    const QString broken
        = writeFile(designs.path(), QStringLiteral("broken.dst"), QByteArray(40, '\x02'));
    for (const bool handedOver : {true, false}) {
        SCOPED_TRACE(handedOver ? "handed over" : "at start");
        makeWindow();
        if (handedOver) {
            window->openArgument(fsPath(other));
            EXPECT_EQ(window->handOff(fsPath(broken)), HandOffReply::Failed);
        } else {
            window->openArgument(fsPath(broken));
        }
        // Nothing is shown, the window says why, and the folder is there to step through.
        EXPECT_FALSE(window->view()->isloaded());
        EXPECT_EQ(window->windowTitle(), kTitle);
        EXPECT_FALSE(window->commandBar()->action(Command::SavePicture)->isEnabled());
        for (const QString& said : {window->problemText(), window->statusBar()->currentMessage()}) {
            EXPECT_TRUE(said.contains(QStringLiteral("broken.dst"))) << said.toStdString();
            EXPECT_TRUE(said.contains(QStringLiteral("too short"))) << said.toStdString();
        }
        EXPECT_EQ(window->current().dstname, "broken");
        EXPECT_EQ(window->listing()->folder().count(), 2);

        // Left or right of the broken design lies the good one.
        window->run(window->listing()->folder().names().front() == "broken"
                ? Command::NextDesign
                : Command::PreviousDesign);
        EXPECT_EQ(window->windowTitle(), kTitle + QStringLiteral(" - ") + good);
        EXPECT_TRUE(window->problemText().isEmpty());
        // What was said about the broken design went with it.
        EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty())
            << window->statusBar()->currentMessage().toStdString();
    }
}

TEST_F(WindowTest, TheColourFileIsFoundInAnyCaseAndADamagedOneIsSaid)
{
    // Star.DST: colour index 0 green, 1 blue. The files come from Windows in upper case.
    const QString good = design(QStringLiteral("star.dst"));
    writeFile(designs.path(), QStringLiteral("STAR.HSQ"), hsqBytes({0x0000FF, 0x0000FF}));
    const QString damaged = design(QStringLiteral("damaged.dst"));
    writeFile(designs.path(), QStringLiteral("DAMAGED.HSQ"),
        hsqBytes({0x0000FF, 0x0000FF}).left(7 + 80 + 30)); // ends inside record 2
    makeWindow();
    const auto pixels = [&](QRgb colour) {
        const QImage picture = window->view()->grabFramebuffer();
        int n = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                n += (picture.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1 : 0;
            }
        }
        return n;
    };

    window->openArgument(fsPath(good));
    EXPECT_GT(pixels(qRgb(255, 0, 0)), 500);
    EXPECT_EQ(pixels(qRgb(0, 255, 0)), 0);
    EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty());

    window->openArgument(fsPath(damaged));
    const QString said = window->statusBar()->currentMessage();
    EXPECT_TRUE(said.contains(QStringLiteral("DAMAGED.HSQ"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("ends inside record 2"))) << said.toStdString();
    // The design shows all the same, in the palette's colours.
    EXPECT_EQ(pixels(qRgb(255, 0, 0)), 0);
    EXPECT_GT(pixels(qRgb(0, 255, 0)), 50);
    EXPECT_GT(pixels(qRgb(0, 0, 255)), 50);
}

TEST_F(WindowTest, OpeningAndSavingReadTheDesignOnce)
{
    const QString file = design(QStringLiteral("once.dst"), shamrockDst());
    makeWindow();
    FileOpens opens(file.toStdString());
    ASSERT_TRUE(opens.valid());
    window->openArgument(fsPath(file));
    ASSERT_TRUE(window->view()->isloaded());
    EXPECT_EQ(opens.count(), 1);
    window->run(Command::NextDesign); // the only design: nothing to read
    EXPECT_EQ(opens.count(), 1);

    ASSERT_TRUE(window->saveSimulation(fsPath(home.filePath(QStringLiteral("once.jpg")))));
    EXPECT_EQ(opens.count(), 2);
}

TEST_F(WindowTest, DroppedFiles)
{
    const QString mixed = design(QStringLiteral("a.DsT"));
    const QString emb = design(QStringLiteral("b.emb"));
    const QString first = design(QStringLiteral("c.dst"), shamrockDst());
    const QString second = design(QStringLiteral("d.dst"));
    makeWindow();

    drop(window.get(), {emb});
    EXPECT_EQ(window->windowTitle(), kTitle);
    drop(window.get(), {mixed});
    EXPECT_EQ(window->windowTitle(), kTitle + QStringLiteral(" - ") + mixed);
    drop(window.get(), {first, second});
    EXPECT_EQ(window->windowTitle(), kTitle + QStringLiteral(" - ") + first);
    drop(window.get(), {emb, second}); // only the first file counts
    EXPECT_EQ(window->windowTitle(), kTitle + QStringLiteral(" - ") + first);
}

TEST_F(WindowTest, PreviousAndNext)
{
    for (const char* name : {"p.dst", "q.dst", "r.dst"}) {
        design(QString::fromLatin1(name));
    }
    makeWindow();
    window->openArgument(fsPath(designs.filePath(QStringLiteral("p.dst"))));
    const QStringList names = texts(window->listing()->folder().names()); // directory order
    ASSERT_EQ(names.size(), 3);
    const auto shows = [&](const QString& name) {
        return window->windowTitle().endsWith(QLatin1Char('/') + name + QStringLiteral(".dst"));
    };

    window->openArgument(fsPath(designs.filePath(names[0] + QStringLiteral(".dst"))));
    window->run(Command::PreviousDesign); // at the first: nothing
    EXPECT_TRUE(shows(names[0]));
    window->run(Command::NextDesign);
    EXPECT_TRUE(shows(names[1]));
    window->run(Command::NextDesign);
    EXPECT_TRUE(shows(names[2]));
    window->run(Command::NextDesign); // at the last: nothing
    EXPECT_TRUE(shows(names[2]));
    window->run(Command::PreviousDesign);
    EXPECT_TRUE(shows(names[1]));

    // A design from elsewhere, then this folder chosen: next starts at its first design.
    QTemporaryDir elsewhere;
    window->openArgument(
        fsPath(copyDesign(shamrockDst(), elsewhere.path(), QStringLiteral("x.dst"))));
    window->browser()->selectFolder(fsPath(designs.path()));
    window->run(Command::PreviousDesign);
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("/x.dst")));
    window->run(Command::NextDesign);
    EXPECT_TRUE(shows(names[0]));
}

TEST_F(WindowTest, StepsPastADesignThatDoesNotOpen)
{
    design(QStringLiteral("one.dst"));
    design(QStringLiteral("two.dst"));
    design(QStringLiteral("three.dst"));
    makeWindow();
    window->openArgument(fsPath(designs.filePath(QStringLiteral("one.dst"))));
    // The folder lists in directory order, whatever it is: the design in the middle of the
    // list breaks after the listing, so both steps have to pass over it.
    const QStringList names = texts(window->listing()->folder().names());
    ASSERT_EQ(names.size(), 3);
    writeFile(designs.path(), names[1] + QStringLiteral(".dst"), QByteArray(30, '\x05'));
    const auto shows = [&](const QString& name) {
        return window->windowTitle().endsWith(QStringLiteral("/") + name + QStringLiteral(".dst"));
    };

    window->openArgument(fsPath(designs.filePath(names[0] + QStringLiteral(".dst"))));
    window->run(Command::NextDesign);
    EXPECT_TRUE(shows(names[2])) << window->windowTitle().toStdString();
    EXPECT_TRUE(window->statusBar()->currentMessage().contains(names[1]))
        << window->statusBar()->currentMessage().toStdString();

    window->run(Command::PreviousDesign);
    EXPECT_TRUE(shows(names[0])) << window->windowTitle().toStdString();
    EXPECT_TRUE(window->statusBar()->currentMessage().contains(names[1]));
}

TEST_F(WindowTest, BrowserListsThumbnailsAndOpensTheSelectedDesign)
{
    const QString rose = design(QStringLiteral("rose.big.dst"));
    design(QStringLiteral("second.dst"), shamrockDst());
    makeWindow();
    window->openArgument(fsPath(rose));

    QSignalSpy finished(window->listing(), &DesignListing::finished);
    QTest::mouseDClick(window->view(), Qt::LeftButton, {}, QPoint(40, 40));
    ASSERT_TRUE(window->browserShown());
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(finished.at(0).at(0).toLongLong(), kStarStitches + kShamrockStitches);

    const DesignListModel* model = window->listing()->model();
    ASSERT_EQ(model->rowCount(), 2);
    const int roseRow = model->name(0) == QLatin1String("rose.big.dst") ? 0 : 1;
    EXPECT_EQ(model->name(roseRow), QStringLiteral("rose.big.dst"));

    // Shortcut keys do nothing while the browser is shown.
    const QString title = window->windowTitle();
    QTest::keyClick(window->browser()->listView(), Qt::Key_Right);
    QTest::keyClick(window->browser()->listView(), Qt::Key_T);
    EXPECT_EQ(window->view()->dstshowtype(), Thoopscope::dsline);

    QAbstractItemView* list = window->browser()->listView();
    list->setCurrentIndex(model->index(1 - roseRow, 0));
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("/second.dst")));
    list->setCurrentIndex(model->index(roseRow, 0));
    EXPECT_EQ(window->windowTitle(), kTitle + QStringLiteral(" - ") + rose);

    window->browser()->showReportView();
    QAbstractItemView* report = window->browser()->listView();
    EXPECT_GE(report->visualRect(model->index(0, 0)).height(), 100);

    window->browser()->findChild<QPushButton*>(QStringLiteral("closeBrowser"))->click();
    EXPECT_FALSE(window->browserShown());
}

TEST_F(WindowTest, ShortcutKeys)
{
    design(QStringLiteral("k1.dst"));
    design(QStringLiteral("k2.dst"));
    makeWindow();
    Thoopscope* view = window->view();
    KeySpy spy;
    view->installEventFilter(&spy);
    view->setFocus();

    // No design open: no key acts, and every key goes on to the control.
    QTest::keyClick(view, Qt::Key_T);
    QTest::keyClick(view, Qt::Key_P);
    EXPECT_EQ(view->dstshowtype(), Thoopscope::dsline);
    EXPECT_EQ(spy.keys.size(), 2);
    spy.keys.clear();

    window->openArgument(fsPath(designs.filePath(QStringLiteral("k1.dst"))));
    view->setFocus();
    const auto width = [&] { return window->designRect().width(); };

    QTest::keyClick(view, Qt::Key_T);
    EXPECT_EQ(view->dstshowtype(), Thoopscope::dsturetype);
    QTest::keyClick(view, Qt::Key_T);
    EXPECT_EQ(view->dstshowtype(), Thoopscope::dsline);

    double w = width();
    QTest::keyClick(view, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_NEAR(width(), w * 1.2, 0.5);
    w = width();
    QTest::keyClick(view, Qt::Key_Plus, Qt::ShiftModifier); // "+" of the main keyboard
    EXPECT_NEAR(width(), w * 1.2, 0.5);
    w = width();
    QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_NEAR(width(), w * 0.8, 0.5);
    w = width();
    QTest::keyClick(view, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_NEAR(width(), w * 0.8, 0.5);
    w = width();
    QTest::keyClick(view, Qt::Key_Z, Qt::ShiftModifier);
    EXPECT_NEAR(width(), w * 0.8, 0.5);
    w = width();
    QTest::keyClick(view, Qt::Key_B);
    EXPECT_NEAR(width(), w * 1.2, 0.5);
    w = width();
    QTest::keyClick(view, Qt::Key_Z); // Z without Shift: nothing
    EXPECT_NEAR(width(), w, 0.01);

    QTest::keyClick(view, Qt::Key_1, Qt::KeypadModifier); // keypad digits do nothing
    EXPECT_NEAR(width(), w, 0.01);
    QTest::keyClick(view, Qt::Key_1);
    const double actual = width();
    QTest::keyClick(view, Qt::Key_0, Qt::KeypadModifier);
    EXPECT_NEAR(width(), actual, 0.01);
    QTest::keyClick(view, Qt::Key_0);
    const bool fits = std::abs(width() - view->width()) < 1
        || std::abs(window->designRect().height() - view->height()) < 1;
    EXPECT_TRUE(fits);

    const bool beginEnd = view->showbeginend();
    QTest::keyClick(view, Qt::Key_2, Qt::KeypadModifier);
    EXPECT_EQ(view->showbeginend(), beginEnd);
    QTest::keyClick(view, Qt::Key_2);
    EXPECT_EQ(view->showbeginend(), !beginEnd);

    QTest::keyClick(view, Qt::Key_Right);
    const std::string second = window->current().dstname;
    QTest::keyClick(view, Qt::Key_Left);
    const std::string first = window->current().dstname;
    EXPECT_NE(first, second);

    QTest::keyClick(view, Qt::Key_Home);
    EXPECT_EQ(view->colorindex(), 0);
    QTest::keyClick(view, Qt::Key_PageDown);
    EXPECT_EQ(view->colorindex(), 1);
    QTest::keyClick(view, Qt::Key_End);
    EXPECT_EQ(view->colorindex(), 2);
    QTest::keyClick(view, Qt::Key_PageUp);
    EXPECT_EQ(view->colorindex(), 1);

    QTest::keyClick(view, Qt::Key_R); // R alone: nothing, and it reaches the control
    // P shows the print window, closed here again.
    QString printCaption;
    QTimer::singleShot(0, [&printCaption] {
        for (int i = 0; i < 200 && printCaption.isEmpty(); ++i) {
            if (auto* print = qobject_cast<PrintWindow*>(QApplication::activeModalWidget())) {
                printCaption = print->windowTitle();
                print->reject();
                return;
            }
            QTest::qWait(20);
        }
    });
    QTest::keyClick(view, Qt::Key_P);
    EXPECT_TRUE(printCaption.startsWith(QStringLiteral("Hoopscope v3.0--打印系统[")))
        << printCaption.toStdString();
    // Every key of the table was consumed; the others went on to the control.
    const QList<int> passed{Qt::Key_Z, Qt::Key_1, Qt::Key_0, Qt::Key_2, Qt::Key_R};
    EXPECT_EQ(spy.keys, passed);
}

TEST_F(WindowTest, ShiftedDigitKeysAsUsAndAzertyKeyboardsDeliverThem)
{
    makeWindow();
    window->openArgument(fsPath(design(QStringLiteral("d.dst"))));
    Thoopscope* view = window->view();
    const QRectF fitted = window->designRect();
    window->run(Command::ActualSize);
    const QRectF actual = window->designRect();
    window->run(Command::Fit);
    ASSERT_GT(std::abs(fitted.width() - actual.width()), 10);

    // What X11 delivers: the character the layout gives, and the key's XKB code.
    const auto press = [&](int key, Qt::KeyboardModifiers mods, quint32 scanCode, quint32 keysym,
                           const QString& text) {
        QKeyEvent event(QEvent::KeyPress, key, mods, scanCode, keysym,
            mods.testFlag(Qt::ShiftModifier) ? 1 : 0, text);
        QApplication::sendEvent(view, &event);
    };
    press(Qt::Key_Exclam, Qt::ShiftModifier, 10, 0x21, QStringLiteral("!")); // US Shift+1
    EXPECT_EQ(window->designRect(), actual);
    press(Qt::Key_Agrave, {}, 19, 0xE0, QStringLiteral("à")); // AZERTY, the 0 key alone
    EXPECT_EQ(window->designRect(), fitted);
    press(Qt::Key_1, Qt::ShiftModifier, 10, 0x31, QStringLiteral("1")); // AZERTY Shift+1
    EXPECT_EQ(window->designRect(), actual);
    press(Qt::Key_ParenRight, Qt::ShiftModifier, 19, 0x29, QStringLiteral(")")); // US Shift+0
    EXPECT_EQ(window->designRect(), fitted);
    const bool marks = view->showbeginend();
    press(Qt::Key_At, Qt::ShiftModifier, 11, 0x40, QStringLiteral("@")); // US Shift+2
    EXPECT_EQ(view->showbeginend(), !marks);
    press(Qt::Key_Eacute, {}, 11, 0xE9, QStringLiteral("é")); // AZERTY, the 2 key alone
    EXPECT_EQ(view->showbeginend(), marks);
}

TEST_F(WindowTest, OpenQuitAndFullScreenKeys)
{
    makeWindow();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Thoopscope* view = window->view();
    view->setFocus();

    // Ctrl+O works with no design open: the open command runs (its dialog is closed at once).
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialog->reject();
        }
    });
    QSignalSpy opened(window->commandBar()->action(Command::Open), &QAction::triggered);
    QTest::keyClick(view, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(opened.size(), 1);

    window->openArgument(fsPath(design(QStringLiteral("f.dst"))));
    view->setFocus();
    QTest::keyClick(view, Qt::Key_F11);
    EXPECT_TRUE(waitUntil([&] { return window->isFullScreen(); }));
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !window->isFullScreen(); }));
    // Out of full screen, Esc is the focused control's.
    KeySpy spy;
    view->installEventFilter(&spy);
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_EQ(spy.keys, QList<int>{Qt::Key_Escape});

    QTest::keyClick(view, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(waitUntil([&] { return !window->isVisible(); }));
}

TEST_F(WindowTest, ClosedInFullScreenTheNextStartComesBackAsBefore)
{
    makeWindow();
    window->resize(640, 480);
    ASSERT_TRUE(waitUntil([&] { return window->size() == QSize(640, 480); }));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->view()->setFocus();
    QTest::keyClick(window->view(), Qt::Key_F11);
    ASSERT_TRUE(waitUntil([&] { return window->isFullScreen(); }));
    window->close();

    window = std::make_unique<hoop::MainWindow>(paths(), defaultSettings());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_TRUE(waitUntil([&] { return window->size() == QSize(640, 480); }))
        << window->width() << " x " << window->height();
}

TEST_F(WindowTest, WheelZoomsOverTheDesignAsLastSeen)
{
    makeWindow();
    window->openArgument(fsPath(design(QStringLiteral("w.dst"))));
    Thoopscope* view = window->view();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Minus, Qt::KeypadModifier);
    QTest::keyClick(view, Qt::Key_Minus, Qt::KeypadModifier);
    // A notch beside the design refreshes the hit rectangle without zooming.
    wheel(view, QPointF(3, view->height() / 2.0), 120);
    const QRectF before = window->designRect();
    ASSERT_EQ(window->gunrect(), before);

    // Drag the design 200 pixels to the right.
    const QPoint from = before.center().toPoint();
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    QTest::mouseRelease(view, Qt::LeftButton, {}, from + QPoint(200, 0));
    const QRectF moved = window->designRect();
    ASSERT_NEAR(moved.left(), before.left() + 200, 0.5);
    EXPECT_EQ(window->gunrect(), before); // a drag does not refresh it

    // A notch over the design's new place, outside its old one: refreshes only.
    const QPointF newPlace(moved.right() - 5, moved.center().y());
    ASSERT_FALSE(before.contains(newPlace));
    wheel(view, newPlace, 120);
    EXPECT_DOUBLE_EQ(window->designRect().width(), moved.width());
    EXPECT_EQ(window->gunrect(), moved);
    // The next notch zooms in; a notch backwards zooms out.
    wheel(view, newPlace, 120);
    EXPECT_NEAR(window->designRect().width(), moved.width() * 1.2, 0.5);
    wheel(view, newPlace, -120);
    EXPECT_NEAR(window->designRect().width(), moved.width() * 1.2 * 0.8, 0.5);
}

TEST_F(WindowTest, ShowingAppliesConfigAndStopsAtABadValue)
{
    QFile config(configPath());
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("[general]\neditor=/opt/"
                 "editor\nbackcolor=0000FF\n[sequin]\nsequincolor=00FF00\nsize1=abc\nsize2=2\n");
    config.close();
    makeWindow();
    ASSERT_TRUE(waitUntil(
        [&] { return window->findChild<QMessageBox*>(QStringLiteral("configError")) != nullptr; }));
    auto* box = window->findChild<QMessageBox*>(QStringLiteral("configError"));
    EXPECT_TRUE(box->text().contains(QStringLiteral("abc")));
    EXPECT_TRUE(box->text().contains(QStringLiteral("size1")));
    box->accept();

    EXPECT_EQ(window->editorPath(), QStringLiteral("/opt/editor"));
    EXPECT_EQ(window->view()->backcolor(), 0x0000FFu);
    EXPECT_EQ(window->view()->sequincolor(), 0x00FF00u);
    EXPECT_FLOAT_EQ(window->view()->sequinsizeD(), 5.0f); // "abc" stopped here
    EXPECT_FLOAT_EQ(window->view()->sequinsizeX(), 1.5f);

    // What the user sees: the background in pure red.
    window->openArgument(fsPath(design(QStringLiteral("c.dst"))));
    const QImage picture = window->view()->grabFramebuffer();
    EXPECT_EQ(picture.pixelColor(2, picture.height() / 2), QColor(255, 0, 0));
}

TEST_F(WindowTest, SavesTheSimulationPicture)
{
    makeWindow();
    EXPECT_FALSE(window->commandBar()->action(Command::SavePicture)->isEnabled());
    window->openArgument(fsPath(design(QStringLiteral("sim.dst"), shamrockDst())));
    EXPECT_TRUE(window->commandBar()->action(Command::SavePicture)->isEnabled());
    const QString file = home.filePath(QStringLiteral("sim.jpg"));
    ASSERT_TRUE(window->saveSimulation(fsPath(file)));
    const QImage picture(file);
    ASSERT_FALSE(picture.isNull());
    EXPECT_GT(picture.width(), 1000);
    // The window draws on afterwards.
    EXPECT_FALSE(window->view()->grabFramebuffer().isNull());
}

TEST_F(WindowTest, PrintShowsTheSheetOfTheDesignInTheViewsColours)
{
    makeWindow();
    window->openArgument(fsPath(design(QStringLiteral("sheet.dst"), shamrockDst())));
    ASSERT_TRUE(window->commandBar()->action(Command::Print)->isEnabled());
    window->view()->setcolorlist(0, 0x2828C8); // as the colour panel gives it: 200, 40, 40
    QImage page;
    QString caption;
    QTimer::singleShot(0, [&] {
        for (int i = 0; i < 200; ++i) {
            if (auto* print = qobject_cast<PrintWindow*>(QApplication::activeModalWidget())) {
                caption = print->windowTitle();
                page = print->pageImage();
                print->reject();
                return;
            }
            QTest::qWait(20);
        }
    });
    window->run(Command::Print);
    EXPECT_EQ(caption,
        QStringLiteral("Hoopscope v3.0--打印系统[%1]")
            .arg(designs.filePath(QStringLiteral("sheet.dst"))));
    ASSERT_EQ(page.size(), QSize(595, 840));
    bool threadShown = false;
    for (int y = 81; y < 720 && !threadShown; ++y) {
        for (int x = 20; x < 575 && !threadShown; ++x) {
            threadShown = page.pixelColor(x, y) == QColor(200, 40, 40);
        }
    }
    EXPECT_TRUE(threadShown);
    // The window lets go of the page when it closes.
    ASSERT_NE(window->printWindow(), nullptr);
    EXPECT_TRUE(window->printWindow()->pageImage().isNull());

    // A design that does not open cannot be printed.
    window->openArgument(
        fsPath(writeFile(designs.path(), QStringLiteral("bad.dst"), QByteArray(40, 'x'))));
    EXPECT_FALSE(window->commandBar()->action(Command::Print)->isEnabled());
}

TEST_F(WindowTest, ScreenshotGoesToTheClipboard)
{
    makeWindow();
    window->openArgument(fsPath(design(QStringLiteral("s.dst"))));
    QApplication::clipboard()->clear();
    const QString message = closeNextMessageBox([&] { window->run(Command::Screenshot); });
    EXPECT_EQ(message, QStringLiteral("图像已经保存在剪贴板里了，找个地方粘贴一下就行"));
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), window->view()->size() * window->view()->devicePixelRatio());
}

TEST_F(WindowTest, StartsEditorAndFinderWithArgumentLists)
{
    // Stand-ins that write their arguments to a file, started directly (no shell parses them).
    const auto stub = [](const QString& path, const QString& out) {
        writeFile(QFileInfo(path).absolutePath(), QFileInfo(path).fileName(),
            QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n").arg(out).toUtf8());
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    const QString editorOut = home.filePath(QStringLiteral("editor.out"));
    const QString finderOut = home.filePath(QStringLiteral("finder.out"));
    const QString editor = home.filePath(QStringLiteral("editor"));
    stub(editor, editorOut);
    stub(programs.filePath(QStringLiteral("hoopfind")), finderOut);
    QFile config(configPath());
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("[general]\neditor=" + editor.toUtf8() + "\n");
    config.close();

    makeWindow();
    const QString dst = design(QStringLiteral("both; $(touch x).dst"));
    const QString emb = design(QStringLiteral("both; $(touch x).EMB"));
    window->openArgument(fsPath(dst));
    window->run(Command::EditDesign);
    EXPECT_TRUE(waitUntil([&] { return readAll(editorOut) == emb.toUtf8() + "\n"; }))
        << readAll(editorOut).constData();

    for (QPushButton* b : window->browser()->findChildren<QPushButton*>()) {
        if (b->text() == QStringLiteral("版带查找")) {
            b->click();
        }
    }
    EXPECT_TRUE(waitUntil(
        [&] { return readAll(finderOut) == "{3F2B8C1D-7A4E-4B6F-9C2D-5E8A1B3C7D90}\n"; }));
    EXPECT_FALSE(QFileInfo::exists(designs.filePath(QStringLiteral("x"))));
}

TEST_F(WindowTest, MissingEditorIsReported)
{
    makeWindow();
    window->openArgument(fsPath(design(QStringLiteral("m.dst"))));
    const QString message = closeNextMessageBox([&] { window->run(Command::EditDesign); });
    EXPECT_EQ(message, QStringLiteral("未找到编辑软件，请先设置"));
}

TEST_F(WindowTest, LocateAndHomePageGoToTheDesktop)
{
    if (QDBusConnection::sessionBus().isConnected()) {
        GTEST_SKIP() << "a desktop session bus would show the file in a real file manager";
    }
    const TestDesktop desktop({.browser = true});
    ASSERT_TRUE(desktop.ok()) << desktop.problem();
    UrlSink sink;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &sink, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &sink, "open");
    makeWindow();
    const QString file = design(QStringLiteral("l.dst"));
    window->openArgument(fsPath(file));
    emit window->browser()->locateRequested(); // "定位文件"
    window->run(Command::HomePage);
    EXPECT_TRUE(waitUntil([&] { return sink.urls.size() == 2; }));
    EXPECT_TRUE(sink.urls.contains(QUrl(QStringLiteral("https://hoopscope.org/"))));
    EXPECT_TRUE(sink.urls.contains(QUrl::fromLocalFile(designs.path())));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

TEST_F(WindowTest, OpeningInAnotherProgramSaysWhenItFails)
{
    if (QDBusConnection::sessionBus().isConnected()) {
        GTEST_SKIP() << "a desktop session bus would show the file in a real file manager";
    }
    // No program on the path: the desktop has nothing to open a folder or a web page with.
    QTemporaryDir emptyPath;
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(emptyPath.path()));
    makeWindow();
    window->openArgument(fsPath(design(QStringLiteral("l.dst"))));
    const QString located = closeNextMessageBox([&] { emit window->browser()->locateRequested(); });
    const QString homePage = closeNextMessageBox([&] { window->run(Command::HomePage); });
    qputenv("PATH", path);
    EXPECT_TRUE(located.contains(designs.filePath(QStringLiteral("l.dst"))))
        << located.toStdString();
    EXPECT_TRUE(homePage.contains(QStringLiteral("https://hoopscope.org/")))
        << homePage.toStdString();
}

TEST_F(WindowTest, DesignsNamedInGbkOpenFromEveryWayInAndShowDecoded)
{
    // A folder and two designs named in GBK ("设计", "刺绣", "花"): not UTF-8, so a trip
    // through Qt's text would lose them.
    const std::string folder = fsPath(designs.path()) + "/\xC9\xE8\xBC\xC6";
    std::filesystem::create_directory(folder);
    const RemovedAtEnd removed{folder};
    const std::string embroidery = folder + "/\xB4\xCC\xD0\xE5.dst";
    const std::string flower = folder + "/\xBB\xA8.DST";
    std::filesystem::copy_file(fsPath(starDst()), embroidery);
    std::filesystem::copy_file(fsPath(shamrockDst()), flower);
    const QString shownFolder = designs.path() + QStringLiteral("/设计/");
    makeWindow();

    window->openArgument(embroidery);
    ASSERT_TRUE(window->view()->isloaded()) << window->problemText().toStdString();
    EXPECT_EQ(window->windowTitle(),
        kTitle + QStringLiteral(" - ") + shownFolder + QStringLiteral("刺绣.dst"));
    EXPECT_EQ(window->current().file(), embroidery);
    EXPECT_EQ(window->view()->dstfile().dstfilename(), "刺绣"); // the info text's name
    EXPECT_TRUE(window->browser()->summaryText().startsWith(QStringLiteral("刺绣\n2564\n")));
    EXPECT_EQ(window->listing()->folder().count(), 2);

    // Next or previous (whichever way the directory lists them) reaches the other one.
    const bool flowerFirst = window->listing()->folder().names().front() == "\xBB\xA8";
    window->run(flowerFirst ? Command::PreviousDesign : Command::NextDesign);
    EXPECT_EQ(window->windowTitle(),
        kTitle + QStringLiteral(" - ") + shownFolder + QStringLiteral("花.DST"));
    EXPECT_EQ(window->current().file(), flower);

    // Handed over by a second start, and dropped from a file manager (which percent-encodes
    // the bytes).
    EXPECT_EQ(window->handOff(embroidery), HandOffReply::Opened);
    EXPECT_EQ(window->current().file(), embroidery);
    QMimeData data;
    data.setUrls({QUrl::fromEncoded(QByteArray::fromStdString(fileUri(flower)))});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    QDropEvent dropped(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &dropped);
    EXPECT_EQ(window->current().file(), flower);
    EXPECT_TRUE(window->view()->isloaded());

    // A GBK name that does not exist is said decoded.
    window->openArgument(folder + "/\xC4\xE3.dst"); // "你"
    const QString said = window->statusBar()->currentMessage();
    EXPECT_TRUE(said.contains(shownFolder + QStringLiteral("你.dst"))) << said.toStdString();
}

TEST_F(WindowTest, OpensEveryFormatAndStepsThroughAMixedFolder)
{
    // Two designs of one name in two formats, a DST file, a damaged EXP file and a file that
    // is no design.
    const QString pes = design(QStringLiteral("tulip.pes"), formatDesign("design1_0.pes"));
    const QString jef = design(QStringLiteral("tulip.JEF"), formatDesign("design1_0.jef"));
    design(QStringLiteral("rose.dst"));
    writeFile(designs.path(), QStringLiteral("bad.exp"), QByteArray(1, '\x01'));
    writeFile(designs.path(), QStringLiteral("notes.txt"), QByteArray("notes"));
    makeWindow();

    // Each opens in the colours its file names, its caption with the extension.
    struct Case
    {
        QString path;
        std::uint32_t firstColour; // red in the low byte
    };
    for (const Case& c : {Case{pes, 0x913D0Bu}, Case{jef, 0x916A38u}}) {
        SCOPED_TRACE(c.path.toStdString());
        window->openArgument(fsPath(c.path));
        ASSERT_TRUE(window->view()->isloaded());
        EXPECT_EQ(window->windowTitle(), kTitle + QStringLiteral(" - ") + c.path);
        // Four threads, one of whose sections sews nothing: three colours.
        EXPECT_EQ(window->view()->colorlist().size(), 3u);
        EXPECT_EQ(window->view()->colorlist().front(), c.firstColour);
        EXPECT_TRUE(window->browser()->summaryText().startsWith(QStringLiteral("tulip\n")));
        EXPECT_TRUE(window->commandBar()->action(Command::SavePicture)->isEnabled());
    }
    // A colour file beside the designs still gives their colours.
    writeFile(designs.path(), QStringLiteral("tulip.hsq"),
        hsqBytes({0x0000FF, 0x00FF00, 0xFF0000, 0x000000}));
    window->openArgument(fsPath(pes));
    EXPECT_EQ(window->view()->colorlist().front(), 0x0000FFu);
    EXPECT_EQ(window->view()->colorlist().at(2), 0xFF0000u);
    // Print, playback and the picture take the file shown, not a DST of its name.
    EXPECT_EQ(window->current().file(), fsPath(pes));
    const QString picture = home.filePath(QStringLiteral("tulip.jpg"));
    ASSERT_TRUE(window->saveSimulation(fsPath(picture)));
    EXPECT_FALSE(QImage(picture).isNull());

    // Stepping from the first entry to the last visits every design once, in the folder's
    // order, passing over the damaged one.
    const DesignFolder& folder = window->listing()->folder();
    const QStringList files = texts(folder.fileNames());
    ASSERT_EQ(files.size(), 4) << files.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(files.contains(QStringLiteral("notes.txt")));
    window->openArgument(fsPath(designs.filePath(files.front())));
    QStringList shown;
    QStringList said;
    for (int i = 0; i < 5; ++i) {
        if (window->view()->isloaded()) {
            const QString title = window->windowTitle();
            const QString name = title.mid(title.lastIndexOf(QLatin1Char('/')) + 1);
            if (shown.isEmpty() || shown.back() != name) {
                shown << name;
            }
        }
        said << window->statusBar()->currentMessage();
        window->run(Command::NextDesign);
    }
    QStringList expected = files;
    expected.removeAll(QStringLiteral("bad.exp"));
    EXPECT_EQ(shown, expected);
    if (files.indexOf(QStringLiteral("bad.exp")) > 0
        && files.indexOf(QStringLiteral("bad.exp")) < files.size() - 1) {
        EXPECT_TRUE(said.join(QLatin1Char(' ')).contains(QStringLiteral("bad.exp")))
            << said.join(QLatin1Char('|')).toStdString();
    }
    // And back from the last one.
    window->run(Command::PreviousDesign);
    EXPECT_TRUE(window->windowTitle().endsWith(QLatin1Char('/') + expected.at(expected.size() - 2)))
        << window->windowTitle().toStdString();

    // Dropping a PES file opens it; the open dialog offers every format, all of them first.
    drop(window.get(), {pes});
    EXPECT_EQ(window->windowTitle(), kTitle + QStringLiteral(" - ") + pes);
    const QStringList filters = MainWindow::designFileFilters();
    ASSERT_GT(filters.size(), 40);
    EXPECT_TRUE(filters.front().startsWith(QStringLiteral("All embroidery designs (")));
    for (const char* pattern : {"*.dst", "*.PES", "*.jef", "*.vp3"}) {
        EXPECT_TRUE(filters.front().contains(QLatin1String(pattern))) << pattern;
    }
    EXPECT_TRUE(filters.contains(QStringLiteral("Brother PES (*.pes *.PES)")))
        << filters.join(QLatin1Char('\n')).toStdString();
}

// The About window's home page goes to the browser only when the desktop has one: the desktop's
// opener would start and report success with none, and the click would do nothing visible.
TEST(OpenWebPage, OnlyWhenTheDesktopHasABrowser)
{
    UrlSink sink;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &sink, "open");
    {
        const TestDesktop none;
        ASSERT_TRUE(none.ok()) << none.problem();
        EXPECT_FALSE(openWebPage(QStringLiteral("https://example.org/")));
        EXPECT_TRUE(sink.urls.isEmpty());
    }
    {
        const TestDesktop withBrowser({.browser = true});
        ASSERT_TRUE(withBrowser.ok()) << withBrowser.problem();
        EXPECT_TRUE(openWebPage(QStringLiteral("https://example.org/")));
        EXPECT_EQ(sink.urls, QList<QUrl>{QUrl(QStringLiteral("https://example.org/"))});
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

#include "MainWindowTest.moc"
