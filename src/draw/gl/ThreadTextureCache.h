// Thread textures by colour, kept across redraws: a colour's texture is built the first time
// it is asked for, and kept until retainOnly() drops it because the design no longer uses
// that colour. At most `capacity` textures are kept; colours past that share one spare
// texture whose image is replaced whenever another colour asks for it, so a design of any
// number of colours takes a bounded amount of texture memory (and draws slower instead).
#pragma once

#include <GL/gl.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace hoop {

class ThreadTextureCache
{
public:
    static constexpr std::size_t kDefaultCapacity = 1'024;

    explicit ThreadTextureCache(std::size_t capacity = kDefaultCapacity);
    ThreadTextureCache(const ThreadTextureCache&) = delete;
    ThreadTextureCache& operator=(const ThreadTextureCache&) = delete;
    // Makes no OpenGL call: release() with the context current before the context goes.
    ~ThreadTextureCache() = default;

    // The texture of `color` (red in the low byte; the top byte is ignored), built now if it
    // is not kept. Needs the context current and no display list being recorded: the spare
    // texture's image may be replaced, so bind the name before asking for another colour.
    GLuint texture(std::uint32_t color);

    // Deletes the textures of every colour not in `colors`.
    void retainOnly(const std::vector<std::uint32_t>& colors);

    // How many textures may be kept (at least 1); fewer than held deletes the surplus.
    void setCapacity(std::size_t capacity);

    // Deletes all textures.
    void release();

    // Textures held, the spare included.
    std::size_t size() const { return textures_.size() + (spare_ != 0 ? 1 : 0); }

private:
    static constexpr std::uint32_t kNoColor = 0xFFFFFFFF;

    std::size_t capacity_;
    std::unordered_map<std::uint32_t, GLuint> textures_;
    GLuint spare_ = 0;
    std::uint32_t spareColor_ = kNoColor;
};

} // namespace hoop
