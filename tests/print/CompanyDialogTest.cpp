// The company information dialog: the four texts in config.ini, the logo made from any
// picture and stored at once, a picture that cannot be used leaving the old logo.
#include "PrintTestSupport.h"
#include "WindowTestSupport.h"

#include "print/window/CompanyDialog.h"

#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QtEndian>

#include <gtest/gtest.h>

namespace hoop {
namespace {

// The dialog is declared after the two folders, so it is destroyed before them and its files are
// still there while it goes down. Each test gets fresh folders, so no stored text or logo carries
// over from one test to the next.
class CompanyDialogTest : public ::testing::Test
{
protected:
    QTemporaryDir home;
    QTemporaryDir work;
    std::unique_ptr<CompanyDialog> dialog;

    void SetUp() override
    {
        // The dialog is built here, before a test writes config.ini or the logo. What a test
        // stores must therefore be picked up when the dialog is shown, not when it is constructed.
        dialog = std::make_unique<CompanyDialog>(
            AppPaths(work.path().toStdString(), home.path().toStdString(), {}, {}, {}));
    }

    QString configPath() const { return home.filePath(QStringLiteral("config.ini")); }
    QString logoPath() const { return home.filePath(QStringLiteral("companylogo.bmp")); }

    void show()
    {
        dialog->show();
        // A failed ASSERT leaves only this helper; the calling test carries on after show().
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    QPushButton* button(const QString& text) const
    {
        for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
            if (b->text() == text) {
                return b;
            }
        }
        return nullptr;
    }
};

TEST_F(CompanyDialogTest, ShowsTheStoredTextsAndSavesTheEditedOnes)
{
    // Only two of the four texts are stored. The comment line and the [general] section are there
    // to see whether saving keeps what the dialog does not own.
    ASSERT_TRUE(test::writeBytes(configPath(),
        "; the shop\n[companyinfo]\ncomname=Old "
        "name\nemail=a@example.com\n[general]\nbackcolor=EEEEEE\n"));
    show();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("设置公司信息"));
    EXPECT_EQ(dialog->nameEdit()->text(), QStringLiteral("Old name"));
    EXPECT_EQ(dialog->emailEdit()->text(), QStringLiteral("a@example.com"));
    // A key missing from the file shows as an empty field.
    EXPECT_TRUE(dialog->websiteEdit()->text().isEmpty());

    dialog->nameEdit()->setText(QStringLiteral("绣花厂"));
    dialog->telEdit()->setText(QStringLiteral("0571-1234"));
    QTest::mouseClick(button(QStringLiteral("保存")), Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible()); // saving leaves the dialog open
    // The whole file is compared: the changed name is replaced in place, the untouched email
    // stays, and the two missing keys are added at the end of their own section, before [general].
    // The website is written even though it is empty.
    EXPECT_EQ(test::readBytes(configPath()),
        QByteArray("; the shop\n[companyinfo]\ncomname=绣花厂\nemail=a@example.com\n"
                   "website=\ntel=0571-1234\n[general]\nbackcolor=EEEEEE\n"));
}

TEST_F(CompanyDialogTest, AChosenPictureIsSqueezedIntoTheLogoAtOnce)
{
    ASSERT_TRUE(test::writeBytes(configPath(), "[companyinfo]\ncomname=Kept\n"));
    const QByteArray config = test::readBytes(configPath());
    show();
    // An edit left pending, to show that storing the logo does not save the texts with it.
    dialog->nameEdit()->setText(QStringLiteral("Not saved"));

    // 200 x 100: left half red, right half blue.
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(QColor(220, 0, 0));
    // The temporary painter ends with this statement, so the picture is no longer being painted on
    // when it is saved.
    QPainter(&picture).fillRect(100, 0, 100, 100, QColor(0, 0, 220));
    const QString png = work.filePath(QStringLiteral("shop.png"));
    ASSERT_TRUE(picture.save(png));
    ASSERT_TRUE(dialog->chooseLogo(png));

    const QByteArray bmp = test::readBytes(logoPath());
    // A BMP file header takes 14 bytes and the info header 40. Having more than 54 bytes keeps the
    // read at offset 28, the bits per pixel, inside the data.
    ASSERT_GT(bmp.size(), 54);
    EXPECT_EQ(qFromLittleEndian<quint16>(bmp.constData() + 28), 24);
    const QImage logo(logoPath());
    ASSERT_EQ(logo.size(), QSize(50, 50));
    // Width shrinks by 4, so the colour border at x = 100 lands on column 25. Columns 10 and 40
    // come from about x = 40 and x = 160, well away from the blended edge.
    EXPECT_TRUE(test::near(logo.pixelColor(10, 25), QColor(220, 0, 0), 4));
    EXPECT_TRUE(test::near(logo.pixelColor(40, 25), QColor(0, 0, 220), 4));
    EXPECT_FALSE(dialog->logo().isNull());

    // Closed without saving: the texts stay as they were, the logo is stored.
    QTest::mouseClick(button(QStringLiteral("关闭")), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(test::readBytes(configPath()), config);
    EXPECT_TRUE(QFile::exists(logoPath()));
}

TEST_F(CompanyDialogTest, APictureThatCannotBeUsedLeavesTheOldLogo)
{
    // Stored before show(), so the dialog has a logo to lose.
    QImage old(50, 50, QImage::Format_RGB32);
    old.fill(QColor(10, 200, 30));
    ASSERT_TRUE(old.save(logoPath(), "BMP"));
    const QByteArray before = test::readBytes(logoPath());
    show();

    // A bitmap header that claims 10000 x 10000 pixels and holds none.
    QByteArray huge(54, '\0');
    huge[0] = 'B';
    huge[1] = 'M';
    // The fields in order: pixel data offset, info header size, width, height, planes and bits per
    // pixel. At 3 bytes a pixel the claimed size comes to 300,000,000 bytes, while the file ends
    // after its 54 byte header.
    qToLittleEndian<quint32>(54, huge.data() + 10);
    qToLittleEndian<quint32>(40, huge.data() + 14);
    qToLittleEndian<qint32>(10000, huge.data() + 18);
    qToLittleEndian<qint32>(10000, huge.data() + 22);
    qToLittleEndian<quint16>(1, huge.data() + 26);
    qToLittleEndian<quint16>(24, huge.data() + 28);
    struct Case
    {
        QString name;
        QByteArray bytes;
        Status::Code code;
    };
    const Case cases[] = {
        {QStringLiteral("notes.png"), "these are not pixels", Status::Code::BadData},
        {QStringLiteral("huge.bmp"), huge, Status::Code::TooLarge},
        {QStringLiteral("empty.jpg"), QByteArray(), Status::Code::BadData},
    };
    for (const Case& c : cases) {
        const QString file = work.filePath(c.name);
        ASSERT_TRUE(test::writeBytes(file, c.bytes));
        const Status status = dialog->chooseLogo(file);
        EXPECT_EQ(status.code, c.code) << c.name.toStdString() << ": " << status.message;
        // Compared after each case, so a logo rewritten by one bad picture is reported under that
        // picture's name.
        EXPECT_EQ(test::readBytes(logoPath()), before) << c.name.toStdString();
    }
    EXPECT_EQ(
        dialog->chooseLogo(work.filePath(QStringLiteral("gone.png"))).code, Status::Code::NotFound);
    // The picture held by the dialog must survive the failures as well as the file. An exact match
    // works because the logo is one flat colour and BMP stores it without loss.
    EXPECT_EQ(dialog->logo().pixelColor(25, 25), QColor(10, 200, 30));
}

} // namespace
} // namespace hoop
