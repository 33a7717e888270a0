/*
 * Hands out one OpenGL texture name per thread colour, building textures on demand within a fixed
 * count. Lookups try the kept textures first, then free capacity, then the single spare, whose
 * image is overwritten.
 */
#include "draw/gl/ThreadTextureCache.h"

#include "draw/gl/GlTexture.h"

#include <algorithm>

namespace hoop {

ThreadTextureCache::ThreadTextureCache(std::size_t capacity)
    : capacity_(std::max<std::size_t>(capacity, 1))
{ }

GLuint ThreadTextureCache::texture(std::uint32_t color)
{
    // Masked colours are the map's keys, and they can never equal kNoColor, whose top byte is set.
    color &= 0xFFFFFF;
    const auto it = textures_.find(color);
    if (it != textures_.end()) {
        return it->second;
    }
    // One place of the capacity is the spare's.
    if (textures_.size() + 1 < capacity_) {
        const GLuint name = makethreadtexture(color);
        textures_.emplace(color, name);
        return name;
    }
    if (spare_ == 0) {
        spare_ = makethreadtexture(color);
    } else if (spareColor_ != color) {
        updatethreadtexture(spare_, color);
    }
    spareColor_ = color;
    return spare_;
}

void ThreadTextureCache::retainOnly(const std::vector<std::uint32_t>& colors)
{
    std::vector<std::uint32_t> keep;
    keep.reserve(colors.size());
    for (const std::uint32_t c : colors) {
        keep.push_back(c & 0xFFFFFF);
    }
    // binary_search below needs sorted input; duplicates do no harm.
    std::sort(keep.begin(), keep.end());
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (std::binary_search(keep.begin(), keep.end(), it->first)) {
            ++it;
        } else {
            // The name must be deleted before erase() destroys the entry that holds it.
            glDeleteTextures(1, &it->second);
            it = textures_.erase(it);
        }
    }
}

void ThreadTextureCache::setCapacity(std::size_t capacity)
{
    capacity_ = std::max<std::size_t>(capacity, 1);
    // Drops everything, not only the surplus; texture() rebuilds colours as they are asked for.
    if (size() > capacity_) {
        release();
    }
}

void ThreadTextureCache::release()
{
    for (auto& [color, name] : textures_) {
        glDeleteTextures(1, &name);
    }
    textures_.clear();
    if (spare_ != 0) {
        glDeleteTextures(1, &spare_);
        spare_ = 0;
    }
    spareColor_ = kNoColor;
}

} // namespace hoop
