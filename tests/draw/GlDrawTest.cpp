// The shared stitch drawing on a windowless Mesa context: textures as uploaded, batched
// drawing equal to cached drawing, and colour changes reaching the picture.
#include "DstBuilder.h"
#include "draw/gl/GlFrame.h"
#include "draw/gl/GlTexture.h"
#include "draw/gl/StitchDrawer.h"
#include "draw/offscreen/OffscreenContext.h"
#include "draw/thread/ThreadTexels.h"
#include "model/Tembs.h"

#include <gtest/gtest.h>

#include <memory>

namespace hoop {
namespace {

using test::DstBuilder;

// Used for both sides of the context and of the frame, so a picture is 200 by 200 pixels and its
// centre is (100, 100).
constexpr int kSize = 200;

// Gives each test its own context, model and drawer. The drawer works on the model's block list by
// address, so model_ is declared before drawer_ and is destroyed after it.
class GlDrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        context_ = std::make_unique<OffscreenContext>(kSize, kSize);
        ASSERT_TRUE(context_->valid()) << context_->error();
    }
    // The drawer's GL objects can only be deleted while their context exists. The order matters
    // here because the context is reset before the members' own destructors run.
    void TearDown() override
    {
        drawer_.releaseGl();
        context_.reset();
    }

    // Sews `blocks` zigzag blocks with a colour change after each, so 4 blocks give 5 colour
    // indices, the last without stitches. Even indices are green and odd ones red, the low byte
    // being red.
    void loadZigzag(int blocks)
    {
        DstBuilder dst;
        dst.jump(-100, 100).jump(-100, 0);
        for (int b = 0; b < blocks; ++b) {
            dst.stitch(0, 0);
            for (int i = 0; i < 40; ++i) {
                // Each pair of stitches moves (-4, -30) and then (10, 30), a net 6 along x, so 40
                // stitches advance 120 and end at the height they began.
                dst.stitch(i % 2 ? 10 : -4, i % 2 ? 30 : -30);
            }
            dst.jump(10, -20);
            dst.colorChange();
        }
        ASSERT_TRUE(model_.loadfromdata(dst.file(), "zigzag").isOk());
        drawer_.setDesign(&model_.Graphlist());
        std::vector<std::uint32_t> colors;
        for (int k = 0; k < model_.colorcount(); ++k) {
            colors.push_back(k % 2 ? 0x2040E0 : 0x30C030);
        }
        drawer_.setColors(colors, model_.colorcount());
    }

    // Clears to white first, so successive pictures within a test are independent. The result
    // holds three bytes a pixel.
    std::vector<std::uint8_t> drawSimulation()
    {
        setupFrame(kSize, kSize, kSize, kSize, 0xFFFFFF);
        clearFrame();
        drawer_.drawSimulation({kSize / 2.0f, kSize / 2.0f});
        return context_->readPixels();
    }

    std::unique_ptr<OffscreenContext> context_;
    Tembs model_;
    StitchDrawer drawer_;
};

TEST_F(GlDrawTest, ThreadTextureHoldsTheTintedTexels)
{
    const GLuint name = makethreadtexture(0x3366CC);
    ThreadTexels read{};
    // The queries name no texture but read the one bound to GL_TEXTURE_2D, so this relies on
    // makethreadtexture leaving its new texture bound.
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
    EXPECT_EQ(read, makethreadtexels(0x3366CC));
    GLint minFilter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    EXPECT_EQ(minFilter, GL_LINEAR_MIPMAP_LINEAR);
    glDeleteTextures(1, &name);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GlDrawTest, BatchedDrawingGivesTheCachedPicture)
{
    loadZigzag(4);
    SimulationStyle style;
    // Both pictures need the same seed, as the seed decides each stitch's texture offset.
    style.seed = 5;
    drawer_.setStyle(style);
    const std::vector<std::uint8_t> cached = drawSimulation();
    drawer_.setLimits({0, 0, 7}); // every draw built afresh, seven stitches a batch
    const std::vector<std::uint8_t> batched = drawSimulation();
    ASSERT_EQ(cached.size(), batched.size());
    int largest = 0;
    for (std::size_t i = 0; i < cached.size(); ++i) {
        largest = std::max(largest, std::abs(cached[i] - batched[i]));
    }
    EXPECT_LE(largest, 2) << "a recorded and a batched picture differ only by colour rounding";
    // And something was drawn at all.
    EXPECT_NE(std::count(cached.begin(), cached.end(), 255), static_cast<long>(cached.size()));
}

TEST_F(GlDrawTest, AZoomDrawsWhatAFreshBuildAtTheNewScaleDraws)
{
    loadZigzag(2);
    // Reads the model's scale when called, so it must be called after Setscale. The three lengths
    // grow with the scale while the seed stays 3.
    const auto styleAt = [this] {
        return SimulationStyle{
            model_.scale() * 0.9f, model_.scale() * 8.7f, model_.scale() * 2.61f, 3};
    };
    drawer_.setStyle(styleAt());
    drawSimulation(); // built at scale 1
    // The factors multiply to 0.72, which takes the first length from 0.9 to 0.648. The model is
    // scaled first, then the drawer is told the same factor.
    for (const float factor : {1.2f, 1.2f, 0.5f}) {
        model_.Setscale(factor);
        drawer_.designScaled(factor);
        drawer_.setStyle(styleAt()); // what a caller sends after the zoom: keeps the lists
    }
    const std::vector<std::uint8_t> zoomed = drawSimulation();

    // Never told of a zoom: it meets the design already at the final scale. It shares the
    // fixture's context, so it releases its GL objects before the test ends.
    StitchDrawer fresh;
    fresh.setDesign(&model_.Graphlist());
    std::vector<std::uint32_t> colors;
    for (int k = 0; k < model_.colorcount(); ++k) {
        colors.push_back(k % 2 ? 0x2040E0 : 0x30C030);
    }
    fresh.setColors(colors, model_.colorcount());
    fresh.setStyle(styleAt());
    setupFrame(kSize, kSize, kSize, kSize, 0xFFFFFF);
    clearFrame();
    fresh.drawSimulation({kSize / 2.0f, kSize / 2.0f});
    const std::vector<std::uint8_t> built = context_->readPixels();
    fresh.releaseGl();

    ASSERT_EQ(zoomed.size(), built.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < built.size(); ++i) {
        differing += std::abs(zoomed[i] - built[i]) > 24 ? 1 : 0;
    }
    // Float rounding moves a few edge pixels at most.
    EXPECT_LT(differing, built.size() / 200);
}

TEST_F(GlDrawTest, ANewColourReachesThePictureWithoutBuildingAgain)
{
    loadZigzag(1);
    // One colour section, green: the picture's most saturated channel is green.
    const auto dominant = [](const std::vector<std::uint8_t>& p) {
        long sums[3] = {0, 0, 0};
        for (std::size_t i = 0; i < p.size(); i += 3) {
            for (int c = 0; c < 3; ++c) {
                sums[c] += 255 - p[i + static_cast<std::size_t>(c)];
            }
        }
        // The channel least taken away from white is the thread's.
        return static_cast<int>(std::min_element(sums, sums + 3) - sums);
    };
    // glIsTexture is true only for a name that has been bound and not deleted. Only names 1 to 31
    // are looked at, which relies on the driver giving out low numbers.
    const auto textures = [] {
        int n = 0;
        for (GLuint name = 1; name < 32; ++name) {
            n += glIsTexture(name) ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(dominant(drawSimulation()), 1);
    const int before = textures();
    // The second argument is how many colours count as sewn: 2 covers both here, and 0 below
    // leaves both unsewn.
    drawer_.setColors({0x0000F0, 0x0000F0}, 2); // red
    EXPECT_EQ(dominant(drawSimulation()), 0);
    drawer_.setColors({0x0000F0, 0x0000F0}, 0); // not yet sewn: a dark grey thread
    const std::vector<std::uint8_t> unsewn = drawSimulation();
    double sum = 0;
    long thread = 0;
    for (std::size_t i = 0; i < unsewn.size(); i += 3) {
        const int lightest = std::max({unsewn[i], unsewn[i + 1], unsewn[i + 2]});
        if (lightest < 200) { // the thread, not the white background or its soft edges
            sum += lightest;
            ++thread;
        }
    }
    // Keeps the average below from resting on a handful of pixels or dividing by zero.
    ASSERT_GT(thread, 100);
    EXPECT_LT(sum / static_cast<double>(thread), 90);
    EXPECT_EQ(textures(), before); // the same textures took the new images
}

// Texture names in use among the first `upTo`.
int liveTextures(GLuint upTo)
{
    int n = 0;
    for (GLuint name = 1; name <= upTo; ++name) {
        n += glIsTexture(name) ? 1 : 0;
    }
    return n;
}

TEST_F(GlDrawTest, TexturesFollowTheDistinctColoursNotTheColourSections)
{
    loadZigzag(400); // 401 colour indices in two colours
    ASSERT_GT(model_.colorcount(), 400);
    for (const std::size_t runs : {std::size_t{4'096}, std::size_t{0}}) { // recorded, batches
        // The last limit caps the textures. At 1024 it lies well above the 401 indices, so only
        // sharing between equal colours can bring the count down to 2.
        drawer_.setLimits({300'000, runs, 16'384, 1'024});
        drawSimulation();
        EXPECT_EQ(liveTextures(1'000), 2) << "runs " << runs;
    }
    drawer_.setColors(
        std::vector<std::uint32_t>(static_cast<std::size_t>(model_.colorcount()), 0x0000F0),
        2); // two sections red, the rest not yet sewn
    drawSimulation();
    // Red and the unsewn grey make two again, so textures of the earlier colours must not linger
    // beside them.
    EXPECT_EQ(liveTextures(1'000), 2);
}

TEST_F(GlDrawTest, ColoursBeyondTheTextureLimitShareASpareAndDrawTheSame)
{
    loadZigzag(6);
    std::vector<std::uint32_t> colors;
    for (int k = 0; k < model_.colorcount(); ++k) {
        // The product is taken before the mask. Multiples 1 to 7 give seven distinct colours, from
        // 0x203040 to 0xE151C0, more than the limit of 3 set below.
        colors.push_back(0x203040u * static_cast<std::uint32_t>(k + 1) & 0xFFFFFF);
    }
    drawer_.setColors(colors, model_.colorcount());
    const std::vector<std::uint8_t> roomy = drawSimulation();
    for (const std::size_t runs : {std::size_t{4'096}, std::size_t{0}}) {
        drawer_.setLimits({300'000, runs, 16'384, 3});
        // The match is exact, so a colour without a texture of its own must still be drawn with
        // its own image, both recorded and in batches.
        EXPECT_EQ(drawSimulation(), roomy) << "runs " << runs;
        EXPECT_LE(liveTextures(1'000), 3);
    }
}

} // namespace
} // namespace hoop
