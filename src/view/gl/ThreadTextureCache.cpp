#include "view/gl/ThreadTextureCache.h"

#include "view/gl/GlTexture.h"

#include <algorithm>

namespace hoop {

GLuint ThreadTextureCache::texture(std::uint32_t color)
{
    color &= 0xFFFFFF;
    const auto it = textures_.find(color);
    if (it != textures_.end()) {
        return it->second;
    }
    const GLuint name = makethreadtexture(color);
    textures_.emplace(color, name);
    return name;
}

void ThreadTextureCache::retainOnly(const std::vector<std::uint32_t>& colors)
{
    std::vector<std::uint32_t> keep;
    keep.reserve(colors.size());
    for (const std::uint32_t c : colors) {
        keep.push_back(c & 0xFFFFFF);
    }
    std::sort(keep.begin(), keep.end());
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (std::binary_search(keep.begin(), keep.end(), it->first)) {
            ++it;
        } else {
            glDeleteTextures(1, &it->second);
            it = textures_.erase(it);
        }
    }
}

void ThreadTextureCache::release()
{
    for (auto& [color, name] : textures_) {
        glDeleteTextures(1, &name);
    }
    textures_.clear();
}

} // namespace hoop
