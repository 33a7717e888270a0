// Reading a DST file for playback, fitting it into the drawing area, and the controls of
// each state.
#include "playback/PlaybackTrack.h"
#include "playback/PlaybackControls.h"
#include "playback/PlaybackFit.h"

#include "support/DstBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace hoop {
namespace {

using test::DstBuilder;

TEST(PlaybackTrack, CountsColoursAndBoxesTheStart)
{
    // Wholly right of and below the start: the box still reaches back to (0, 0).
    DstBuilder d;
    d.stitch(100, -50).colorChange().stitch(20, -10).colorChange().stitch(5, 0);
    const PlaybackTrack track(d.file());
    EXPECT_EQ(track.size(), 5u);
    EXPECT_EQ(track.colours(), 3u);
    EXPECT_EQ(track.control(1), DstBuilder::kColorChange);
    EXPECT_EQ(track.move(0), (PlaybackPoint{100, 50}));
    const PlaybackBox& box = track.box();
    EXPECT_EQ(box.left, -10);
    EXPECT_EQ(box.top, -10);
    EXPECT_EQ(box.right, 135);
    EXPECT_EQ(box.bottom, 70);
}

TEST(PlaybackTrack, ReadsTheFileAsItIsNow)
{
    const std::filesystem::path dir
        = std::filesystem::temp_directory_path() / ("playback-track-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "changing.dst";
    DstBuilder d;
    for (int i = 0; i < 1000; ++i) {
        d.stitch(1, 1);
    }
    d.save(file.string());
    PlaybackTrack track;
    ASSERT_TRUE(PlaybackTrack::read(file.string(), track));
    EXPECT_EQ(track.size(), 1000u);

    // Cut short by another program after the design was opened: only what is there now.
    std::filesystem::resize_file(file, 520);
    const Status cut = PlaybackTrack::read(file.string(), track);
    EXPECT_TRUE(cut);
    EXPECT_EQ(track.size(), 0u);
    EXPECT_FALSE(track.playable());

    std::filesystem::remove(file);
    const Status gone = PlaybackTrack::read(file.string(), track);
    EXPECT_EQ(gone.code, Status::Code::NotFound);
    EXPECT_EQ(track.size(), 0u);
    // A folder by the design's name is no file.
    std::filesystem::create_directory(file);
    EXPECT_FALSE(PlaybackTrack::read(file.string(), track));
    std::filesystem::remove_all(dir);
}

TEST(PlaybackFit, FillsTheLimitingSideAndCentresTheOther)
{
    struct Case
    {
        PlaybackBox box;
        int width, height;
        double q, xoff, yoff;
        PlaybackXY topLeft, bottomRight; // the box's corners placed
    };
    const Case cases[] = {
        // 200 x 100 units into 400 x 400: width limits, q = 2, 100 pixels above and below.
        {{-100, -50, 100, 50}, 400, 400, 2, 0, 100, {0, 100}, {400, 300}},
        // 100 x 200 into 400 x 400: height limits, centred sideways.
        {{-50, -100, 50, 100}, 400, 400, 2, 100, 0, {100, 0}, {300, 400}},
        // An off-centre box: still centred in the area.
        {{0, -20, 100, 30}, 200, 300, 2, 0, 100, {0, 100}, {200, 200}},
        // The margin (301 - 100) / 2 = 100.5 rounds to even: 100.
        {{-50, -50, 50, 50}, 100, 301, 1, 0, 100, {0, 100}, {100, 200}},
        // (303 - 100) / 2 = 101.5 rounds to 102.
        {{-50, -50, 50, 50}, 100, 303, 1, 0, 102, {0, 102}, {100, 202}},
        // Equal ratios: the width is taken.
        {{-10, -10, 10, 10}, 40, 40, 2, 0, 0, {0, 0}, {40, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        const PlaybackFit fit = fitPlayback(c.box, c.width, c.height);
        EXPECT_DOUBLE_EQ(fit.q, c.q);
        EXPECT_DOUBLE_EQ(fit.xoff, c.xoff);
        EXPECT_DOUBLE_EQ(fit.yoff, c.yoff);
        const PlaybackXY a = fit.place({c.box.left, c.box.top});
        const PlaybackXY b = fit.place({c.box.right, c.box.bottom});
        EXPECT_DOUBLE_EQ(a.x, c.topLeft.x);
        EXPECT_DOUBLE_EQ(a.y, c.topLeft.y);
        EXPECT_DOUBLE_EQ(b.x, c.bottomRight.x);
        EXPECT_DOUBLE_EQ(b.y, c.bottomRight.y);
        EXPECT_NEAR(fit.sequinOuter, c.q * 8.7 * 2.83465, 1e-9);
        EXPECT_NEAR(fit.sequinHole, c.q * 2.61 * 2.83465, 1e-9);
    }
}

TEST(PlaybackControls, EachStateEnablesItsButtons)
{
    struct Row
    {
        PlaybackState state;
        PlaybackControls controls; // timer, continue, pause, halt, restart
    };
    const Row table[] = {
        {PlaybackState::Playing, {true, false, true, true, true}},
        {PlaybackState::Paused, {false, true, false, true, true}},
        {PlaybackState::Halted, {false, true, false, false, false}},
        {PlaybackState::Finished, {false, false, false, false, true}},
        {PlaybackState::Empty, {false, false, false, false, false}},
    };
    for (const Row& row : table) {
        EXPECT_EQ(controlsFor(row.state), row.controls) << static_cast<int>(row.state);
    }
}

} // namespace
} // namespace hoop
