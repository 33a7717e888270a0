#include "draw/gl/GlStateGuard.h"

#include <GL/gl.h>

namespace hoop {

GlStateGuard::GlStateGuard()
{
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    // The attribute groups hold the matrix mode but not the matrices.
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
}

GlStateGuard::~GlStateGuard()
{
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopClientAttrib();
    glPopAttrib();
}

GlPixelStoreGuard::GlPixelStoreGuard()
{
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
}

GlPixelStoreGuard::~GlPixelStoreGuard()
{
    glPopClientAttrib();
}

} // namespace hoop
