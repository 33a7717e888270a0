// The playback window on Xvfb, its timer held so the tests give the ticks: counters, buttons,
// the kept image's pixels and the needle marker on the screen.
#include "playback/window/PlaybackWindow.h"
#include "playback/window/PlaybackCanvas.h"

#include "support/DstBuilder.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cstdlib>
#include <memory>

// GoogleTest prints QStrings as text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace hoop {
namespace {

using test::DstBuilder;

constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kBlue = 0xFF0000;

// 40 stitches of 10 units to the right, a colour change, 40 more: 81 records.
DstBuilder lineDesign()
{
    DstBuilder d;
    for (int i = 0; i < 40; ++i) {
        d.stitch(10, 0);
    }
    d.colorChange();
    for (int i = 0; i < 40; ++i) {
        d.stitch(10, 0);
    }
    return d;
}

class PlaybackWindowTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    std::unique_ptr<PlaybackWindow> window;

    std::filesystem::path write(const std::string& name, const std::vector<std::uint8_t>& bytes)
    {
        const std::filesystem::path path = dir.filePath(QString::fromStdString(name)).toStdString();
        QFile f(QString::fromStdString(path.string()));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return path;
    }

    // Opens the window on `file`, its timer held, shown at `size`.
    void open(const std::filesystem::path& file, QSize size = QSize(1100, 480))
    {
        window = std::make_unique<PlaybackWindow>();
        window->holdTimer(true);
        window->play(file, {kRed, kBlue});
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // It opens maximised; the tests choose their size.
        window->setWindowState(Qt::WindowNoState);
        window->resize(size);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return window->canvas()->size() == size - QSize(0, 40); }));
    }

    QString text(const QString& start) const
    {
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->text().startsWith(start)) {
                return label->text();
            }
        }
        return {};
    }

    QAbstractButton* button(const QString& name) const
    {
        for (QToolButton* b : window->findChildren<QToolButton*>()) {
            if (b->accessibleName() == name) {
                return b;
            }
        }
        return nullptr;
    }

    QSlider* speedBar() const { return window->findChild<QSlider*>(); }

    // The speed bar to 10 from the keyboard (Up: Left, Right, Home and End move the needle).
    void fastest() const
    {
        for (int i = 0; i < 9; ++i) {
            QTest::keyClick(speedBar(), Qt::Key_Up);
        }
    }

    // Types `number` into the spin box named `name` and confirms it with Return.
    void typeInto(const char* name, int number) const
    {
        auto* box = window->findChild<QSpinBox*>(QLatin1String(name));
        ASSERT_NE(box, nullptr) << name;
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::number(number));
        QTest::keyClick(box, Qt::Key_Return);
    }

    QString stitches() const { return text(QStringLiteral("针数：")); }
    QString colours() const { return text(QStringLiteral("色序：")); }
    // continue, pause, halt, restart enabled; the timer on.
    std::string controls() const
    {
        std::string out;
        for (const char* name : {"Continue", "Pause", "Halt", "Restart"}) {
            out += button(QString::fromLatin1(name))->isEnabled() ? 'E' : '-';
        }
        return out + (window->ticking() ? " on" : " off");
    }

    void tickUntilFinished()
    {
        for (int i = 0; i < 1000 && window->state() == PlaybackState::Playing; ++i) {
            window->tick();
        }
    }
};

// Pixels within 3 of `colour` in every channel.
int countColour(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            n += std::abs(qRed(p) - qRed(colour)) <= 3 && std::abs(qGreen(p) - qGreen(colour)) <= 3
                    && std::abs(qBlue(p) - qBlue(colour)) <= 3
                ? 1
                : 0;
        }
    }
    return n;
}

TEST_F(PlaybackWindowTest, TicksSewRecordsAtTheBarsSpeed)
{
    open(write("line.dst", lineDesign().file()));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("走针"));
    EXPECT_EQ(text(QStringLiteral("针数：")), QStringLiteral("针数：1 / 81"));
    EXPECT_EQ(text(QStringLiteral("色序：")), QStringLiteral("色序：1 / 2"));
    EXPECT_EQ(speedBar()->value(), 1);

    window->tick();
    EXPECT_EQ(text(QStringLiteral("针数：")), QStringLiteral("针数：2 / 81"));
    // The design (820 x 20 units, 10 units of margin) fills the 1100 pixels' width: one stitch
    // of 10 units is about 13 pixels, its middle in the thread colour, its ends darker.
    const QImage sewn = window->canvas()->image();
    EXPECT_GT(countColour(sewn, qRgb(255, 0, 0)), 0);

    fastest();
    EXPECT_EQ(window->speed(), 10);
    window->tick();
    EXPECT_EQ(text(QStringLiteral("针数：")), QStringLiteral("针数：12 / 81"));
    EXPECT_GT(countColour(window->canvas()->image(), qRgb(205, 0, 0)), 0);
    for (int i = 0; i < 4; ++i) {
        window->tick();
    }
    // Past the colour change (record 40): the second colour.
    EXPECT_EQ(text(QStringLiteral("色序：")), QStringLiteral("色序：2 / 2"));
    EXPECT_GT(countColour(window->canvas()->image(), qRgb(0, 0, 255)), 0);

    // The needle marker is on the screen, not in the kept image: black bars with a white
    // hairline at the current record.
    const QImage screen = window->canvas()->grab().toImage();
    const QPoint at = window->canvas()->markerPosition();
    EXPECT_EQ(screen.pixel(at + QPoint(0, -10)) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(screen.pixel(at + QPoint(-1, -10)) & 0xFFFFFF, 0u);
    EXPECT_EQ(screen.pixel(at + QPoint(10, 0)) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_NE(window->canvas()->image().pixel(at + QPoint(0, -10)) & 0xFFFFFF, 0xFFFFFFu);

    // Opened again: speed 1 on the bar and in the ticks.
    window->play(write("again.dst", lineDesign().file()), {kRed});
    EXPECT_EQ(speedBar()->value(), 1);
    window->tick();
    EXPECT_EQ(text(QStringLiteral("针数：")), QStringLiteral("针数：2 / 81"));
}

TEST_F(PlaybackWindowTest, ButtonsFollowTheStateTable)
{
    open(write("line.dst", lineDesign().file()));
    struct Row
    {
        const char* press; // nullptr: play to the end
        const char* controls;
    };
    const Row rows[] = {
        {"", "-EEE on"}, // playing after opening
        {"Pause", "E-EE off"},
        {"Continue", "-EEE on"},
        {"Halt", "E--- off"},
        {"Continue", "-EEE on"},
        {nullptr, "---E off"}, // finished
        {"Restart", "-EEE on"},
        {"Halt", "E--- off"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.press ? row.press : "to the end");
        if (row.press == nullptr) {
            tickUntilFinished();
        } else if (*row.press != '\0') {
            QAbstractButton* b = button(QString::fromLatin1(row.press));
            ASSERT_TRUE(b->isEnabled());
            QTest::mouseClick(b, Qt::LeftButton);
        }
        EXPECT_EQ(controls(), row.controls);
    }
    // Paused and halted keep the position; ticks do nothing.
    const QString at = text(QStringLiteral("针数："));
    window->tick();
    EXPECT_EQ(text(QStringLiteral("针数：")), at);
}

TEST_F(PlaybackWindowTest, EndsAtTheLastRecordAndRestartsFromTheFirst)
{
    open(write("line.dst", lineDesign().file()));
    window->tick();
    tickUntilFinished();
    EXPECT_EQ(window->state(), PlaybackState::Finished);
    EXPECT_EQ(text(QStringLiteral("针数：")), QStringLiteral("针数：80 / 81"));
    EXPECT_EQ(text(QStringLiteral("色序：")), QStringLiteral("色序：2 / 2"));
    const QImage finished = window->canvas()->image();

    QTest::mouseClick(button(QStringLiteral("Restart")), Qt::LeftButton);
    EXPECT_EQ(text(QStringLiteral("针数：")), QStringLiteral("针数：1 / 81"));
    EXPECT_EQ(text(QStringLiteral("色序：")), QStringLiteral("色序：1 / 2"));
    const QImage cleared = window->canvas()->image();
    EXPECT_EQ(countColour(cleared, qRgb(0, 0, 0)), cleared.width() * cleared.height());
    window->tick();
    EXPECT_GT(countColour(window->canvas()->image(), qRgb(255, 0, 0)), 0)
        << "the first colour again";
    tickUntilFinished();
    EXPECT_EQ(window->canvas()->image(), finished);
}

// A later size fits the design again and draws what was sewn so far: the same picture as
// sewing at that size from the start.
TEST_F(PlaybackWindowTest, ResizeRedrawsWhatWasSewn)
{
    DstBuilder d = lineDesign();
    d.jump(0, 50).sequinSwitch().jump(10, 0).jump(10, 0).sequinSwitch().stitch(0, -40);
    const auto file = write("mixed.dst", d.file());
    const auto sew = [this] {
        QTest::mouseClick(window->findChild<QCheckBox*>(), Qt::LeftButton);
        fastest();
        for (int i = 0; i < 9; ++i) {
            window->tick();
        }
    };
    open(file, QSize(1200, 500));
    sew();
    const QString counter = text(QStringLiteral("针数："));
    window->resize(1050, 700);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->canvas()->size() == QSize(1050, 660); }));
    EXPECT_EQ(text(QStringLiteral("针数：")), counter);
    const QImage refitted = window->canvas()->image();

    open(file, QSize(1050, 700));
    sew();
    EXPECT_EQ(refitted, window->canvas()->image());
    EXPECT_GT(countColour(refitted, qRgb(255, 255, 255)), 0) << "needle points";
}

TEST_F(PlaybackWindowTest, KeysPauseStepAndJump)
{
    open(write("line.dst", lineDesign().file()));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(window->windowFlags() & Qt::FramelessWindowHint);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QWidget* focus = speedBar(); // the keys work wherever the focus is but in a number box
    focus->setFocus();

    QTest::keyClick(focus, Qt::Key_Space);
    EXPECT_EQ(window->state(), PlaybackState::Paused);
    QTest::keyClick(focus, Qt::Key_Space);
    EXPECT_EQ(window->state(), PlaybackState::Playing);
    EXPECT_EQ(speedBar()->value(), 1);

    // Right steps on and pauses; Left steps back to exactly what was sewn before.
    QTest::keyClick(focus, Qt::Key_Right);
    QTest::keyClick(focus, Qt::Key_Right);
    EXPECT_EQ(window->state(), PlaybackState::Paused);
    EXPECT_EQ(stitches(), QStringLiteral("针数：3 / 81"));
    const QImage two = window->canvas()->image();
    QTest::keyClick(focus, Qt::Key_Right);
    EXPECT_EQ(stitches(), QStringLiteral("针数：4 / 81"));
    EXPECT_NE(window->canvas()->image(), two);
    QTest::keyClick(focus, Qt::Key_Left);
    EXPECT_EQ(stitches(), QStringLiteral("针数：3 / 81"));
    EXPECT_EQ(window->canvas()->image(), two);

    // End: all sewn, in the second colour; Home: back to the start with nothing sewn.
    QTest::keyClick(focus, Qt::Key_End);
    EXPECT_EQ(window->state(), PlaybackState::Finished);
    EXPECT_EQ(stitches(), QStringLiteral("针数：80 / 81"));
    EXPECT_EQ(colours(), QStringLiteral("色序：2 / 2"));
    EXPECT_GT(countColour(window->canvas()->image(), qRgb(0, 0, 255)), 0);
    QTest::keyClick(focus, Qt::Key_Home);
    EXPECT_EQ(window->state(), PlaybackState::Paused);
    EXPECT_EQ(stitches(), QStringLiteral("针数：1 / 81"));
    EXPECT_EQ(countColour(window->canvas()->image(), qRgb(0, 0, 0)),
        window->canvas()->image().width() * window->canvas()->image().height());
    QTest::keyClick(focus, Qt::Key_Left); // nothing before the start
    EXPECT_EQ(stitches(), QStringLiteral("针数：1 / 81"));

    // The boxes jump to a stitch and to the first stitch of a colour (the change is record 40).
    typeInto("goToStitch", 50);
    EXPECT_EQ(stitches(), QStringLiteral("针数：50 / 81"));
    EXPECT_EQ(colours(), QStringLiteral("色序：2 / 2"));
    typeInto("goToColour", 1);
    EXPECT_EQ(stitches(), QStringLiteral("针数：1 / 81"));
    typeInto("goToColour", 2);
    EXPECT_EQ(stitches(), QStringLiteral("针数：42 / 81"));
    EXPECT_EQ(colours(), QStringLiteral("色序：2 / 2"));
    EXPECT_EQ(window->state(), PlaybackState::Paused);
    // In a number box the keys edit the number.
    QTest::keyClick(window->findChild<QSpinBox*>(QStringLiteral("goToStitch")), Qt::Key_Home);
    EXPECT_EQ(stitches(), QStringLiteral("针数：42 / 81"));
}

TEST_F(PlaybackWindowTest, SequinRingsAtTheEdgeStayInTheWindow)
{
    // Rings at both ends of a wide design, which fills the width.
    DstBuilder d;
    d.sequinSwitch().jump(0, 0).jump(100, 0).jump(100, 0).jump(0, 0).sequinSwitch();
    d.stitch(0, 0).stitch(0, 0);
    open(write("sequins.dst", d.file()));
    for (int i = 0; i < 10; ++i) {
        window->tick();
    }
    ASSERT_EQ(window->state(), PlaybackState::Finished);
    const QImage image = window->canvas()->image();
    const auto columnLit = [&](int x) {
        for (int y = 0; y < image.height(); ++y) {
            if ((image.pixel(x, y) & 0xFFFFFF) != 0) {
                return true;
            }
        }
        return false;
    };
    EXPECT_FALSE(columnLit(0));
    EXPECT_FALSE(columnLit(image.width() - 1));
    EXPECT_TRUE(columnLit(8)); // the ring's outer edge, close to the side
    EXPECT_TRUE(columnLit(image.width() - 9));
}

TEST_F(PlaybackWindowTest, NothingToPlay)
{
    std::vector<std::uint8_t> truncatedRecord = DstBuilder().stitch(4, 4).file();
    truncatedRecord.resize(524);
    struct Case
    {
        const char* name;
        std::filesystem::path file;
        const char* stitches;
    };
    const Case cases[] = {
        {"missing", dir.filePath(QStringLiteral("gone.dst")).toStdString(), "针数：0 / 0"},
        {"shorter than a header", write("short.dst", std::vector<std::uint8_t>(100, 0x83)),
            "针数：0 / 0"},
        {"one record", write("one.dst", truncatedRecord), "针数：1 / 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.file);
        EXPECT_EQ(text(QStringLiteral("针数：")), QString::fromUtf8(c.stitches));
        EXPECT_EQ(text(QStringLiteral("色序：")), QStringLiteral("色序：1 / 1"));
        EXPECT_EQ(controls(), "---- off");
        EXPECT_FALSE(window->canvas()->message().isEmpty());
        window->tick();
        EXPECT_EQ(text(QStringLiteral("针数：")), QString::fromUtf8(c.stitches));
        // The reason is written over the black area.
        const QImage screen = window->canvas()->grab().toImage();
        EXPECT_LT(countColour(screen, qRgb(0, 0, 0)), screen.width() * screen.height());
    }
}

TEST_F(PlaybackWindowTest, EscClosesAndTheTimerDrivesThePlayback)
{
    open(write("line.dst", lineDesign().file()));
    window->holdTimer(false);
    EXPECT_TRUE(window->timerRunning());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return text(QStringLiteral("针数：")) != QStringLiteral("针数：1 / 81"); }));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->timerRunning());
}

} // namespace
} // namespace hoop
