// The settings dialog, the About window and the fabric chooser as a user meets them: what they
// show, what their buttons write to config.ini and what they say when something is wrong.
#include "settings/ui/AboutWindow.h"
#include "settings/ui/FabricChooser.h"
#include "settings/ui/FabricImages.h"
#include "settings/ui/FabricPreview.h"
#include "settings/ui/SettingsDialog.h"
#include "version/Version.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace hoop;

namespace {

// A file that cannot be opened gives the same empty bytes as an empty one, so tests that care
// whether a file exists ask QFile::exists.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces what the file held. The assertion needs a void function and leaves only this helper:
// the test is marked as failed but its next lines still run.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The text of the message box `action` brings up, at once or from a later event (closed
// again); "" when none comes within `ms` milliseconds. A repeating timer looks for it, so it
// is found from inside whichever event loop the box runs.
QString nextMessage(const std::function<void()>& action, int ms = 5000)
{
    QString text;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The settings dialog or the chooser may itself be the active modal widget; the cast
        // passes over it and the timer keeps looking until a message box is on top.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            // Closing the box ends the event loop it may be running, which lets a blocked `action`
            // return.
            box->accept();
            // The stopped timer is also the sign the wait below looks for.
            poll.stop();
        }
    });
    // Started before the action, since a box with its own event loop would keep the action from
    // returning.
    poll.start();
    // The `ms` limit counts only from the return of this call. A test that expects no message
    // waits for all of it, so such calls pass 300 or 500.
    action();
    (void)QTest::qWaitFor([&] { return !poll.isActive(); }, ms);
    poll.stop();
    return text;
}

// A 128 x 128 bitmap of one grey, as a fabric the tint turns into its colour.
QImage greyFabric(int grey, QSize size = {128, 128})
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(QColor(grey, grey, grey));
    return image;
}

// Every test gets two fresh temporary folders, removed with the fixture. Neither config.ini nor
// the Fabrics folder exists until a test makes it, and some tests depend on that.
class SettingsWindows : public ::testing::Test
{
protected:
    QTemporaryDir home; // config.ini and the user's Fabrics folder
    // Stands for the folder the programs are in; tests put a stub `hoop` or an editor here.
    QTemporaryDir programs;

    AppPaths paths() const
    {
        // The last three folders are left empty, so the fabrics found are just those the test
        // added and the lists can be counted exactly.
        return AppPaths(programs.path().toStdString(), home.path().toStdString(), {}, {}, {});
    }
    QString configPath() const { return home.filePath(QStringLiteral("config.ini")); }
    // Makes the Fabrics folder as a side effect, even though it only returns a path. A test that
    // must run without the folder may not call it.
    QString fabricPath(const QString& name) const
    {
        QDir(home.path()).mkpath(QStringLiteral("Fabrics"));
        return home.filePath(QStringLiteral("Fabrics/") + name);
    }
    // The fabric goes by the file's name without ".bmp", which is how the tests find it in the
    // lists.
    void addFabric(const QString& name, const QImage& image) const
    {
        ASSERT_TRUE(image.save(fabricPath(name + QStringLiteral(".bmp")), "BMP"));
    }
};

} // namespace

TEST(FabricImages, TilesCutLargePicturesAndRepeatSmallOnes)
{
    QImage large(256, 256, QImage::Format_RGB888);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            // Red and green jump at pixel 128, so a picture scaled down instead of cut would bring
            // 200 or 220 into the tile. The blue value differs from column to column and would
            // show a shift.
            large.setPixelColor(x, y, QColor(x < 128 ? 10 : 200, y < 128 ? 20 : 220, x % 97));
        }
    }
    const QImage tile = fabricTile(large);
    ASSERT_EQ(tile.size(), QSize(128, 128));
    // The cut is brought to the tile's format first, so that only the pixels can make the two
    // differ.
    EXPECT_EQ(tile, large.copy(0, 0, 128, 128).convertToFormat(tile.format()));

    QImage small(50, 30, QImage::Format_RGB888);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 50; ++x) {
            // Each pixel has a colour of its own: the highest values, 49 * 5 = 245 and 29 * 8 =
            // 232, still fit in a channel.
            small.setPixelColor(x, y, QColor(x * 5, y * 8, 7));
        }
    }
    const QImage repeated = fabricTile(small);
    ASSERT_EQ(repeated.size(), QSize(128, 128));
    // The corners of the first copy, the start of the next one and the last pixel of the tile. For
    // (127, 127) the source pixel is (27, 7), as 127 % 50 = 27 and 127 % 30 = 7.
    for (const QPoint p : {QPoint(0, 0), QPoint(49, 29), QPoint(50, 30), QPoint(127, 127)}) {
        EXPECT_EQ(repeated.pixelColor(p), small.pixelColor(p.x() % 50, p.y() % 30)) << p.x();
    }
}

TEST(FabricImages, TintKeepsBlackAndWhiteAndTurnsMidGreyIntoTheColour)
{
    QImage tile(128, 128, QImage::Format_RGB888);
    tile.fill(Qt::black);
    tile.setPixelColor(1, 0, QColor(255, 255, 255));
    tile.setPixelColor(2, 0, QColor(128, 128, 128));
    const std::uint32_t colour = 0xEB230A; // red 0A, green 23, blue EB
    const QImage tinted = tintedFabric(tile, colour);
    EXPECT_EQ(tinted.pixelColor(0, 0), QColor(0, 0, 0));
    EXPECT_EQ(tinted.pixelColor(1, 0), QColor(255, 255, 255));
    // Grey 128 lands one step above the colour in each channel: 0A, 23, EB become 0B, 24, EC. The
    // chooser's preview is searched for this same colour below.
    EXPECT_EQ(tinted.pixelColor(2, 0), QColor(0x0A + 1, 0x23 + 1, 0xEB + 1));
    // With white as the colour there is no step left above 255, so the channel must stay there and
    // not wrap round to 0.
    EXPECT_EQ(tintedFabric(greyFabric(128), 0xFFFFFF).pixelColor(5, 5), QColor(255, 255, 255));
}

TEST_F(SettingsWindows, UnreadableFabricsAreLeftOutAndNamed)
{
    addFabric(QStringLiteral("good"), greyFabric(90));
    // A complete 200 x 200 bitmap in memory. The block closes the buffer before the bytes are cut.
    QByteArray whole;
    {
        QBuffer buffer(&whole);
        buffer.open(QIODevice::WriteOnly);
        greyFabric(90, {200, 200}).save(&buffer, "BMP");
    }
    // Half the bytes keep the header whole and break off within the pixels, so the size still
    // reads correctly and only the missing rows tell that the file is bad.
    writeAll(fabricPath(QStringLiteral("short.bmp")), whole.left(whole.size() / 2));
    writeAll(fabricPath(QStringLiteral("text.bmp")), "not a picture at all");
    writeAll(fabricPath(QStringLiteral("empty.bmp")), {});

    const FabricLoad load = loadFabrics(listFabricFiles(paths().dataDirs()).files);
    // Stops the test here when the count is wrong, as the next lines read the first element.
    ASSERT_EQ(load.fabrics.size(), 1u);
    EXPECT_EQ(load.fabrics[0].name, QStringLiteral("good"));
    EXPECT_EQ(load.fabrics[0].tile.pixelColor(127, 127), QColor(90, 90, 90));
    // One problem for each bad file, and the good fabric adds none.
    ASSERT_EQ(load.problems.size(), 3) << load.problems.join('\n').toStdString();
    for (const char* name : {"short.bmp", "text.bmp", "empty.bmp"}) {
        EXPECT_TRUE(load.problems.join('\n').contains(QLatin1String(name))) << name;
    }
}

TEST(FabricImages, ShippedFabricsAreGreyTiles)
{
    // Only the data folder of the build is given, so no fabric of a user is mixed in.
    const AppPaths paths({}, {}, {}, {}, HOOP_DATA_DIR);
    const FabricLoad load = loadFabrics(listFabricFiles(paths.dataDirs()).files);
    EXPECT_TRUE(load.problems.isEmpty()) << load.problems.join('\n').toStdString();
    ASSERT_GE(load.fabrics.size(), 6u);
    for (const Fabric& f : load.fabrics) {
        // Mean grey near 128, so the tint lands on the chosen colour.
        qint64 sum = 0;
        for (int y = 0; y < 128; ++y) {
            for (int x = 0; x < 128; ++x) {
                sum += qGray(f.tile.pixel(x, y));
            }
        }
        // The mean of the 16384 pixels may lie between 112 and 144.
        EXPECT_NEAR(static_cast<double>(sum) / (128 * 128), 128, 16) << f.name.toStdString();
    }
}

TEST_F(SettingsWindows, FabricChooserAppliesAtOnceAndSavesNameAndColour)
{
    addFabric(QStringLiteral("denim"), greyFabric(60));
    addFabric(QStringLiteral("linen"), greyFabric(128));
    // A key the chooser does not own, to show that saving leaves it in place.
    writeAll(configPath(), "[general]\neditor=/opt/x\n");

    FabricChooser chooser(paths());
    EXPECT_FALSE(chooser.windowTitle().isEmpty());
    EXPECT_NE(chooser.windowTitle(), QStringLiteral("Form6"));
    // Connected before the window is shown, so no signal is missed.
    QSignalSpy applied(&chooser, &FabricChooser::backgroundChanged);
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    auto* list = chooser.findChild<QListWidget*>(QStringLiteral("fabricList"));
    ASSERT_EQ(list->count(), 2);
    // The row is looked up by its text, so the test does not depend on the order of the list.
    int linen = list->item(0)->text() == QStringLiteral("linen") ? 0 : 1;
    EXPECT_FALSE(list->item(linen)->icon().isNull());

    chooser.setFabricShown(true);
    chooser.chooseFabric(linen);
    chooser.chooseColourRow(4); // EB230A
    ASSERT_FALSE(applied.isEmpty());
    // Several signals may have come from the three calls; the last one carries their combined
    // result as shown, colour and tile, in that order.
    const QList<QVariant> last = applied.takeLast();
    EXPECT_TRUE(last[0].toBool());
    EXPECT_EQ(last[1].value<std::uint32_t>(), 0xEB230Au);
    // The view is given the untinted fabric.
    EXPECT_EQ(last[2].value<QImage>().pixelColor(3, 3), QColor(128, 128, 128));

    // The preview shows the tinted fabric: mid-grey takes the colour.
    auto* preview = chooser.findChild<FabricPreview*>();
    ASSERT_NE(preview, nullptr);
    const QImage shot = preview->grab().toImage();
    bool tinted = false;
    // Takes every seventh pixel on a line a third of the way down: the fabric need only appear
    // somewhere on it, so the test does not fix the preview's layout.
    for (int x = 0; x < shot.width(); x += 7) {
        tinted = tinted || shot.pixelColor(x, shot.height() / 3) == QColor(0x0B, 0x24, 0xEC);
    }
    EXPECT_TRUE(tinted);

    ASSERT_TRUE(chooser.save());
    // Both keys join the section already there, after the user's line; whether the fabric is shown
    // is not saved by the chooser.
    EXPECT_EQ(
        readAll(configPath()), "[general]\neditor=/opt/x\nfabricname=linen\nfabriccolor=EB230A\n");

    // Unchecked: the view goes back to its colour and the preview is white.
    chooser.setFabricShown(false);
    // The earlier signal was taken out of the spy, so this is a newer one, sent by the change
    // above.
    EXPECT_FALSE(applied.takeLast()[0].toBool());
    const QImage white = preview->grab().toImage();
    bool anyTint = false;
    for (int x = 0; x < white.width(); x += 7) {
        anyTint = anyTint || white.pixelColor(x, white.height() / 3) == QColor(0x0B, 0x24, 0xEC);
    }
    EXPECT_FALSE(anyTint);
}

// Fabrics added while the program runs sort before the chosen one: the highlighted row is
// still the fabric shown and saved, found by its name; a fabric taken away highlights none.
TEST_F(SettingsWindows, FabricChooserHighlightsTheChosenFabricByName)
{
    addFabric(QStringLiteral("silk"), greyFabric(128));
    addFabric(QStringLiteral("wool"), greyFabric(60));
    FabricChooser chooser(paths());
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    auto* list = chooser.findChild<QListWidget*>(QStringLiteral("fabricList"));
    ASSERT_EQ(list->count(), 2);
    // Gives -1 for a fabric that is not listed. Rows are asked for again each time because they
    // move when files are added.
    const auto rowOf = [&](const QString& name) {
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->text() == name) {
                return i;
            }
        }
        return -1;
    };
    // A real click in the list, so the highlighted row and the chosen fabric change together as
    // they do for a user.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
        list->visualItemRect(list->item(rowOf(QStringLiteral("wool")))).center());
    ASSERT_EQ(chooser.fabricName(), QStringLiteral("wool"));
    chooser.hide();

    // Added while the chooser is hidden; it must notice them when shown again. In order of name
    // the list becomes denim, linen, silk, wool, so wool moves from row 1 to row 3.
    addFabric(QStringLiteral("denim"), greyFabric(90));
    addFabric(QStringLiteral("linen"), greyFabric(200));
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    ASSERT_EQ(list->count(), 4);
    ASSERT_NE(rowOf(QStringLiteral("wool")), 1); // the old row now holds another fabric
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("wool"));
    EXPECT_EQ(chooser.fabricIndex(), rowOf(QStringLiteral("wool")));
    // Each of the four fabrics has its own grey, so 60 proves that the tile is wool's and not that
    // of the fabric now in the old row.
    EXPECT_EQ(chooser.fabricTile().pixelColor(3, 3), QColor(60, 60, 60));
    ASSERT_TRUE(chooser.save());
    EXPECT_TRUE(readAll(configPath()).contains("fabricname=wool\n"));
    chooser.hide();

    // Taken away: no row claims to be it (or, when the list takes the focus and with it a
    // current row, that row's fabric is the one chosen).
    ASSERT_TRUE(QFile::remove(fabricPath(QStringLiteral("wool.bmp"))));
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    // Whether the list gets a current row depends on focus, so both outcomes are accepted; what
    // may not happen is a highlighted row that differs from the chosen fabric.
    if (list->currentRow() == -1) {
        EXPECT_EQ(chooser.fabricName(), QStringLiteral("wool")); // still what the view shows
    } else {
        EXPECT_EQ(list->currentItem()->text(), chooser.fabricName());
    }
}

TEST_F(SettingsWindows, FabricChooserSavesBeforeAnySelectionAndWorksWithoutFabrics)
{
    FabricChooser chooser(paths());
    QSignalSpy applied(&chooser, &FabricChooser::backgroundChanged);
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    // Nothing is chosen and no config.ini exists: saving creates the file with an empty name and
    // the colour the chooser starts with.
    ASSERT_TRUE(chooser.save());
    EXPECT_EQ(readAll(configPath()), "[general]\nfabricname=\nfabriccolor=FEFEFE\n");

    // No fabric at all: the view still hears of the change, with a plain grey tile (no
    // uninitialised pixels).
    chooser.setFabricShown(true);
    // Exactly one signal: neither showing the window nor saving sent one, only the check box did.
    ASSERT_EQ(applied.size(), 1);
    const QImage tile = applied[0][2].value<QImage>();
    ASSERT_EQ(tile.size(), QSize(128, 128));
    EXPECT_EQ(tile.pixelColor(0, 0), QColor(128, 128, 128));
    EXPECT_EQ(tile.pixelColor(127, 127), QColor(128, 128, 128));
}

TEST_F(SettingsWindows, FabricChooserSaysABadBitmapOnceAndKeepsTheOthers)
{
    // Smaller than a tile on purpose, for the check of repeating below.
    addFabric(QStringLiteral("linen"), greyFabric(128, {40, 40}));
    // Begins with the two letters of a bitmap file but has no usable header after them, so looking
    // at the signature alone would not reject it.
    writeAll(fabricPath(QStringLiteral("broken.bmp")), "BM garbage");
    FabricChooser chooser(paths());
    const QString first = nextMessage([&] { chooser.open(); });
    EXPECT_TRUE(first.contains(QStringLiteral("broken.bmp"))) << first.toStdString();
    auto* list = chooser.findChild<QListWidget*>(QStringLiteral("fabricList"));
    ASSERT_EQ(list->count(), 1);
    chooser.chooseFabric(0);
    // A small fabric is repeated over the tile as the view repeats it.
    EXPECT_EQ(chooser.fabricTile().size(), QSize(128, 128));
    // Lies in the fourth copy, which the tile's edge cuts off: 127 = 3 * 40 + 7.
    EXPECT_EQ(chooser.fabricTile().pixelColor(127, 127), QColor(128, 128, 128));
    // Closed so that the next open() is a new showing of the same chooser, which must remember
    // that it has already named the file.
    chooser.reject();

    const QString second = nextMessage([&] { chooser.open(); }, 500);
    EXPECT_EQ(second, QString());
    chooser.reject();
}

TEST_F(SettingsWindows, SettingsDialogLoadsEveryValueWithoutAFabricsFolder)
{
    // Mixes good values with three kinds of bad ones: a colour that is no hex number, a size that
    // is no number, and a fabric that does not exist. There is no Fabrics folder either.
    writeAll(configPath(),
        "[general]\neditor=/opt/stitch editor\nisfabric=-1\nfabricname=gone\nbackcolor=0000FF\n"
        "fabriccolor=zz\n[sequin]\nsize1=7\nsize2=abc\nsequincolor=00FF00\n");
    SettingsDialog dialog(paths());
    const QString message = nextMessage([&] { dialog.open(); });
    // One message has to name both unreadable keys, since nextMessage returns the text of the
    // first box only.
    EXPECT_TRUE(message.contains(QStringLiteral("fabriccolor"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("size2"))) << message.toStdString();

    const DialogSettings v = dialog.values();
    EXPECT_EQ(v.editor, QStringLiteral("/opt/stitch editor"));
    // The file says -1, which counts as true.
    EXPECT_TRUE(v.isfabric);
    EXPECT_EQ(v.fabricname, QString()); // no such fabric
    EXPECT_EQ(v.backcolor, 0x0000FFu);
    // The colour "zz" and the size "abc" are replaced by the defaults, FFFFFF and 1.5, while the
    // valid values beside them are kept.
    EXPECT_EQ(v.fabriccolor, 0xFFFFFFu);
    EXPECT_EQ(v.size1, QStringLiteral("7"));
    EXPECT_EQ(v.size2, QStringLiteral("1.5"));
    EXPECT_EQ(v.sequincolor, 0x00FF00u);
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("editorPath"))->text(), v.editor);
    dialog.reject();
}

TEST_F(SettingsWindows, SettingsDialogRefusesBadSizesAndSavesGoodOnes)
{
    addFabric(QStringLiteral("linen"), greyFabric(128));
    // A section the dialog has no fields for. The file must keep exactly these bytes as long as
    // saving is refused.
    writeAll(configPath(), "[printer]\nborder=0\n");
    SettingsDialog dialog(paths());
    dialog.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The file names no fabric, so the dialog offers the one there is.
    EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("fabricName"))->currentText(),
        QStringLiteral("linen"));

    auto* size1 = dialog.findChild<QLineEdit*>(QStringLiteral("size1"));
    auto* save = dialog.findChild<QPushButton*>(QStringLiteral("save"));
    // "nan" and "1e9" are read as numbers by common parsers, so checking that the text parses is
    // not enough; the value must be in range as well.
    for (const char* bad : {"0", "-1", "1e9", "nan", "five"}) {
        size1->setText(QString::fromUtf8(bad));
        const QString message = nextMessage([&] { save->click(); });
        // The message uses the label the user sees on the form, not the key in config.ini.
        EXPECT_TRUE(message.contains(QStringLiteral("亮片外径"))) << bad;
        EXPECT_FALSE(message.contains(QStringLiteral("size1"))) << bad;
        EXPECT_EQ(readAll(configPath()), "[printer]\nborder=0\n") << bad;
    }
    // A name that leads out of the Fabrics folder is refused, although it ends in that of an
    // existing fabric.
    dialog.findChild<QComboBox*>(QStringLiteral("fabricName"))
        ->setCurrentText(QStringLiteral("../linen"));
    // The size is made valid before saving, so only the fabric's name can cause the refusal.
    size1->setText(QStringLiteral("6"));
    EXPECT_FALSE(nextMessage([&] { save->click(); }).isEmpty());
    EXPECT_EQ(readAll(configPath()), "[printer]\nborder=0\n");

    dialog.findChild<QComboBox*>(QStringLiteral("fabricName"))
        ->setCurrentText(QStringLiteral("linen"));
    EXPECT_EQ(nextMessage([&] { save->click(); }, 300), QString());
    // The other section stays first and untouched; the dialog's sections follow with all their
    // keys, including the defaults that nobody changed.
    EXPECT_EQ(readAll(configPath()),
        "[printer]\nborder=0\n[general]\neditor=\nisfabric=0\nfabricname=linen\n"
        "fabriccolor=FFFFFF\nbackcolor=EEEEEE\n[sequin]\nsize1=6\nsize2=1.5\n"
        "sequincolor=B4B4B4\n");
    EXPECT_TRUE(dialog.isVisible()); // saving leaves the dialog open
    dialog.reject();
}

TEST_F(SettingsWindows, TestButtonSaysWhatIsWrongWithTheEditor)
{
    SettingsDialog dialog(paths());
    dialog.open();
    auto* test = dialog.findChild<QPushButton*>(QStringLiteral("testEditor"));
    // A path in the empty programs folder, so nothing can be there.
    const QString missing = programs.filePath(QStringLiteral("nothing"));
    dialog.setEditorPath(missing);
    EXPECT_TRUE(nextMessage([&] { test->click(); }).contains(QStringLiteral("does not exist")));

    const QString tool = programs.filePath(QStringLiteral("stitcher"));
    writeAll(tool, "#!/bin/sh\n");
    // The file must be executable to pass as an editor, and writeAll does not make it so. The bits
    // are set after writing because they also take away the right to write.
    QFile::setPermissions(tool, QFile::ReadOwner | QFile::ExeOwner);
    dialog.setEditorPath(tool);
    EXPECT_EQ(nextMessage([&] { test->click(); }), QStringLiteral("路径正确"));
    dialog.setEditorPath(QStringLiteral("sh")); // a name on the search path
    EXPECT_EQ(nextMessage([&] { test->click(); }), QStringLiteral("路径正确"));
    dialog.reject();
}

TEST(AboutWindow, LinesBuildAndALinkThatCannotOpenIsSaid)
{
    QString opened;
    bool canOpen = true;
    // The window is handed its link opener, so the test starts no browser: the lambda records the
    // address and `canOpen` decides whether opening succeeds. Both locals are declared before the
    // window because the lambda refers to them.
    AboutWindow about(QStringLiteral("https://example.org/hoopscope"), [&](const QString& url) {
        opened = url;
        return canOpen;
    });
    about.open();
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About"));
    QStringList texts;
    // The texts of all labels are joined, so the checks do not depend on which label holds which
    // line.
    for (const QLabel* label : about.findChildren<QLabel*>()) {
        texts << label->text();
    }
    const QString all = texts.join('\n');
    // The version hoop --version says, from the one place the build keeps it.
    EXPECT_TRUE(all.contains(QStringLiteral("当前版本：V%1;").arg(QLatin1String(kVersion))));
    EXPECT_TRUE(all.contains(QStringLiteral("更新新日期：%1;").arg(QLatin1String(kReleaseDate))));
    EXPECT_TRUE(all.contains(QStringLiteral("Qt " QT_VERSION_STR)));
    EXPECT_TRUE(all.contains(QStringLiteral("https://example.org/hoopscope")));

    auto* link = about.findChild<QLabel*>(QStringLiteral("homePageLink"));
    // Emits the signal the label sends when its link is clicked, which tests the connection to the
    // opener; the failure below calls the window directly.
    emit link->linkActivated(QStringLiteral("https://example.org/hoopscope"));
    EXPECT_EQ(opened, QStringLiteral("https://example.org/hoopscope"));
    canOpen = false;
    const QString message = nextMessage([&] { about.openHomePage(); });
    EXPECT_TRUE(message.contains(QStringLiteral("https://example.org/hoopscope")));
    about.reject();
}

// The desktop buttons of "常规" with the user's XDG folders in a temporary folder: the Part's
// message when the thumbnailer's program is not beside the viewer, the entry written once it
// is, and removed again.
TEST_F(SettingsWindows, DesktopButtonsRegisterTheThumbnailerOrSayWhatIsMissing)
{
    QTemporaryDir xdg;
    // Set before the dialog is built, so that neither it nor its buttons can touch the real
    // folders of whoever runs the test.
    qputenv("XDG_DATA_HOME", xdg.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", xdg.filePath(QStringLiteral("config")).toUtf8());
    SettingsDialog dialog(paths());
    dialog.open();
    // Finds a button by the text on it, or gives nullptr.
    auto button = [&](const QString& text) {
        for (QPushButton* b : dialog.findChildren<QPushButton*>()) {
            if (b->text() == text) {
                return b;
            }
        }
        // The cast gives both returns the same type, without which the lambda's return type could
        // not be deduced.
        return static_cast<QPushButton*>(nullptr);
    };
    QPushButton* add = button(QStringLiteral("注册dst缩略图"));
    QPushButton* remove = button(QStringLiteral("卸载dst缩略图"));
    ASSERT_NE(add, nullptr);
    ASSERT_NE(remove, nullptr);
    const QString entry
        = xdg.filePath(QStringLiteral("data/thumbnailers/hoopscope-dst.thumbnailer"));

    // The programs folder is still empty, so the button must explain itself and leave no entry
    // behind.
    EXPECT_EQ(nextMessage([&] { add->click(); }), QStringLiteral("没找到dst缩图插件"));
    EXPECT_FALSE(QFile::exists(entry));

    const QString hoopTool = programs.filePath(QStringLiteral("hoop"));
    writeAll(hoopTool, "#!/bin/sh\n");
    QFile::setPermissions(hoopTool, QFile::ReadOwner | QFile::ExeOwner);
    // Success opens no box: the outcome goes to the label in the dialog, checked next.
    EXPECT_EQ(nextMessage([&] { add->click(); }, 300), QString());
    const auto* result = dialog.findChild<QLabel*>(QStringLiteral("shellResult"));
    EXPECT_EQ(result->text(), QStringLiteral("注册dst缩略图: done."));
    // The arguments the entry passes to `hoop`: size, input and output are placeholders that the
    // desktop fills in.
    EXPECT_TRUE(readAll(entry).contains("thumbnail -s %s %i %o"));
    EXPECT_EQ(nextMessage([&] { remove->click(); }, 300), QString());
    EXPECT_FALSE(QFile::exists(entry));
    dialog.reject();
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
}
