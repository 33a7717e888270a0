#include "view/PainterBindings.h"

#include <QOpenGLContext>

#include <algorithm>

namespace hoop {

PainterBindings::PainterBindings(QOpenGLContext* context)
    : f_(context->extraFunctions())
    , vertexArrays_(context->format().version() >= qMakePair(3, 0)
          || context->hasExtension(QByteArrayLiteral("GL_ARB_vertex_array_object")))
{
    f_->glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture_);
    f_->glGetIntegerv(GL_CURRENT_PROGRAM, &program_);
    f_->glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer_);
    if (vertexArrays_) {
        f_->glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray_);
        f_->glBindVertexArray(0);
    }
    // From here on the default vertex array object's state: the one the stitch drawing uses.
    f_->glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &elementBuffer_);
    GLint available = 0;
    f_->glGetIntegerv(GL_MAX_VERTEX_ATTRIBS, &available);
    attributes_ = std::clamp(available, 0, kAttributes);
    for (int i = 0; i < attributes_; ++i) {
        const GLuint index = static_cast<GLuint>(i);
        f_->glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled_[index]);
        if (enabled_[index]) {
            f_->glDisableVertexAttribArray(index);
        }
    }
    f_->glUseProgram(0);
    f_->glBindBuffer(GL_ARRAY_BUFFER, 0);
    f_->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    f_->glActiveTexture(GL_TEXTURE0);
}

PainterBindings::~PainterBindings()
{
    for (int i = 0; i < attributes_; ++i) {
        const GLuint index = static_cast<GLuint>(i);
        if (enabled_[index]) {
            f_->glEnableVertexAttribArray(index);
        }
    }
    f_->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLuint>(elementBuffer_));
    if (vertexArrays_) {
        f_->glBindVertexArray(static_cast<GLuint>(vertexArray_));
    }
    f_->glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer_));
    f_->glUseProgram(static_cast<GLuint>(program_));
    f_->glActiveTexture(static_cast<GLenum>(activeTexture_));
}

} // namespace hoop
