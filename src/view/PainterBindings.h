// What Qt's OpenGL painter leaves bound in the widget's context between its drawings: a shader
// program, buffers, a vertex array object, enabled generic attribute arrays, its texture unit.
// The stitch drawing (fixed function, client-side arrays) needs none of them: construct one
// with the context current to release them, and they are bound again when it goes, so the
// painter's own record of its state stays true. Pair it with a GlStateGuard (inside) for the
// fixed-function state.
#pragma once

#include <QOpenGLExtraFunctions>

#include <array>

class QOpenGLContext;

namespace hoop {

class PainterBindings
{
public:
    explicit PainterBindings(QOpenGLContext* context);
    ~PainterBindings();
    PainterBindings(const PainterBindings&) = delete;
    PainterBindings& operator=(const PainterBindings&) = delete;

private:
    // Generic attribute arrays looked at: Qt's painter uses the first three.
    static constexpr int kAttributes = 8;

    QOpenGLExtraFunctions* f_;
    bool vertexArrays_;
    GLint activeTexture_ = 0;
    GLint program_ = 0;
    GLint arrayBuffer_ = 0;
    GLint vertexArray_ = 0;
    GLint elementBuffer_ = 0;
    int attributes_ = 0;
    std::array<GLint, kAttributes> enabled_{};
};

} // namespace hoop
