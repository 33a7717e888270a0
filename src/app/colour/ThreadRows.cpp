#include "app/colour/ThreadRows.h"

#include <algorithm>

namespace hoop {

namespace {

// Appends `color` to `palette` unless it is there already or the palette is full.
void addDistinct(std::vector<ThreadRow>& palette, std::size_t& used, std::uint32_t color,
    const std::string& name)
{
    const auto end = palette.begin() + static_cast<std::ptrdiff_t>(used);
    if (used >= palette.size() || std::any_of(palette.begin(), end, [&](const ThreadRow& r) {
            return r.color == color;
        })) {
        return;
    }
    palette[used++] = {color, name};
}

} // namespace

std::vector<ThreadRow> sequenceRowsOf(
    const Tembs& design, std::span<const std::uint32_t> viewColors)
{
    const auto count = static_cast<std::size_t>(std::max(design.colorcount(), 0));
    std::vector<ThreadRow> rows(count);
    for (std::size_t i = 0; i < count && i < viewColors.size(); ++i) {
        rows[i].color = viewColors[i];
    }
    int last = -1;
    for (const TGraphObject* block : design.Graphlist()) {
        const int k = block->Colorindex();
        if (k == last) {
            continue;
        }
        last = k;
        if (k >= 0 && static_cast<std::size_t>(k) < count) {
            rows[static_cast<std::size_t>(k)] = {block->Color(), block->colorname()};
        }
    }
    return rows;
}

std::vector<ThreadRow> paletteRowsOf(const Tembs& design)
{
    std::vector<ThreadRow> palette(kPaletteRows);
    std::size_t used = 0;
    int last = -1;
    for (const TGraphObject* block : design.Graphlist()) {
        const int k = block->Colorindex();
        if (k == last) {
            continue;
        }
        last = k;
        if (k < kPaletteIndexLimit) {
            addDistinct(palette, used, block->Color(), block->colorname());
        }
    }
    return palette;
}

std::vector<ThreadRow> paletteOfColors(std::span<const std::uint32_t> colors)
{
    std::vector<ThreadRow> palette(kPaletteRows);
    std::size_t used = 0;
    for (std::uint32_t c : colors) {
        addDistinct(palette, used, c, {});
    }
    return palette;
}

} // namespace hoop
