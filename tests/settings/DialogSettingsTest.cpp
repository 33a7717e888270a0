/*
 * Checks how dialog values travel between config.ini and a DialogSettings object. Reading has two
 * steps: readDialogConfig gathers values and errors, then applyTo copies the readable ones over,
 * so a control keeps its state where a value is bad. saveDialogSettings goes the other way and
 * changes single lines of the file, while checkDialogSettings judges the typed text separately.
 * The fabric colour table and the search for the editor program have tests of their own; the
 * latter changes PATH for the whole process until it ends.
 */
#include "settings/DialogSettings.h"
#include "settings/EditorProgram.h"
#include "settings/FabricColours.h"
#include "settings/core/IniValues.h"

#include "ConfigFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace hoop;
using hooptest::ConfigFile;

namespace {

const std::vector<FabricFile> kFabrics{{"linen", "/x/Fabrics/linen.bmp"}, {"denim", "/x/d.bmp"}};

} // namespace

TEST(DialogSettings, EveryValueIsReadAndEachBadOneIsNamed)
{
    ConfigFile file;
    // The bad values are isfabric, fabriccolor and size1. Good ones stand between and after them,
    // so a reader that stopped at the first error would miss editor, backcolor, size2 and
    // sequincolor.
    file.write("[general]\nfabricname=denim\nisfabric=maybe\neditor=/opt/editor\n"
               "fabriccolor=zz\nbackcolor=0000FF\n[sequin]\nsize1=abc\nsize2=2\n"
               "sequincolor=00FF00\n");
    // No fabrics at all: the values are read all the same (only the fabric name needs them).
    for (const std::vector<FabricFile>& fabrics : {std::vector<FabricFile>{}, kFabrics}) {
        const DialogConfig config = readDialogConfig(file.path, fabrics, QLocale::c());
        // An assertion, because errors 0 to 2 are indexed below. Their order follows the file:
        // [general] comes before [sequin].
        ASSERT_EQ(config.errors.size(), 3) << config.errors.join('\n').toStdString();
        EXPECT_TRUE(config.errors[0].contains("isfabric"));
        EXPECT_TRUE(config.errors[1].contains("fabriccolor"));
        // The field as the dialog names it, and where in config.ini the value is.
        EXPECT_TRUE(config.errors[2].contains("size1"));
        EXPECT_TRUE(config.errors[2].contains(QStringLiteral("亮片外径")));
        DialogSettings values;
        config.applyTo(values);
        EXPECT_EQ(values.editor, QStringLiteral("/opt/editor"));
        EXPECT_FALSE(values.isfabric); // "maybe" left the designed state
        EXPECT_EQ(values.fabriccolor, 0xFFFFFFu);
        EXPECT_EQ(values.backcolor, 0x0000FFu);
        EXPECT_EQ(values.size1, QStringLiteral("5"));
        EXPECT_EQ(values.size2, QStringLiteral("2"));
        EXPECT_EQ(values.sequincolor, 0x00FF00u);
        // A saved fabric is taken only while its bitmap is listed.
        EXPECT_EQ(values.fabricname, fabrics.empty() ? QString() : QStringLiteral("denim"));
    }
}

TEST(DialogSettings, AbsentFileOrEmptyValuesLeaveTheControls)
{
    ConfigFile file;
    DialogSettings values;
    values.editor = QStringLiteral("typed");
    readDialogConfig(file.path, kFabrics).applyTo(values);
    EXPECT_EQ(values.editor, QStringLiteral("typed")); // no file: nothing at all is applied

    file.write("[general]\neditor=\nbackcolor=\n[sequin]\nsize1=\n");
    values.backcolor = 0x123456;
    readDialogConfig(file.path, kFabrics).applyTo(values);
    EXPECT_EQ(values.editor, QString()); // the editor always, also when empty
    EXPECT_EQ(values.backcolor, 0x123456u);
    EXPECT_EQ(values.size1, QStringLiteral("5"));
}

TEST(DialogSettings, SaveIsRefusedForBadSizesAndUnlistedFabrics)
{
    struct Case
    {
        const char* size1;
        const char* size2;
        const char* fabric;
        int problems;
    };
    // A size must be a finite number above 0: 100 still passes, 100.5 does not, and 1e400
    // overflows a double. The hole is compared with the sequin only when both sizes are good by
    // themselves, so "0" with "1.5" gives one problem, not two. The fabric is counted apart: 1.5
    // and 5 with "silk" give 2. An empty size is a problem here, though on reading it just leaves
    // the control alone.
    const Case cases[] = {
        {"5", "1.5", "linen", 0},
        {"100", "0.01", "", 0}, // no fabric is fine (an empty Fabrics folder)
        {"0", "1.5", "linen", 1},
        {"-5", "1.5", "linen", 1},
        {"100.5", "1.5", "linen", 1},
        {"nan", "inf", "linen", 2},
        {"", "1e400", "linen", 2},
        {"abc", "1.5", "linen", 1},
        {"5", "1.5", "Linen", 1}, // names are file names: case counts
        {"5", "1.5", "../linen", 1},
        {"5", "1.5", "/x/Fabrics/linen", 1},
        {"5", "1.5", "silk", 1},
        {"5", "5", "linen", 1}, // the hole must be smaller than the sequin
        {"5", "4.99", "linen", 0},
        {"1.5", "5", "silk", 2},
    };
    for (const Case& c : cases) {
        DialogSettings values;
        values.size1 = QString::fromUtf8(c.size1);
        values.size2 = QString::fromUtf8(c.size2);
        values.fabricname = QString::fromUtf8(c.fabric);
        const QStringList problems = checkDialogSettings(values, kFabrics, QLocale::c());
        EXPECT_EQ(problems.size(), c.problems) << c.size1 << " " << c.size2 << " " << c.fabric
                                               << ": " << problems.join('\n').toStdString();
    }
    // A decimal comma where the user's locale writes one.
    DialogSettings german;
    // size1 keeps its default "5". If the comma were dropped, the hole would be 15, larger than
    // the sequin, and a problem would be reported.
    german.size2 = QStringLiteral("1,5");
    EXPECT_TRUE(checkDialogSettings(german, kFabrics, QLocale(QLocale::German)).isEmpty());
    // Messages name the fields as the dialog labels them, never the config keys.
    const QString tooLarge
        = sequinSizeProblem(QStringLiteral("101"), SequinField::Outer, QLocale::c());
    EXPECT_TRUE(tooLarge.contains(QStringLiteral("亮片外径"))) << tooLarge.toStdString();
    EXPECT_FALSE(tooLarge.contains(QStringLiteral("size1"))) << tooLarge.toStdString();
    DialogSettings inverted;
    inverted.size1 = QStringLiteral("2");
    inverted.size2 = QStringLiteral("3");
    const QStringList hole = checkDialogSettings(inverted, kFabrics, QLocale::c());
    ASSERT_EQ(hole.size(), 1);
    EXPECT_TRUE(hole[0].contains(QStringLiteral("亮片内径"))
        && hole[0].contains(QStringLiteral("亮片外径")))
        << hole[0].toStdString();
}

TEST(DialogSettings, SaveWritesTheDesignedValuesInTheirFormsAndKeepsOtherLines)
{
    ConfigFile file;
    file.write("; my notes\n[printer]\nborder=0\n[general]\nhomepage=https://example.org/\n");
    // Missing keys go after the last line of [general], and the missing [sequin] is added at the
    // end. No language line appears, because the language is empty and the file has no such key
    // yet.
    ASSERT_TRUE(saveDialogSettings(file.path, DialogSettings{}));
    EXPECT_EQ(file.read(),
        "; my notes\n[printer]\nborder=0\n[general]\nhomepage=https://example.org/\neditor=\n"
        "isfabric=0\nfabricname=\nfabriccolor=FFFFFF\nbackcolor=EEEEEE\n[sequin]\nsize1=5\n"
        "size2=1.5\nsequincolor=B4B4B4\n");

    DialogSettings values;
    values.isfabric = true;
    values.backcolor = 0x0000FF; // pure red
    ASSERT_TRUE(saveDialogSettings(file.path, values));
    DialogSettings back;
    readDialogConfig(file.path, kFabrics).applyTo(back);
    EXPECT_TRUE(back.isfabric);
    EXPECT_EQ(back.backcolor, 0x0000FFu);
    EXPECT_TRUE(file.read().contains("isfabric=-1\n"));
    EXPECT_TRUE(file.read().contains("backcolor=0000FF\n"));
}

TEST(DialogSettings, LanguageIsWrittenOnceChosenAndReadBack)
{
    ConfigFile file;
    DialogSettings values;
    values.language = QStringLiteral("en");
    ASSERT_TRUE(saveDialogSettings(file.path, values));
    EXPECT_TRUE(file.read().contains("backcolor=EEEEEE\nlanguage=en\n[sequin]"));
    DialogSettings back;
    readDialogConfig(file.path, kFabrics).applyTo(back);
    EXPECT_EQ(back.language, QStringLiteral("en"));

    // Back to following the locale: the key stays, empty.
    ASSERT_TRUE(saveDialogSettings(file.path, DialogSettings{}));
    // Unlike a missing key, an existing one is overwritten even with an empty value. If it were
    // skipped, language=en would stay and come back on the next read.
    EXPECT_TRUE(file.read().contains("language=\n"));
}

TEST(FabricColours, TheListAsShipped)
{
    const auto rows = fabricColourRows();
    ASSERT_EQ(rows.size(), 85u);
    EXPECT_EQ(fabricColour(rows[0]), 0xFEFEFEu); // "FeFeFe": letter case ignored
    EXPECT_STREQ(rows[0].thread, "800");
    // The number is printed from its high byte down: EB is blue, 23 green and 0A red.
    EXPECT_EQ(formatIniColor(fabricColour(rows[4])), "EB230A");
    EXPECT_STREQ(rows[4].thread, "700");
    EXPECT_EQ(fabricColour(rows[4]) & 0xFF, 0x0Au); // red is the low byte
    // The repeated row stays, and the first of equal colours is found.
    EXPECT_EQ(fabricColour(rows[53]), fabricColour(rows[58]));
    // Rows 53 and 58 are equal, so the order of the rows decides which index is returned.
    EXPECT_EQ(findFabricColourRow(0x8C8C96), 53);
    EXPECT_STREQ(rows[84].key, "FFFFFF");
    EXPECT_STREQ(rows[84].thread, "800");
    EXPECT_EQ(findFabricColourRow(0x123457), -1);
}

TEST(EditorProgram, PathsAndNamesOnThePath)
{
    QTemporaryDir dir;
    // Writes a small script and returns its full path. The permissions come last, since they take
    // away the owner's right to write.
    const auto make = [&](const QString& name, bool executable) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        f.setPermissions(executable ? QFile::ReadOwner | QFile::ExeOwner : QFile::ReadOwner);
        return f.fileName();
    };
    const QString tool = make(QStringLiteral("stitcher"), true);
    const QString text = make(QStringLiteral("readme"), false);
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    const QByteArray oldPath = qgetenv("PATH");
    // With only the temporary folder on PATH, no program installed on the machine can answer for a
    // bare name. The checks in the loop are EXPECTs, which go on after a failure, so the old PATH
    // is still restored.
    qputenv("PATH", QFile::encodeName(dir.path()));

    struct Case
    {
        QString text;
        QString path; // "" when it is not found
        const char* problemMentions;
    };
    // A full path gets a message about that very file, while a bare name is searched on PATH. The
    // same readme therefore gives "executable" by its path but "PATH" by its name. Blanks around
    // the text are dropped first.
    const Case cases[] = {
        {tool, tool, ""},
        {QStringLiteral("  ") + tool + QStringLiteral(" "), tool, ""},
        {QStringLiteral("stitcher"), tool, ""}, // a bare name on PATH
        {QStringLiteral("nothere"), {}, "PATH"},
        {QStringLiteral("readme"), {}, "PATH"}, // on PATH but not executable
        {text, {}, "executable"},
        {dir.filePath(QStringLiteral("folder")), {}, "folder"},
        {dir.filePath(QStringLiteral("gone")), {}, "does not exist"},
        {QString(), {}, "set"},
    };
    for (const Case& c : cases) {
        const EditorProgram found = findEditor(c.text);
        EXPECT_EQ(found.path, c.path) << c.text.toStdString();
        EXPECT_EQ(found.found(), found.problem.isEmpty());
        EXPECT_TRUE(found.problem.contains(QLatin1String(c.problemMentions)))
            << c.text.toStdString() << ": " << found.problem.toStdString();
    }
    qputenv("PATH", oldPath);
}
