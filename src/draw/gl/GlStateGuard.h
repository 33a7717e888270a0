// Keeps a context's OpenGL state as it was found around a stretch of our drawing. Qt draws
// its widgets and text into the same context and relies on state it does not set again (the
// pixel store when it uploads glyphs, for one), so every entry into our drawing holds one:
//   { GlStateGuard guard; setupFrame(...); drawer.drawSimulation(...); }
// Construction saves every server attribute group, every client attribute group (pixel store,
// vertex arrays) and the projection and model-view matrices; destruction restores them, the
// matrix mode included. Needs the context current for its whole life; not for use while a
// display list is being recorded.
#pragma once

namespace hoop {

class GlStateGuard
{
public:
    GlStateGuard();
    ~GlStateGuard();
    GlStateGuard(const GlStateGuard&) = delete;
    GlStateGuard& operator=(const GlStateGuard&) = delete;
};

// Saves and restores the client pixel store only (alignment, row length, skips, swap): the
// small guard around a texture upload or a read-back.
class GlPixelStoreGuard
{
public:
    GlPixelStoreGuard();
    ~GlPixelStoreGuard();
    GlPixelStoreGuard(const GlPixelStoreGuard&) = delete;
    GlPixelStoreGuard& operator=(const GlPixelStoreGuard&) = delete;
};

} // namespace hoop
