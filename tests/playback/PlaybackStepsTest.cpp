// The sewing-out sequence driven step by step, with what each step draws recorded.
#include "playback/PlaybackSteps.h"

#include "support/DstBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hoop {
namespace {

using test::DstBuilder;

constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0xFF0000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

struct Drawn
{
    char kind; // 's'titch, 'j'ump, 'q' sequin, 'p'oint
    PlaybackPoint from;
    PlaybackPoint to;
    std::uint32_t colour;

    bool operator==(const Drawn&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Drawn& d)
{
    return os << d.kind << " (" << d.from.x << "," << d.from.y << ")->(" << d.to.x << "," << d.to.y
              << ") #" << std::hex << d.colour << std::dec;
}

class Recorder : public PlaybackSink
{
public:
    std::vector<Drawn> drawn;

    void stitch(PlaybackPoint a, PlaybackPoint b, std::uint32_t c) override
    {
        drawn.push_back({'s', a, b, c});
    }
    void jump(PlaybackPoint a, PlaybackPoint b, std::uint32_t c) override
    {
        drawn.push_back({'j', a, b, c});
    }
    void sequin(PlaybackPoint a, std::uint32_t c) override { drawn.push_back({'q', a, a, c}); }
    void point(PlaybackPoint a) override { drawn.push_back({'p', a, a, kWhite}); }
};

PlaybackTrack trackOf(const DstBuilder& d)
{
    return PlaybackTrack(d.file());
}

// Steps until the end, recording everything drawn.
std::vector<Drawn> playAll(PlaybackSteps& steps, bool points = false)
{
    Recorder r;
    while (steps.step(points, r)) { }
    return r.drawn;
}

std::string counters(const PlaybackSteps& s, const PlaybackTrack& t)
{
    return std::to_string(s.stitchNumber()) + "/" + std::to_string(t.size()) + " "
        + std::to_string(s.colourNumber()) + "/" + std::to_string(t.colours());
}

TEST(PlaybackSteps, SegmentsFollowTheCurrentRecordsControlByte)
{
    // Positions (y turned over): 0:(10,0) 1:(20,0) 2:(20,-30) jump 3:(25,-30) 4:(25,-30)
    // colour change, 5:(35,-30) 6:(45,-30).
    DstBuilder d;
    d.stitch(10, 0).stitch(10, 0).jump(0, 30).stitch(5, 0).colorChange().stitch(10, 0).stitch(
        10, 0);
    const PlaybackTrack track = trackOf(d);
    ASSERT_EQ(track.size(), 7u);
    EXPECT_EQ(track.colours(), 2u);
    PlaybackSteps steps(track, {kRed, kGreen});
    EXPECT_EQ(counters(steps, track), "1/7 1/2");

    const std::vector<Drawn> expected = {
        {'s', {10, 0}, {20, 0}, kRed},
        // The segment into the jump is solid, the jump record's own segment dashed.
        {'s', {20, 0}, {20, -30}, kRed},
        {'j', {20, -30}, {25, -30}, kRed},
        {'s', {25, -30}, {25, -30}, kRed},
        // The colour change takes the next colour and lifts the needle: its segment is a
        // dashed move in the colour last drawn.
        {'j', {25, -30}, {35, -30}, kRed},
        {'s', {35, -30}, {45, -30}, kGreen},
    };
    Recorder r;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_TRUE(steps.step(false, r));
        EXPECT_EQ(r.drawn.back(), expected[i]) << "step " << i;
        if (i == 3) {
            EXPECT_EQ(counters(steps, track), "5/7 1/2");
        }
    }
    EXPECT_EQ(r.drawn.size(), expected.size());
    // The counter ends at (records - 1) / records, in the last colour.
    EXPECT_TRUE(steps.finished());
    EXPECT_EQ(counters(steps, track), "6/7 2/2");
    EXPECT_EQ(steps.needle(), (PlaybackPoint{35, -30}));
    EXPECT_FALSE(steps.step(false, r));
    EXPECT_EQ(r.drawn.size(), expected.size()) << "nothing is drawn past the end";
    EXPECT_EQ(counters(steps, track), "6/7 2/2");
}

TEST(PlaybackSteps, SequinsOnlyBetweenSwitchesAtNeedleUpRecords)
{
    DstBuilder d;
    d.stitch(5, 0).jump(5, 0); // a jump outside sequin mode: no sequin
    d.sequinSwitch().stitch(5, 0).jump(5, 0).record(0, 0, 0xC0).jump(5, 0).sequinSwitch();
    d.jump(5, 0).stitch(5, 0).stitch(5, 0);
    const PlaybackTrack track = trackOf(d);
    PlaybackSteps steps(track, {kBlue});
    std::vector<PlaybackPoint> sequins;
    for (const Drawn& drawn : playAll(steps)) {
        if (drawn.kind == 'q') {
            sequins.push_back(drawn.from);
        }
    }
    // At the records 0x83 and 0xC0 inside the mode (x = 20 and 20), and the last jump of it
    // (x = 25); the stitch in the mode and the jump after the second switch have none.
    EXPECT_EQ(sequins, (std::vector<PlaybackPoint>{{20, 0}, {20, 0}, {25, 0}}));
}

TEST(PlaybackSteps, NeedlePointsTurnTheDrawingColourWhite)
{
    DstBuilder d;
    d.stitch(10, 0).jump(10, 0).jump(10, 0).stitch(10, 0).stitch(10, 0);
    const PlaybackTrack track = trackOf(d);
    PlaybackSteps steps(track, {kRed});
    const std::vector<Drawn> drawn = playAll(steps, true);
    const std::vector<Drawn> expected = {
        {'s', {10, 0}, {20, 0}, kRed},
        {'p', {10, 0}, {10, 0}, kWhite},
        {'j', {20, 0}, {30, 0}, kWhite},
        {'p', {20, 0}, {20, 0}, kWhite},
        {'j', {30, 0}, {40, 0}, kWhite},
        {'p', {30, 0}, {30, 0}, kWhite},
        {'s', {40, 0}, {50, 0}, kRed},
        {'p', {40, 0}, {40, 0}, kWhite},
    };
    EXPECT_EQ(drawn, expected);
}

TEST(PlaybackSteps, ColoursPastTheListAreWhiteAndRestartBeginsAgain)
{
    DstBuilder d;
    d.stitch(1, 0).colorChange().stitch(1, 0).colorChange().stitch(1, 0).stitch(1, 0);
    const PlaybackTrack track = trackOf(d);
    PlaybackSteps steps(track, {kRed, kGreen});
    const std::vector<Drawn> first = playAll(steps);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.back().colour, kWhite);
    EXPECT_EQ(counters(steps, track), "5/6 3/3");

    steps.restart();
    EXPECT_EQ(counters(steps, track), "1/6 1/3");
    EXPECT_EQ(steps.stepsTaken(), 0u);
    EXPECT_EQ(playAll(steps), first) << "restart replays from the first record and colour";
}

TEST(PlaybackSteps, SpeedIsStepsPerTick)
{
    DstBuilder d;
    for (int i = 0; i < 30; ++i) {
        d.stitch(3, 1);
    }
    const PlaybackTrack track = trackOf(d);
    PlaybackSteps steps(track, {kRed});
    Recorder r;
    for (const int speed : {1, 10}) {
        const std::size_t before = steps.record();
        for (int i = 0; i < speed; ++i) {
            steps.step(false, r);
        }
        EXPECT_EQ(steps.record() - before, static_cast<std::size_t>(speed));
    }
}

// Files too short to hold two records: nothing drawn, nothing read past the records, the
// finished state at once.
TEST(PlaybackSteps, NothingToPlay)
{
    struct Case
    {
        const char* name;
        std::vector<std::uint8_t> file;
        const char* counters;
    };
    const std::vector<std::uint8_t> oneRecord = DstBuilder().stitch(4, 4).file();
    std::vector<std::uint8_t> shortOfTwo = DstBuilder().stitch(4, 4).stitch(1, 1).file();
    shortOfTwo.resize(524); // (size - 519) div 3 = 1 record
    const std::vector<Case> cases = {
        {"empty", {}, "0/0 1/1"},
        {"shorter than a header", std::vector<std::uint8_t>(300, 0xC3), "0/0 1/1"},
        {"header only", std::vector<std::uint8_t>(512, 0), "0/0 1/1"},
        {"522 bytes", std::vector<std::uint8_t>(522, 0), "0/0 1/1"},
        {"one record", oneRecord, "1/1 1/1"},
        {"a byte short of two", shortOfTwo, "1/1 1/1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlaybackTrack track(c.file);
        EXPECT_FALSE(track.playable());
        PlaybackSteps steps(track, {});
        EXPECT_TRUE(steps.finished());
        EXPECT_TRUE(playAll(steps, true).empty());
        EXPECT_EQ(counters(steps, track), c.counters);
        steps.restart();
        EXPECT_TRUE(steps.finished());
    }
    // Two records are one step.
    const PlaybackTrack two(DstBuilder().stitch(4, 0).stitch(4, 0).file());
    PlaybackSteps steps(two, {kRed});
    EXPECT_EQ(playAll(steps).size(), 1u);
    EXPECT_EQ(counters(steps, two), "1/2 1/1");
}

TEST(PlaybackSteps, AnyFormatsRecordsSewInTheViewsColours)
{
    // In 1/6 mm (PCS's unit): a jump, two stitches, an empty colour section (two changes in a
    // row: one colour index, as the design model numbers them), a trim, a stitch, the end.
    StitchPattern p;
    p.unitMm = 1.0 / 6.0;
    using K = StitchKind;
    p.records = {{6, 0, K::Jump}, {12, 0, K::Stitch}, {12, 6, K::Stitch}, {12, 6, K::Color},
        {12, 6, K::Color}, {18, 6, K::Trim}, {18, 12, K::Stitch}, {18, 12, K::Color},
        {18, 12, K::End}};
    const PlaybackTrack track(p);
    EXPECT_EQ(track.size(), 9u);
    EXPECT_EQ(track.colours(), 2u); // the last change starts no section that sews
    EXPECT_EQ(track.move(0), (PlaybackPoint{10, 0}));
    EXPECT_EQ(track.box().right, 30 + 10);
    PlaybackSteps steps(track, {kRed, kGreen, kBlue});
    const std::vector<Drawn> drawn = playAll(steps);
    const std::vector<Drawn> expected = {
        {'j', {10, 0}, {20, 0}, kRed}, // the jump's record: needle up
        {'s', {20, 0}, {20, 10}, kRed},
        {'s', {20, 10}, {20, 10}, kRed},
        {'j', {20, 10}, {20, 10}, kRed}, // the change: green from here
        {'j', {20, 10}, {30, 10}, kRed},
        {'j', {30, 10}, {30, 20}, kRed}, // the trim moves with the needle up
        {'s', {30, 20}, {30, 20}, kGreen},
        {'j', {30, 20}, {30, 20}, kGreen},
    };
    EXPECT_EQ(drawn, expected);
}

} // namespace
} // namespace hoop
