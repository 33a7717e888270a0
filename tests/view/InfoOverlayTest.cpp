// The words a user reads over the view: the information text, for a few designs, exactly.
#include "view/InfoOverlay.h"

#include "ViewFixture.h"

#include <QFile>
#include <QLocale>

#include <map>
#include <utility>

namespace hoop::test {
namespace {

struct Shown
{
    QString name;
    QString stitches;
    QString colors;
    QString sequins;
    QString millimetres;
    QString inches;
    QString scale;
};

// A small sequin design: 11 records, a colour change, three sequins dropped, 8 x 4 mm.
DstBuilder sequinDesign()
{
    DstBuilder dst;
    dst.stitch(0, 0).stitch(50, 0);
    dst.sequinSwitch().jump(10, 0).jump(10, 0).jump(10, 0).sequinSwitch();
    dst.jump(0, 30).colorChange().stitch(-20, 0).stitch(0, -40);
    return dst;
}

class InfoOverlayTest : public ViewFixture
{
protected:
    // The overlay texts by where they stand (x, y of the baseline's left end).
    std::map<std::pair<int, int>, QString> shown(const QLocale& locale) const
    {
        std::map<std::pair<int, int>, QString> at;
        for (const OverlayText& t :
            infoOverlayTexts(view_->dstfile(), view_->designsummary(), locale)) {
            at[{static_cast<int>(t.baseline.x()), static_cast<int>(t.baseline.y())}] = t.text;
        }
        return at;
    }
};

TEST_F(InfoOverlayTest, TheTextOverTheViewForAFewDesigns)
{
    struct Case
    {
        QString file; // from the test data, or "" for sequinDesign() saved as 花样.dst
        QLocale locale;
        float zoom; // one Setscale step, 1 for none
        Shown expected;
    };
    const QLocale c = QLocale::c();
    const QLocale german(QLocale::German, QLocale::Germany);
    const Case cases[] = {
        {"Star.DST", c, 1, {"Star", "2564", "2", "0", "59.1 * 62.3", "2.327 * 2.453", "1"}},
        {"Star.DST", german, 1.2f,
            {"Star", "2564", "2", "0", "59,1 * 62,3", "2,327 * 2,453", "1,2"}},
        {"spiralbox.dst", c, 0.8f,
            {"spiralbox", "93", "16", "0", "36.3 * 36.2", "1.429 * 1.425", "0.8"}},
        {"shamrockin.dst", c, 1,
            {"shamrockin", "1475", "1", "0", "49.9 * 49.3", "1.965 * 1.941", "1"}},
        {"", c, 1, {"花样", "11", "2", "3", "8 * 4", "0.315 * 0.157", "1"}},
    };
    for (const Case& k : cases) {
        const QString path = k.file.isEmpty() ? write(QStringLiteral("花样.dst"), sequinDesign())
                                              : QStringLiteral(HOOP_TEST_DATA "/") + k.file;
        ASSERT_TRUE(view_->loaddstfile(QFile::encodeName(path).toStdString(), false).isOk())
            << path.toStdString();
        if (k.zoom != 1) {
            view_->Setscale(k.zoom);
        }
        const auto at = shown(k.locale);
        const std::map<std::pair<int, int>, QString> expected = {
            {{10, 20}, "Name:"},
            {{10, 40}, "Stitches:"},
            {{10, 60}, "Colors:"},
            {{10, 80}, "Sequins:"},
            {{10, 100}, "Size(mm):"},
            {{10, 120}, "Size(inch):"},
            {{10, 140}, "scale:"},
            {{80, 20}, k.expected.name},
            {{80, 40}, k.expected.stitches},
            {{80, 60}, k.expected.colors},
            {{80, 80}, k.expected.sequins},
            {{80, 100}, k.expected.millimetres},
            {{80, 120}, k.expected.inches},
            {{80, 140}, k.expected.scale},
        };
        EXPECT_EQ(at, expected) << path.toStdString();
    }
}

} // namespace
} // namespace hoop::test
