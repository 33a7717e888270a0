/*
 * Paints a rectangle with a repeated fabric tile, uploading the texture lazily: new texels are
 * only stored and marked dirty, and the next draw, which needs a current OpenGL context, replaces
 * the texture.
 */
#include "draw/gl/FabricTexture.h"

#include "draw/gl/GlTexture.h"

namespace hoop {

void FabricTexture::setTexels(const FabricTexels& texels)
{
    texels_ = texels;
    dirty_ = true;
}

void FabricTexture::draw(float width, float height)
{
    if (dirty_) {
        release();
        texture_ = gentexturenearest(kFabricTileSize, kFabricTileSize, GL_RGB, texels_.data());
        // Must follow release(), which sets the flag again.
        dirty_ = false;
    }
    // Counts tile repeats: a width of 320 over a 128-pixel tile gives 2.5.
    const float s = width / kFabricTileSize;
    const float t = height / kFabricTileSize;
    const float vertices[8] = {0, 0, width, 0, width, height, 0, height};
    const float coords[8] = {0, 0, s, 0, s, t, 0, t};
    glBindTexture(GL_TEXTURE_2D, texture_);
    glEnable(GL_TEXTURE_2D);
    glColor4f(1, 1, 1, 1);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, vertices);
    glTexCoordPointer(2, GL_FLOAT, 0, coords);
    glDrawArrays(GL_QUADS, 0, 4);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisable(GL_TEXTURE_2D);
}

void FabricTexture::release()
{
    if (texture_ != 0) {
        glDeleteTextures(1, &texture_);
        texture_ = 0;
    }
    // The texels are kept, so a later draw can upload them again.
    dirty_ = true;
}

} // namespace hoop
