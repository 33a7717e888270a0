/*
 * Creates and refills mipmapped two-dimensional textures. Every path ends in fill, which binds a
 * name, sets its parameters and builds its levels; upload generates a new name first, while
 * updatethreadtexture passes an existing one. For thread textures, makethreadtexels first turns
 * the colour into RGBA texels.
 */
#include "draw/gl/GlTexture.h"

#include "draw/gl/GlStateGuard.h"
#include "draw/thread/ThreadTexels.h"

#include <GL/glu.h>

namespace hoop {

namespace {

// Binds `name` and gives it the texels, its parameters and all mipmap levels.
void fill(GLuint name, int width, int height, GLenum format, const std::uint8_t* texels,
    GLint filterMag, GLint filterMin)
{
    glBindTexture(GL_TEXTURE_2D, name);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filterMag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filterMin);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // Restores the unpack alignment on return, so the value set below does not reach later
    // uploads.
    const GlPixelStoreGuard pixelStore;
    // Rows are packed without padding: five RGB texels take 15 bytes, which the default alignment
    // of 4 would step over as 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLint components = format == GL_RGBA ? 4 : 3;
    gluBuild2DMipmaps(GL_TEXTURE_2D, components, width, height, format, GL_UNSIGNED_BYTE, texels);
}

GLuint upload(int width, int height, GLenum format, const std::uint8_t* texels, GLint filterMag,
    GLint filterMin)
{
    GLuint name = 0;
    glGenTextures(1, &name);
    fill(name, width, height, format, texels, filterMag, filterMin);
    return name;
}

} // namespace

GLuint gentexture(int width, int height, GLenum format, const std::uint8_t* texels)
{
    return upload(width, height, format, texels, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR);
}

GLuint gentexturenearest(int width, int height, GLenum format, const std::uint8_t* texels)
{
    // Nearest minification without a mipmap mode samples level 0 only, though fill builds the
    // smaller levels as well.
    return upload(width, height, format, texels, GL_NEAREST, GL_NEAREST);
}

GLuint makethreadtexture(std::uint32_t color)
{
    const ThreadTexels texels = makethreadtexels(color);
    return gentexture(kThreadProfileWidth, kThreadProfileHeight, GL_RGBA, texels.data());
}

void updatethreadtexture(GLuint name, std::uint32_t color)
{
    const ThreadTexels texels = makethreadtexels(color);
    fill(name, kThreadProfileWidth, kThreadProfileHeight, GL_RGBA, texels.data(), GL_LINEAR,
        GL_LINEAR_MIPMAP_LINEAR);
}

} // namespace hoop
