// The fabric under the simulated design: a 128 x 128 RGB tile repeated over the target at one
// texel per pixel. The texture is uploaded at the first draw after setTexels and kept until
// the texels change or release().
#pragma once

#include "draw/thread/FabricTexels.h"

#include <GL/gl.h>

namespace hoop {

class FabricTexture
{
public:
    FabricTexture() = default;
    FabricTexture(const FabricTexture&) = delete;
    FabricTexture& operator=(const FabricTexture&) = delete;
    // Makes no OpenGL call: release() with the context current before the context goes.
    ~FabricTexture() = default;

    void setTexels(const FabricTexels& texels);

    // A white, textured quad over (0, 0) .. (width, height) with texture coordinates
    // (0, 0) .. (width / 128, height / 128): the tile repeats at one texel per pixel.
    void draw(float width, float height);

    void release();

private:
    FabricTexels texels_{};
    GLuint texture_ = 0;
    bool dirty_ = true;
};

} // namespace hoop
