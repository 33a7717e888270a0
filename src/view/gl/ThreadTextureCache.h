// Thread textures by colour, kept across redraws: a colour's texture is built the first time
// it is asked for and kept until retainOnly() drops it because no block uses that colour.
#pragma once

#include <GL/gl.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace hoop {

class ThreadTextureCache
{
public:
    ThreadTextureCache() = default;
    ThreadTextureCache(const ThreadTextureCache&) = delete;
    ThreadTextureCache& operator=(const ThreadTextureCache&) = delete;
    // Makes no OpenGL call: release() with the context current before the context goes.
    ~ThreadTextureCache() = default;

    // The texture of `color`, built now if it is not cached. Needs the context current.
    GLuint texture(std::uint32_t color);

    // Deletes the textures of every colour not in `colors`.
    void retainOnly(const std::vector<std::uint32_t>& colors);

    // Deletes all textures.
    void release();

    std::size_t size() const { return textures_.size(); }

private:
    std::unordered_map<std::uint32_t, GLuint> textures_;
};

} // namespace hoop
