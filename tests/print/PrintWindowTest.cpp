// The print window as a user works it: loaded for a design, options from config.ini, the
// region drawn on the preview, the stitch count typed, the page saved, printed to a PDF file.
#include "PrintTestSupport.h"
#include "WindowTestSupport.h"

#include "print/window/PagePreview.h"
#include "print/window/PrintWindow.h"

#include <QCheckBox>
#include <QInputDialog>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QtEndian>

#include <gtest/gtest.h>

namespace hoop {
namespace {

// Drives one PrintWindow through its own calls and buttons, and judges it by the page image, the
// files it writes and the texts it shows. SetUp builds the window over two empty temporary
// folders; a test may then put config.ini or a logo in the first, puts designs in the second, and
// calls load, after which the saved options are in effect. Buttons are found by their visible
// label, so changing a label breaks these tests. Tests that click call show first. Design colours
// are given with red in the low byte: 0x2828C8 is drawn as (200, 40, 40).
class PrintWindowTest : public ::testing::Test
{
protected:
    // Both folders are declared before the window, so the window is destroyed first and its
    // folders are removed after it.
    QTemporaryDir home;
    QTemporaryDir work;
    std::unique_ptr<PrintWindow> window;

    void SetUp() override
    {
        window = std::make_unique<PrintWindow>(
            AppPaths(work.path().toStdString(), home.path().toStdString(), {}, {}, {}), "GBK");
    }

    QString configPath() const { return home.filePath(QStringLiteral("config.ini")); }

    QString designFile(
        const test::DstBuilder& dst, const QString& name = QStringLiteral("Rose.dst"))
    {
        // A second call with the same name in one test gives the same path, so a test that needs
        // two designs passes another name.
        const QString file = work.filePath(name);
        dst.save(file.toStdString());
        return file;
    }

    template <class T> T* control(const QString& text) const
    {
        // Searches children at any depth and takes the first whose text matches exactly. A miss is
        // recorded as a failure but does not end the test, and the caller receives null.
        for (T* w : window->findChildren<T*>()) {
            if (w->text() == text) {
                return w;
            }
        }
        ADD_FAILURE() << "no control " << text.toStdString();
        return nullptr;
    }

    void show()
    {
        window->show();
        // Runs the event loop until the window is on screen. A child's isVisible is false while
        // its window is hidden, so the visibility checks tell something only after this. A failure
        // here returns from this helper alone, not from the test.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
};

// Pixels of the design drawn in `colour` on the page.
QRect designBounds(const QImage& page, const QColor& colour)
{
    // Only rows 81 to 720 are searched, which keeps out the top and the bottom of the page. The
    // match is exact, so a pixel blended with another colour does not count, and a null rectangle
    // means that no pixel had the colour.
    return test::boundsOf(
        page, QRect(0, 81, page.width(), 640), [&](QColor c) { return c == colour; });
}

TEST_F(PrintWindowTest, LoadsTheDesignWithTheSavedOptionsAndTheLogo)
{
    // In this file -1 is on and 0 is off. cominfo is not set, so the company box checked below
    // shows its default, which is on.
    ASSERT_TRUE(test::writeBytes(
        configPath(), "[printer]\ndesigninfo=0\nbeginend=-1\n[companyinfo]\ncomname=绣花厂\n"));
    // One flat colour lets a single pixel tell whether the logo was drawn.
    QImage logo(50, 50, QImage::Format_RGB32);
    logo.fill(QColor(10, 200, 30));
    ASSERT_TRUE(logo.save(home.filePath(QStringLiteral("companylogo.bmp")), "BMP"));
    const QString file = designFile(test::spanning(400, 300));

    ASSERT_TRUE(window->load(file, {0x2828C8}));
    show();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Hoopscope v3.0--打印系统[%1]").arg(file));
    EXPECT_TRUE(control<QPushButton>(QStringLiteral("打印"))->isVisible());
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("实际尺寸"))->isChecked());
    EXPECT_TRUE(control<QCheckBox>(QStringLiteral("显示公司信息"))->isChecked());
    EXPECT_FALSE(control<QCheckBox>(QStringLiteral("显示花样信息"))->isChecked());
    EXPECT_TRUE(control<QCheckBox>(QStringLiteral("起针结束点"))->isChecked());
    EXPECT_TRUE(window->problemText().isEmpty()) << window->problemText().toStdString();

    const QImage page = window->pageImage();
    ASSERT_EQ(page.size(), QSize(595, 840));
    EXPECT_EQ(page.pixelColor(45, 45), QColor(10, 200, 30)); // the logo
    // The marks lie over this design's two straight runs; without them its stitches show in
    // the view's colour.
    test::clickButton(control<QCheckBox>(QStringLiteral("起针结束点")));
    EXPECT_FALSE(designBounds(window->pageImage(), QColor(200, 40, 40)).isNull());
    // What is on screen is the page.
    const QImage shown = window->preview()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The coordinates are the same as on the page image: the preview must show the page unscaled,
    // from its top left corner.
    EXPECT_EQ(shown.pixelColor(45, 45), QColor(10, 200, 30));

    // A design larger than the paper starts fitted.
    EXPECT_EQ(window->scaleText(), QStringLiteral("比例：1.00"));
    // A design larger than the paper starts fitted, and the window says how much smaller it is.
    ASSERT_TRUE(window->load(designFile(test::spanning(2200, 300), QStringLiteral("Big.dst")), {}));
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("适合纸张"))->isChecked());
    // The label must agree with the design's own scale to two decimals. The limit below rules out
    // a label and a scale that agree on 1.00.
    EXPECT_EQ(
        window->scaleText(), QStringLiteral("比例：%1").arg(window->design()->scale(), 0, 'f', 2));
    EXPECT_LT(window->design()->scale(), 0.9f);
}

TEST_F(PrintWindowTest, ALogoThatCannotBeReadIsSaidAndLeftOut)
{
    // The company header stays at its default, which is on, so the logo is wanted and its failure
    // is noticed.
    ASSERT_TRUE(test::writeBytes(configPath(), "[companyinfo]\ncomname=Stitch Co\n"));
    ASSERT_TRUE(test::writeBytes(home.filePath(QStringLiteral("companylogo.bmp")), "not a bmp"));
    ASSERT_TRUE(window->load(designFile(test::spanning(400, 300)), {}));
    show();
    const QString said = window->problemText();
    EXPECT_TRUE(said.contains(QStringLiteral("companylogo.bmp"))) << said.toStdString();
    EXPECT_FALSE(window->pageImage().isNull());
    // Without the header there is no logo to leave out.
    test::clickButton(control<QCheckBox>(QStringLiteral("显示公司信息")));
    // The problem text has to follow the page as it is now: once the header is off, the earlier
    // message must be gone.
    EXPECT_TRUE(window->problemText().isEmpty()) << window->problemText().toStdString();
}

TEST_F(PrintWindowTest, WithoutAReadableDesignThereIsNothingToPrint)
{
    const QString damaged = work.filePath(QStringLiteral("Short.dst"));
    // 100 bytes are fewer than the 512-byte header of a DST file, so there can be no stitch record
    // to read.
    ASSERT_TRUE(test::writeBytes(damaged, QByteArray(100, ' ')));
    for (const QString& file : {QString(), damaged}) {
        EXPECT_FALSE(window->load(file, {}));
        show();
        EXPECT_FALSE(control<QPushButton>(QStringLiteral("打印"))->isVisible());
        EXPECT_FALSE(control<QPushButton>(QStringLiteral("保存"))->isEnabled());
        EXPECT_TRUE(window->pageImage().isNull());
        EXPECT_FALSE(window->problemText().isEmpty());
        // Hidden again so that show has to bring the window up anew in the next round.
        window->hide();
    }
    // The loop ends with the damaged file, so its message is the one still standing.
    EXPECT_TRUE(window->problemText().contains(QStringLiteral("Short.dst")));
}

TEST_F(PrintWindowTest, ABadSavedOptionIsSaidAndStopsTheReading)
{
    ASSERT_TRUE(test::writeBytes(configPath(), "[printer]\ncolor=maybe\nbeginend=-1\n"));
    ASSERT_TRUE(window->load(designFile(test::spanning(300, 200)), {}));
    EXPECT_TRUE(window->problemText().contains(QStringLiteral("color")))
        << window->problemText().toStdString();
    // The bad value leaves this option at its default, which is on. beginend=-1 would have checked
    // its box, so the unchecked box below shows that reading ended at color.
    EXPECT_TRUE(control<QCheckBox>(QStringLiteral("显示颜色"))->isChecked());
    EXPECT_FALSE(control<QCheckBox>(QStringLiteral("起针结束点"))->isChecked());
    EXPECT_FALSE(window->pageImage().isNull());
}

TEST_F(PrintWindowTest, ARegionDrawnEitherWayHoldsTheDesign)
{
    ASSERT_TRUE(window->load(designFile(test::spanning(400, 300)), {0x00A000}));
    show();
    QRadioButton* region = control<QRadioButton>(QStringLiteral("指定区域"));
    QPushButton* select = control<QPushButton>(QStringLiteral("选择区域"));
    EXPECT_FALSE(select->isEnabled());
    test::clickButton(region);
    ASSERT_TRUE(select->isEnabled());

    // Dragged from bottom right to top left.
    QTest::mouseClick(select, Qt::LeftButton);
    PagePreview* preview = window->preview();
    // The press is the bottom right corner, so the corners have to be put in order before they
    // make a rectangle.
    QTest::mousePress(preview, Qt::LeftButton, {}, QPoint(500, 600));
    QTest::mouseMove(preview, QPoint(300, 450));
    QTest::mouseMove(preview, QPoint(200, 300));
    QTest::mouseRelease(preview, Qt::LeftButton, {}, QPoint(200, 300));
    const QImage fitted = window->pageImage();
    const QRect drawn = designBounds(fitted, QColor(0, 160, 0));
    ASSERT_FALSE(drawn.isNull());
    // A QRect made from two points includes both, so this one is 301 by 301 pixels. A design of
    // 400 by 300 units is limited by the width there: about 0.75 pixels a unit, which gives a
    // height of about 226.
    EXPECT_TRUE(QRect(QPoint(200, 300), QPoint(500, 600)).contains(drawn));
    EXPECT_GT(drawn.width(), 200); // fitted to the region's width: 141 units at real size

    // A drag without height keeps that region.
    QTest::mouseClick(select, Qt::LeftButton);
    QTest::mousePress(preview, Qt::LeftButton, {}, QPoint(100, 400));
    QTest::mouseRelease(preview, Qt::LeftButton, {}, QPoint(300, 400));
    EXPECT_EQ(window->pageImage(), fitted);
    // An equal picture could also mean that nothing was drawn after the drag, so the page is drawn
    // once more from the region the window holds.
    window->redraw();
    EXPECT_EQ(window->pageImage(), fitted);

    // The text goes where the preview is clicked next.
    window->findChild<QPlainTextEdit*>()->setPlainText(QStringLiteral("Navy"));
    QTest::mouseClick(control<QPushButton>(QStringLiteral("选择位置")), Qt::LeftButton);
    QTest::mouseClick(preview, Qt::LeftButton, {}, QPoint(60, 650));
    // This patch lies left of the region and below it, so a dark pixel here cannot come from the
    // design.
    EXPECT_TRUE(test::anyPixel(
        window->pageImage(), QRect(60, 650, 40, 14), [](QColor c) { return c.lightness() < 128; }));
}

TEST_F(PrintWindowTest, TheStitchCountMustBeANumberThatFits)
{
    ASSERT_TRUE(window->load(designFile(test::spanning(300, 200)), {}));
    show();
    const int original = window->content().stitches;
    const QImage before = window->pageImage();
    // A minus sign counts as a bad character. 2147483648 is the first count past the largest int.
    // 99999999999 cut down to 32 bits would be 1215752191, a believable count, so it must be
    // refused and not wrapped.
    const std::pair<const char*, QString> refused[] = {
        {"12a", QStringLiteral("数字中包含非法字符，请重新输入")},
        {"-3", QStringLiteral("数字中包含非法字符，请重新输入")},
        {"2147483648", QStringLiteral("针数太大：最多为 2147483647，请重新输入")},
        {"99999999999", QStringLiteral("针数太大：最多为 2147483647，请重新输入")},
    };
    for (const auto& [text, says] : refused) {
        // The call waits in a modal box, which the helper closes from a timer. The helper returns
        // an empty text when no box shows, so the comparison also proves that one did.
        EXPECT_EQ(
            test::closeNextMessageBox([&] { window->changeStitchCount(QString::fromUtf8(text)); }),
            says)
            << text;
        EXPECT_EQ(window->content().stitches, original);
    }
    // Empty input is accepted and changes nothing, neither the count nor the page.
    EXPECT_TRUE(window->changeStitchCount(QString()));
    EXPECT_EQ(window->content().stitches, original);
    EXPECT_EQ(window->pageImage(), before);

    // Through the button and its input box.
    const bool asked = test::answerNextDialog<QInputDialog>(
        [&] { QTest::mouseClick(control<QPushButton>(QStringLiteral("改针数")), Qt::LeftButton); },
        [&](QInputDialog* box) {
            // Runs while the click above is still waiting in the input box; accept closes the box
            // and lets the click return.
            EXPECT_EQ(box->windowTitle(), QStringLiteral("修改针数"));
            EXPECT_EQ(
                box->labelText(), QStringLiteral("原针数为：%1 请输入新的针数：").arg(original));
            box->setTextValue(QStringLiteral("98765"));
            box->accept();
        });
    EXPECT_TRUE(asked);
    EXPECT_EQ(window->content().stitches, 98765);
    EXPECT_NE(window->pageImage(), before);
}

TEST_F(PrintWindowTest, SavesThePageAsA24BitBitmap)
{
    ASSERT_TRUE(window->load(designFile(test::spanning(300, 200)), {}));
    struct Case
    {
        QString typed;
        QString written;
    };
    // A name without the ending gets .bmp added. The ending is recognised in capitals too, and the
    // name is then kept as typed.
    const Case cases[] = {
        {QStringLiteral("sheet"), QStringLiteral("sheet.bmp")},
        {QStringLiteral("upper.BMP"), QStringLiteral("upper.BMP")},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(window->saveBitmap(work.filePath(c.typed))) << c.typed.toStdString();
        const QByteArray bmp = test::readBytes(work.filePath(c.written));
        // The file and information headers take 14 and 40 bytes, so past this check the fields
        // read below exist.
        ASSERT_GT(bmp.size(), 54) << c.written.toStdString();
        EXPECT_TRUE(bmp.startsWith("BM"));
        // Bitmap fields are little-endian: width at 18, height at 22, bits per pixel at 28. These
        // offsets need not be aligned, so the values are not read through a cast pointer.
        auto u32 = [&](int at) { return qFromLittleEndian<quint32>(bmp.constData() + at); };
        EXPECT_EQ(u32(18), 595u);
        EXPECT_EQ(u32(22), 840u);
        EXPECT_EQ(qFromLittleEndian<quint16>(bmp.constData() + 28), 24);
        // QImage finds images of different formats unequal, and a 24-bit bitmap is read back as
        // RGB32, so the page is brought to that format first.
        EXPECT_EQ(QImage(work.filePath(c.written)),
            window->pageImage().convertToFormat(QImage::Format_RGB32));
    }
    EXPECT_FALSE(QFile::exists(work.filePath(QStringLiteral("upper.BMP.bmp"))));
    // A folder that is not there: an error, never success.
    EXPECT_FALSE(window->saveBitmap(work.filePath(QStringLiteral("missing/sheet"))));
}

TEST_F(PrintWindowTest, SaveSettingsWritesTheEightFlagsInOrder)
{
    // A section that is not about printing, which the save must leave as it was.
    ASSERT_TRUE(test::writeBytes(configPath(), "[general]\nbackcolor=EEEEEE\n"));
    ASSERT_TRUE(window->load(designFile(test::spanning(300, 200)), {}));
    show();
    // There is no [printer] section, so both options start from their defaults: color goes from on
    // to off, beginend from off to on.
    test::clickButton(control<QCheckBox>(QStringLiteral("显示颜色")));
    test::clickButton(control<QCheckBox>(QStringLiteral("起针结束点")));
    EXPECT_EQ(test::closeNextMessageBox([&] {
        QTest::mouseClick(control<QPushButton>(QStringLiteral("保存设置")), Qt::LeftButton);
    }),
        QStringLiteral("保存完毕"));
    // The whole file is compared, so the order of the flags, the place of the new section and the
    // line ends all count.
    EXPECT_EQ(test::readBytes(configPath()),
        QByteArray("[general]\nbackcolor=EEEEEE\n[printer]\ncominfo=-1\ndesigninfo=-1\ncolor=0\n"
                   "border=-1\ntruetype=0\nbeginend=-1\npoints=0\nfunction=0\n"));
}

TEST_F(PrintWindowTest, PrintsToAPdfFile)
{
    ASSERT_TRUE(window->load(designFile(test::spanning(400, 300)), {0x28A0C8}));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = work.filePath(QStringLiteral("Rose.pdf"));
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(window->printTo(printer));
    EXPECT_EQ(test::pdfPageCount(pdf), 1);
    const QImage page = test::renderPdf(pdf, 100);
    ASSERT_FALSE(page.isNull());
    // At its true size on whatever paper the printer has: 40 x 30 mm at 100 dpi.
    // (Above the swatches, which start at 710 of the page's 840 units.)
    const QRect drawn = test::boundsOf(page, QRect(0, 0, page.width(), page.height() * 700 / 840),
        [](QColor c) { return test::near(c, QColor(200, 160, 40), 8); });
    // The width counts the pixels at both ends, so one is taken off to get the distance between
    // them. 40 mm is 157.5 pixels at 100 dpi, and 30 mm is 118.1.
    EXPECT_NEAR(drawn.width() - 1, 40 / 25.4 * 100, 2);
    EXPECT_NEAR(drawn.height() - 1, 30 / 25.4 * 100, 2);
    EXPECT_TRUE(test::pdfText(pdf).contains(QStringLiteral("Stitches:")));
}

} // namespace
} // namespace hoop
