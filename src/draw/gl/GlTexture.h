// Texture uploads of the stitch drawing (OpenGL 1.1 with GLU). Each function leaves the new
// texture bound as the current two-dimensional texture; the caller owns the returned name and
// deletes it (glDeleteTextures) with its context current.
#pragma once

#include <GL/gl.h>

#include <cstdint>

namespace hoop {

// Texture environment modulate, linear magnification, linear-mipmap-linear minification,
// repeat in both directions, all mipmap levels built from `texels` (width x height, rows of
// 4 bytes per texel for GL_RGBA or 3 for GL_RGB, unsigned bytes, no row padding).
GLuint gentexture(int width, int height, GLenum format, const std::uint8_t* texels);

// The same with nearest filtering both ways: the fabric, one texel per pixel.
GLuint gentexturenearest(int width, int height, GLenum format, const std::uint8_t* texels);

// The 32 x 16 thread texture of one thread colour (red in the low byte).
GLuint makethreadtexture(std::uint32_t color);

// Replaces the image of the thread texture `name` (made by makethreadtexture) with that of
// `color`, keeping its name, so display lists that bind it draw the new colour.
void updatethreadtexture(GLuint name, std::uint32_t color);

} // namespace hoop
