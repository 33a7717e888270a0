// The shared stitch drawing on a windowless Mesa context: textures as uploaded, batched
// drawing equal to cached drawing, and colour changes reaching the picture.
#include "DstBuilder.h"
#include "model/Tembs.h"
#include "view/gl/GlFrame.h"
#include "view/gl/GlTexture.h"
#include "view/gl/StitchDrawer.h"
#include "view/offscreen/OffscreenContext.h"
#include "view/thread/ThreadTexels.h"

#include <gtest/gtest.h>

#include <memory>

namespace hoop {
namespace {

using testing::DstBuilder;

constexpr int kSize = 200;

class GlDrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        context_ = std::make_unique<OffscreenContext>(kSize, kSize);
        ASSERT_TRUE(context_->valid()) << context_->error();
    }
    void TearDown() override
    {
        drawer_.releaseGl();
        context_.reset();
    }

    void loadZigzag(int blocks)
    {
        DstBuilder dst;
        dst.jump(-100, 100).jump(-100, 0);
        for (int b = 0; b < blocks; ++b) {
            dst.stitch(0, 0);
            for (int i = 0; i < 40; ++i) {
                dst.stitch(i % 2 ? 10 : -4, i % 2 ? 30 : -30);
            }
            dst.jump(10, -20);
            dst.colorChange();
        }
        ASSERT_TRUE(model_.loadfromdata(dst.bytes(), "zigzag").isOk());
        drawer_.setDesign(&model_.Graphlist());
        std::vector<std::uint32_t> colors;
        for (int k = 0; k < model_.colorcount(); ++k) {
            colors.push_back(k % 2 ? 0x2040E0 : 0x30C030);
        }
        drawer_.setColors(colors, model_.colorcount());
    }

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
    style.seed = 5;
    drawer_.setStyle(style);
    const std::vector<std::uint8_t> cached = drawSimulation();
    drawer_.setCacheLimits(0, 7); // every draw built afresh, seven stitches a batch
    const std::vector<std::uint8_t> batched = drawSimulation();
    EXPECT_EQ(cached, batched);
    // And something was drawn at all.
    EXPECT_NE(std::count(cached.begin(), cached.end(), 255), static_cast<long>(cached.size()));
}

TEST_F(GlDrawTest, ANewColourReachesThePictureAndTheOldTextureGoes)
{
    loadZigzag(1);
    drawSimulation();
    // One colour section, green: the picture's most saturated pixel is green.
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
    EXPECT_EQ(dominant(drawSimulation()), 1);
    drawer_.setColors({0x0000F0}, 1); // red
    EXPECT_EQ(dominant(drawSimulation()), 0);
    EXPECT_EQ(glIsTexture(1) + glIsTexture(2), 1); // one texture cached, not two
}

} // namespace
} // namespace hoop
