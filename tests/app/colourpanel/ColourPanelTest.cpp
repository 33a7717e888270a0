// The colour panel in the main window with a design open: charts, search, matching, assigning
// threads (the view redraws in them), the colour-sequence file and Embird import, the keys
// typed into its fields, and the background swatch.
#include "app/WindowFixture.h"

#include "app/colourpanel/CaptionSwatch.h"
#include "app/colourpanel/ChartBox.h"
#include "app/colourpanel/ColourPanel.h"
#include "app/colourpanel/ThreadGrid.h"
#include "app/picker/ScreenColourPicker.h"
#include "model/Tembs.h"
#include "support/FullDisk.h"
#include "view/Thoopscope.h"

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>

using namespace hoop;
using namespace hooptest;

namespace {

constexpr std::uint32_t rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b)
{
    return r | g << 8 | b << 16;
}

// Runs `action`; each modal window it opens in turn is handed to the next of `respond` (each
// must close its window). A modal window beyond those is closed, so a test fails instead of
// hanging. Returns how many modal windows were shown. The answers come from a timer that
// returns at once, so each modal window's own event loop can end as soon as it is answered.
int withModals(
    const std::vector<std::function<void(QWidget*)>>& respond, const std::function<void()>& action)
{
    int shown = 0;
    QPointer<QWidget> last;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || modal == last.data()) {
            return;
        }
        last = modal;
        const auto next = static_cast<std::size_t>(shown++);
        if (next < respond.size()) {
            respond[next](modal);
        } else {
            modal->close();
        }
    });
    poll.start();
    action();
    poll.stop();
    return shown;
}

// A double click on the cell at `row`, `column` as a user makes it: a click, then the second.
void doubleClickCell(QAbstractItemView* table, int row, int column)
{
    const QPoint at = table->visualRect(table->model()->index(row, column)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
}

// The texts of the message boxes `action` shows, answered in turn with `buttons`.
QStringList answerMessageBoxes(
    const std::vector<QMessageBox::StandardButton>& buttons, const std::function<void()>& action)
{
    auto texts = std::make_shared<QStringList>();
    std::vector<std::function<void(QWidget*)>> respond;
    for (QMessageBox::StandardButton button : buttons) {
        respond.push_back([texts, button](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box == nullptr) {
                w->close();
                return;
            }
            *texts << box->text();
            if (box->button(button) != nullptr) {
                box->button(button)->click();
            } else {
                box->accept();
            }
        });
    }
    withModals(respond, action);
    return *texts;
}

int pixelsOf(const QImage& picture, std::uint32_t stored)
{
    const QRgb wanted = qRgb(static_cast<int>(stored & 0xFF),
        static_cast<int>((stored >> 8) & 0xFF), static_cast<int>((stored >> 16) & 0xFF));
    int n = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            n += (picture.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF) ? 1 : 0;
        }
    }
    return n;
}

class ColourPanelTest : public WindowTest
{
protected:
    // A chart of the user's own, beside config.ini.
    void writeChart(const QString& name, const QByteArray& text)
    {
        QDir(home.path()).mkpath(QStringLiteral("threadcharts"));
        writeFile(
            home.filePath(QStringLiteral("threadcharts")), name + QStringLiteral(".tch"), text);
    }

    // The window with Star.DST (two colours) open as `name` and the colour panel shown.
    void openWithPanel(const QString& name = QStringLiteral("star.dst"))
    {
        makeWindow();
        dst = design(name);
        window->openArgument(fsPath(dst));
        ASSERT_TRUE(window->view()->isloaded());
        window->run(Command::ColourPanel);
        panel = window->colourPanel();
        ASSERT_TRUE(waitUntil([&] { return panel->isVisible(); }));
        ASSERT_TRUE(waitUntil([&] { return !panel->chartBox()->loading(); }, 60000));
    }

    QStringList listedCodes() const
    {
        QStringList codes;
        const QAbstractItemModel* rows = panel->chartBox()->list()->model();
        for (int r = 0; r < rows->rowCount(); ++r) {
            codes << rows->index(r, 1).data().toString();
        }
        return codes;
    }

    QString dst;
    ColourPanel* panel = nullptr;
};

const QByteArray kChart
    = "1801,Red,,,255,0,0\r\nS1802,Green,,,0,255,0\r\n2180,Grey,,,100,100,100\r\n"
      "S1900,Near grey,,,110,100,100\r\n";

} // namespace

TEST_F(ColourPanelTest, ChartIsListedSearchedAndMatched)
{
    writeChart(QStringLiteral("Mine"), kChart);
    openWithPanel();
    ChartBox* chart = panel->chartBox();
    // The user's chart first, then the charts the program ships (none in this program folder).
    ASSERT_GE(chart->chooser()->count(), 1);
    EXPECT_EQ(chart->chooser()->itemText(0), QStringLiteral("Mine"));
    EXPECT_EQ(listedCodes(), (QStringList{"1801", "S1802", "2180", "S1900"}));
    // Each code with its thread's name beside it.
    const QAbstractItemModel* rows = panel->chartBox()->list()->model();
    EXPECT_EQ(rows->index(3, 2).data().toString(), QStringLiteral("Near grey"));
    EXPECT_EQ(rows->headerData(2, Qt::Horizontal).toString(), QStringLiteral("名称"));

    QTest::keyClicks(chart->searchBox(), QStringLiteral("18"));
    EXPECT_EQ(listedCodes(), (QStringList{"1801", "S1802"}));
    chart->searchBox()->clear();
    EXPECT_EQ(listedCodes().size(), 4);

    // Matching grey: 2180 (exact) and S1900 (10 away, spread 10) both score 004.
    panel->targetSwatch()->setColor(rgb(100, 100, 100));
    QTest::mouseClick(
        panel->findChild<QPushButton*>(QStringLiteral("matchButton")), Qt::LeftButton);
    EXPECT_EQ(listedCodes(), (QStringList{"2180", "S1900", "1801", "S1802"}));
    EXPECT_EQ(panel->matchSwatch()->color(), rgb(100, 100, 100));

    // Selecting a row shows its colour in the match swatch.
    chart->list()->setCurrentIndex(chart->list()->model()->index(2, 1));
    EXPECT_EQ(panel->matchSwatch()->color(), rgb(255, 0, 0));
}

TEST_F(ColourPanelTest, ABadChartSaysWhereAndKeepsTheChartShown)
{
    writeChart(QStringLiteral("A good"), kChart);
    writeChart(QStringLiteral("B bad"), "1,,,,1,2,3\n2,,,,red,0,0\n");
    openWithPanel();
    ChartBox* chart = panel->chartBox();
    ASSERT_EQ(chart->chartName(), QStringLiteral("A good"));
    const QStringList texts = answerMessageBoxes({QMessageBox::Ok}, [&] {
        chart->chooser()->setCurrentIndex(1);
        waitUntil([&] { return !chart->loading(); }, 60000);
    });
    ASSERT_EQ(texts.size(), 1);
    const QString said = texts[0];
    EXPECT_TRUE(said.contains(QStringLiteral("B bad.tch"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("line 2"))) << said.toStdString();
    EXPECT_EQ(chart->chartName(), QStringLiteral("A good"));
    EXPECT_EQ(chart->chooser()->currentText(), QStringLiteral("A good"));
    EXPECT_EQ(listedCodes().size(), 4);
}

// A file of random bytes named .tch is read off the window's thread (the window goes on while
// it is read) and refused with the line at fault; the chart shown stays.
TEST_F(ColourPanelTest, BinaryDataNamedAsAChartIsReadAsideAndRefused)
{
    writeChart(QStringLiteral("A good"), kChart);
    QByteArray noise(256 * 1024, '\0');
    std::uint32_t state = 12345;
    for (char& c : noise) {
        state = state * 1664525u + 1013904223u;
        c = static_cast<char>(state >> 24);
    }
    writeChart(QStringLiteral("B noise"), noise);
    openWithPanel();
    ChartBox* chart = panel->chartBox();
    ASSERT_EQ(chart->chartName(), QStringLiteral("A good"));
    bool readAside = false;
    const QStringList texts = answerMessageBoxes({QMessageBox::Ok}, [&] {
        chart->chooser()->setCurrentIndex(1);
        readAside = chart->loading(); // not read yet: the window's thread went on
        EXPECT_EQ(listedCodes().size(), 4);
        // Generous: the reading thread gets little of a machine busy with other work.
        waitUntil([&] { return !chart->loading(); }, 60000);
    });
    EXPECT_TRUE(readAside);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].contains(QStringLiteral("B noise.tch"))) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains(QRegularExpression(QStringLiteral("line [0-9]+: "))))
        << texts[0].toStdString();
    EXPECT_EQ(chart->chartName(), QStringLiteral("A good"));
    EXPECT_EQ(listedCodes().size(), 4);
}

TEST_F(ColourPanelTest, AssigningAPaletteThreadRecoloursTheView)
{
    writeChart(QStringLiteral("Mine"), kChart);
    openWithPanel();
    window->run(Command::Fit);
    ThreadGrid* palette = panel->palette();
    ThreadGrid* sequence = panel->sequence();
    // Star.DST's two colours fill the sequence and the first two palette entries.
    ASSERT_EQ(sequence->model()->rowCount(), 2);
    ASSERT_EQ(palette->model()->rowCount(), 25);
    EXPECT_EQ(palette->threadAt(0).color, sequence->threadAt(0).color);
    EXPECT_EQ(palette->threadAt(24).color, 0xFFFFFFu);

    // Chart thread 1801 (red) into palette entry 5, then onto colour section 2.
    palette->selectRow(4);
    doubleClickCell(panel->chartBox()->list(), 0, 1);
    EXPECT_EQ(palette->threadAt(4), (ThreadRow{rgb(255, 0, 0), "1801"}));
    // The grid shows it: the code beside a red swatch that says its colour as a hint.
    const QAbstractItemModel* cells = palette->model();
    EXPECT_EQ(cells->data(cells->index(4, 1)).toString(), QStringLiteral("1801"));
    EXPECT_EQ(cells->data(cells->index(4, 0), Qt::ToolTipRole).toString(),
        QStringLiteral("255 (red 255, green 0, blue 0)"));
    const QRect swatch = palette->visualRect(cells->index(4, 0));
    EXPECT_GT(pixelsOf(palette->viewport()->grab(swatch).toImage(), rgb(255, 0, 0)),
        swatch.width() * swatch.height() / 3);
    EXPECT_EQ(pixelsOf(window->view()->grabFramebuffer(), rgb(255, 0, 0)), 0);

    sequence->selectRow(1);
    palette->selectRow(4);
    doubleClickCell(palette, 4, 1);
    EXPECT_EQ(sequence->threadAt(1), (ThreadRow{rgb(255, 0, 0), "1801"}));
    EXPECT_EQ(window->view()->readcolorlist(1), rgb(255, 0, 0));
    EXPECT_GT(pixelsOf(window->view()->grabFramebuffer(), rgb(255, 0, 0)), 50);

    // Reopening the panel shows what the view shows.
    window->run(Command::ColourPanel);
    EXPECT_EQ(panel->sequence()->threadAt(1), (ThreadRow{rgb(255, 0, 0), "1801"}));

    // The colour-stepping commands select the section they step to.
    window->run(Command::FirstColour);
    EXPECT_EQ(sequence->selectedRow(), 0);
    window->run(Command::LastColour);
    EXPECT_EQ(sequence->selectedRow(), 1);
}

TEST_F(ColourPanelTest, TypingIntoThePanelDoesNotRunShortcuts)
{
    writeChart(QStringLiteral("Mine"), kChart);
    openWithPanel();
    Thoopscope* view = window->view();
    window->run(Command::Fit);
    const float scale = view->dstfile().scale();
    ASSERT_NE(scale, 1.0f);
    const auto drawing = view->dstshowtype();
    window->activateWindow();

    // The search box: "1801" searches; T, M, B, P and the digits do nothing else.
    QLineEdit* search = panel->chartBox()->searchBox();
    search->setFocus();
    ASSERT_TRUE(waitUntil([&] { return search->hasFocus(); }));
    QTest::keyClicks(search, QStringLiteral("1801"));
    EXPECT_EQ(search->text(), QStringLiteral("1801"));
    EXPECT_EQ(listedCodes(), QStringList{"1801"});
    QTest::keyClicks(search, QStringLiteral("TMBP20"));
    EXPECT_EQ(search->text(), QStringLiteral("1801TMBP20"));
    EXPECT_EQ(view->dstfile().scale(), scale);
    EXPECT_EQ(view->dstshowtype(), drawing);
    EXPECT_FALSE(view->showbeginend());

    // A key the field does not use still acts: Page Up steps the colour back.
    const int colour = view->colorindex();
    QTest::keyClick(search, Qt::Key_PageUp);
    EXPECT_EQ(view->colorindex(), colour - 1);

    // A palette name typed in place (the grid starts editing on the first key).
    ThreadGrid* palette = panel->palette();
    // Focus moves when the window system says the window is active: wait for each move.
    palette->setFocus();
    ASSERT_TRUE(waitUntil([&] { return palette->hasFocus(); }));
    palette->selectRow(3);
    QTest::keyClick(palette, Qt::Key_1);
    QWidget* editor = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        editor = QApplication::focusWidget();
        return editor != nullptr && editor != palette && palette->isAncestorOf(editor);
    }));
    QTest::keyClicks(editor, QStringLiteral("T0B"));
    QTest::keyClick(editor, Qt::Key_Return); // committed from the event loop
    EXPECT_TRUE(waitUntil([&] { return palette->threadAt(3).name == "1T0B"; }))
        << palette->threadAt(3).name;
    EXPECT_EQ(view->dstfile().scale(), scale);
    EXPECT_EQ(view->dstshowtype(), drawing);

    // A name typed into a colour section names the design's thread too.
    ThreadGrid* sequence = panel->sequence();
    sequence->setFocus();
    ASSERT_TRUE(waitUntil([&] { return sequence->hasFocus(); }));
    sequence->selectRow(1);
    QTest::keyClick(sequence, Qt::Key_2);
    editor = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        editor = QApplication::focusWidget();
        return editor != nullptr && editor != sequence && sequence->isAncestorOf(editor);
    }));
    QTest::keyClicks(editor, QStringLiteral("M"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(waitUntil(
        [&] { return sequenceRowsOf(view->dstfile(), view->colorlist()).at(1).name == "2M"; }));
    EXPECT_EQ(
        sequence->model()->data(sequence->model()->index(1, 1)).toString(), QStringLiteral("2M"));
    EXPECT_EQ(view->dstfile().scale(), scale);

    // On the view the same keys are shortcuts.
    view->setFocus();
    ASSERT_TRUE(waitUntil([&] { return view->hasFocus(); }));
    QTest::keyClick(view, Qt::Key_1);
    EXPECT_FLOAT_EQ(view->dstfile().scale(), 1.0f);
}

TEST_F(ColourPanelTest, SavedSequenceReadsBackWhenTheDesignOpensAgain)
{
    openWithPanel();
    ThreadGrid* sequence = panel->sequence();
    sequence->selectRow(0);
    panel->palette()->setThreadAt(2, {rgb(1, 2, 3), "金色线 Gold thread with a long name"});
    panel->palette()->selectRow(2);
    doubleClickCell(panel->palette(), 2, 1);
    ASSERT_EQ(window->view()->readcolorlist(0), rgb(1, 2, 3));

    const QString hsq = designs.filePath(QStringLiteral("star.hsq"));
    EXPECT_EQ(answerMessageBoxes({QMessageBox::Ok}, [&] { panel->saveSequence(); }),
        QStringList{QStringLiteral("色序文件已经保存在DST文档同一文件夹下，重新载入DST档便可")});
    ASSERT_TRUE(QFileInfo::exists(hsq));

    // Read back by the viewer's own reader: colours, the name cut to 30 GBK bytes, the chart.
    window->openArgument(fsPath(dst));
    EXPECT_EQ(window->view()->readcolorlist(0), rgb(1, 2, 3));
    EXPECT_EQ(sequence->threadAt(0).name, "金色线 Gold thread with a long");
    EXPECT_EQ(window->view()->dstfile().colorcard(), "Default"); // no chart to choose from

    // Saving again asks first; No keeps the file, Yes replaces it.
    const QByteArray before = readAll(hsq);
    window->view()->setthread(1, rgb(9, 9, 9), "x");
    EXPECT_EQ(answerMessageBoxes({QMessageBox::No}, [&] { panel->saveSequence(); }),
        QStringList{QStringLiteral("文件对应的色序文件已存在，是否替换？")});
    EXPECT_EQ(readAll(hsq), before);
    EXPECT_EQ(
        answerMessageBoxes({QMessageBox::Yes, QMessageBox::Ok}, [&] { panel->saveSequence(); })
            .size(),
        2);
    EXPECT_NE(readAll(hsq), before);
}

TEST_F(ColourPanelTest, AFailedSaveKeepsTheOldFileAndSaysWhy)
{
    ASSERT_TRUE(hoop::test::FullDisk::shimLoaded()) << "run through ctest";
    openWithPanel();
    const QString hsq = writeFile(designs.path(), QStringLiteral("star.hsq"), hsqBytes({7, 8}));
    QString said;
    {
        hoop::test::FullDisk full(designs.path().toStdString());
        const QStringList texts = answerMessageBoxes(
            {QMessageBox::Yes, QMessageBox::Ok}, [&] { panel->saveSequence(); });
        ASSERT_EQ(texts.size(), 2);
        said = texts[1];
    }
    EXPECT_TRUE(said.contains(QStringLiteral("No space left on device"))) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("色序文件已经保存"))) << said.toStdString();
    EXPECT_EQ(readAll(hsq), hsqBytes({7, 8}));
    EXPECT_EQ(QDir(designs.path()).entryList(QDir::Files).size(), 2); // no temporary file left
}

TEST_F(ColourPanelTest, CommandsWaitForADesignAndFollowTheOneShown)
{
    makeWindow();
    window->run(Command::ColourPanel);
    panel = window->colourPanel();
    EXPECT_FALSE(panel->saveAction()->isEnabled());
    EXPECT_FALSE(panel->importAction()->isEnabled());
    EXPECT_EQ(panel->sequence()->model()->rowCount(), 0);

    dst = design(QStringLiteral("star.dst"));
    window->openArgument(fsPath(dst));
    EXPECT_TRUE(panel->saveAction()->isEnabled());
    EXPECT_EQ(panel->sequence()->model()->rowCount(), 2);

    // A design that fails to open leaves nothing shown, so nothing to save or import into.
    window->openArgument(
        fsPath(writeFile(designs.path(), QStringLiteral("broken.dst"), "not a design")));
    EXPECT_FALSE(window->view()->isloaded());
    EXPECT_FALSE(panel->saveAction()->isEnabled());
    EXPECT_FALSE(panel->importAction()->isEnabled());
    EXPECT_EQ(panel->sequence()->model()->rowCount(), 0);
    panel->saveSequence();
    EXPECT_FALSE(QFileInfo::exists(designs.filePath(QStringLiteral("broken.hsq"))));
    EXPECT_FALSE(QFileInfo::exists(designs.filePath(QStringLiteral("star.hsq"))));
}

TEST_F(ColourPanelTest, SavingReplacesTheColourFileTheDesignHas)
{
    openWithPanel(QStringLiteral("Rose.DST"));
    writeFile(designs.path(), QStringLiteral("Rose.HSQ"), hsqBytes({7, 8}));
    EXPECT_EQ(
        answerMessageBoxes({QMessageBox::Yes, QMessageBox::Ok}, [&] { panel->saveSequence(); })
            .size(),
        2);
    EXPECT_EQ(QDir(designs.path()).entryList(QDir::Files), (QStringList{"Rose.DST", "Rose.HSQ"}));
    EXPECT_NE(readAll(designs.filePath(QStringLiteral("Rose.HSQ"))), hsqBytes({7, 8}));
}

TEST_F(ColourPanelTest, EmbirdColoursApplyWhollyOrNotAtAll)
{
    openWithPanel();
    Thoopscope* view = window->view();
    const std::vector<std::uint32_t> before = view->colorlist();

    // One colour where the design has two: nothing changes, and the user is told.
    const QString shortFile
        = writeFile(designs.path(), QStringLiteral("short.edr"), QByteArray("\x10\x20\x30\x00", 4));
    const QStringList said = answerMessageBoxes(
        {QMessageBox::Ok}, [&] { EXPECT_FALSE(panel->importEdrFile(shortFile)); });
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains(QStringLiteral("short.edr"))) << said[0].toStdString();
    EXPECT_EQ(view->colorlist(), before);

    // Two colours: both applied, names cleared, the palette rebuilt from them.
    const QString good = writeFile(
        designs.path(), QStringLiteral("good.edr"), QByteArray("\xFF\x00\x00\x00\x00\x00\xFF", 7));
    ASSERT_TRUE(panel->importEdrFile(good));
    EXPECT_EQ(view->colorlist(), (std::vector<std::uint32_t>{rgb(255, 0, 0), rgb(0, 0, 255)}));
    EXPECT_EQ(panel->sequence()->threadAt(1), (ThreadRow{rgb(0, 0, 255), ""}));
    EXPECT_EQ(panel->palette()->threadAt(0).color, rgb(255, 0, 0));
    EXPECT_EQ(panel->palette()->threadAt(1).color, rgb(0, 0, 255));
    EXPECT_EQ(panel->palette()->threadAt(2).color, 0xFFFFFFu);
    window->run(Command::Fit);
    const QImage picture = view->grabFramebuffer();
    EXPECT_GT(pixelsOf(picture, rgb(255, 0, 0)), 50);
    EXPECT_GT(pixelsOf(picture, rgb(0, 0, 255)), 50);
    EXPECT_FALSE(QFileInfo::exists(designs.filePath(QStringLiteral("star.hsq")))); // nothing saved
}

TEST_F(ColourPanelTest, BackgroundSwatchSetsTheViewBackground)
{
    openWithPanel();
    const int opened = withModals({[](QWidget* w) {
        auto* dialog = qobject_cast<QColorDialog*>(w);
        if (dialog == nullptr) {
            w->close();
            return;
        }
        dialog->setCurrentColor(QColor(20, 40, 200));
        dialog->accept();
    }},
        [&] { emit panel->backgroundSwatch()->activated(); });
    ASSERT_EQ(opened, 1);
    EXPECT_EQ(panel->backgroundSwatch()->color(), rgb(20, 40, 200));
    EXPECT_EQ(window->view()->backcolor(), rgb(20, 40, 200));
    EXPECT_GT(pixelsOf(window->view()->grabFramebuffer(), rgb(20, 40, 200)), 1000);
}

TEST_F(ColourPanelTest, PickingTakesTheColourUnderThePointer)
{
    openWithPanel();
    // Something of a known colour on the screen, away from the main window.
    QWidget patch;
    patch.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
    patch.setAutoFillBackground(true);
    QPalette colours = patch.palette();
    colours.setColor(QPalette::Window, QColor(10, 200, 30));
    patch.setPalette(colours);
    patch.setGeometry(1100, 700, 120, 120);
    patch.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&patch));

    ScreenColourPicker* picker = panel->picker();
    struct
    {
        bool hide;
        bool pick;
    } cases[] = {{false, true}, {true, true}, {true, false}};
    for (const auto& c : cases) {
        panel->targetSwatch()->setColor(0xC0C0C0);
        picker->start(c.hide, 100);
        ASSERT_TRUE(waitUntil([&] {
            return picker->pickingWindow() != nullptr && picker->pickingWindow()->isVisible();
        }));
        QWidget* picking = picker->pickingWindow();
        if (c.hide) {
            EXPECT_FALSE(window->isVisible());
        }
        const QPoint at = picking->mapFromGlobal(patch.mapToGlobal(QPoint(60, 60)));
        QTest::mouseMove(picking, at);
        if (c.pick) {
            QTest::mouseClick(picking, Qt::LeftButton, {}, at);
        } else {
            QTest::keyClick(picking, Qt::Key_Escape);
        }
        EXPECT_TRUE(waitUntil([&] { return !picker->busy(); }));
        EXPECT_EQ(panel->targetSwatch()->color(), c.pick ? rgb(10, 200, 30) : 0xC0C0C0u);
        EXPECT_TRUE(window->isVisible()) << "shown again after picking";
    }
}
