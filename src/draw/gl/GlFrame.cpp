/*
 * Fixed-function OpenGL calls that prepare a frame and draw simple figures over it. setupFrame
 * comes first, because its projection gives the two line-drawing functions their pixel coordinates
 * and its clear colour is what clearFrame paints. Nothing is stored here: the current context
 * carries all the state from one call to the next.
 */
#include "draw/gl/GlFrame.h"

#include "draw/thread/ColorVector.h"

#include <GL/gl.h>

namespace hoop {

void setupFrame(int pixelWidth, int pixelHeight, float width, float height, std::uint32_t backcolor)
{
    glViewport(0, 0, pixelWidth, pixelHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Bottom is `height` and top is 0, which turns the y axis over: with a height of 600, y = 0 is
    // the top edge and y = 600 the bottom one.
    glOrtho(0, width, height, 0, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const ColorVector c = colortovector(backcolor, 255);
    glClearColor(c.R, c.G, c.B, 1);
}

void clearFrame()
{
    glClearDepth(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void setSmoothing(bool on)
{
    const GLenum caps[3] = {GL_LINE_SMOOTH, GL_POINT_SMOOTH, GL_POLYGON_SMOOTH};
    const GLenum hints[3] = {GL_LINE_SMOOTH_HINT, GL_POINT_SMOOTH_HINT, GL_POLYGON_SMOOTH_HINT};
    for (int i = 0; i < 3; ++i) {
        if (on) {
            glEnable(caps[i]);
        } else {
            glDisable(caps[i]);
        }
        glHint(hints[i], on ? GL_NICEST : GL_FASTEST);
    }
}

void drawBeginEndLines(Vec2 first, Vec2 last, float width, float height)
{
    const auto cross = [width, height](Vec2 p) {
        const Vec2 lines[4] = {{p.x, 0}, {p.x, height}, {0, p.y}, {width, p.y}};
        glVertexPointer(2, GL_FLOAT, sizeof(Vec2), lines);
        glDrawArrays(GL_LINES, 0, 4);
    };
    glEnableClientState(GL_VERTEX_ARRAY);
    glColor4f(1, 0, 0, 1);
    cross(first);
    glColor4f(0, 0, 1, 1);
    cross(last);
    glDisableClientState(GL_VERTEX_ARRAY);
}

void drawInvertedLines(const std::vector<std::vector<Vec2>>& polylines, bool closed)
{
    glDisable(GL_BLEND);
    glDisable(GL_LINE_SMOOTH);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_COLOR_LOGIC_OP);
    glLogicOp(GL_EQUIV); // not-xor with a black pen: every covered pixel is inverted
    // Inverting an opaque alpha of 255 would make it 0, so alpha writes stay off while the figures
    // are drawn.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    // With a source of 0 the operation gives the complement of each channel: 0x30 becomes 0xCF,
    // and a second pass brings 0x30 back.
    glColor4f(0, 0, 0, 1);
    glEnableClientState(GL_VERTEX_ARRAY);
    for (const std::vector<Vec2>& line : polylines) {
        if (line.size() >= 2) {
            glVertexPointer(2, GL_FLOAT, sizeof(Vec2), line.data());
            glDrawArrays(
                closed ? GL_LINE_LOOP : GL_LINE_STRIP, 0, static_cast<GLsizei>(line.size()));
        }
    }
    glDisableClientState(GL_VERTEX_ARRAY);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_COLOR_LOGIC_OP);
}

} // namespace hoop
