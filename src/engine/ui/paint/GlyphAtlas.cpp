/*
 * Packs drawn glyphs into rows of one square texture and hands out where each lies. `Find` answers
 * from its table, or has the font draw the glyph, finds it a place and uploads it. When no place
 * is left the whole texture is wiped and filled anew, which voids the positions handed out before
 * and raises the generation.
 */
#include "engine/ui/paint/GlyphAtlas.h"

namespace pundo {
namespace {

constexpr int kAtlasSize = 2048;
constexpr int kWhiteSize = 32;
constexpr int kShelfStep = 8;  // glyphs of nearly the same height share a shelf

}  // namespace

GlyphAtlas::GlyphAtlas(Fonts& fonts, Texture::Options options, int gap)
    : fonts(fonts), gap(gap), texture(Texture::FromPixels(Bitmap(glm::ivec2(kAtlasSize)), options)) {
    StartAgain();
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const Glyph& glyph, int pixelsPerEm, float outline) {
    // Half-pixel steps, capped to fit 8 bits: 1.3 becomes 3 halves and is drawn as 1.5.
    const auto outlineHalves = static_cast<uint64_t>(std::min(std::lround(outline * 2), 255L));
    // The face takes the top 8 bits, the outline 8, the size 16 and the index 32, so a size of
    // 65536 or more would spill into the outline's bits.
    const uint64_t key = static_cast<uint64_t>(glyph.face) << 56 | outlineHalves << 48 |
                         static_cast<uint64_t>(pixelsPerEm) << 32 | glyph.index;
    if (auto found = entries.find(key); found != entries.end()) return found->second;

    const GlyphPicture picture = fonts.Draw(glyph, pixelsPerEm, static_cast<float>(outlineHalves) / 2);
    if (picture.pixels.pixels.empty()) return entries[key];

    std::optional<glm::ivec2> corner = Allocate(picture.pixels.size);
    if (!corner) {
        texture->Update({0, 0}, glm::ivec2(kAtlasSize), Bitmap(glm::ivec2(kAtlasSize)).pixels);
        StartAgain();
        corner = Allocate(picture.pixels.size);
        if (!corner) return entries[key];
    }
    texture->Update(*corner, picture.pixels.size, picture.pixels.pixels);

    // Half a pixel of the gap is drawn too, so that filtering fades the glyph's edge instead of cutting it.
    const glm::vec2 rim = picture.size / glm::vec2(picture.pixels.size) / 2.f;
    const Area pixels = Area{*corner, *corner + picture.pixels.size}.Grown(0.5f);
    return entries[key] = {{picture.corner - rim, picture.corner + picture.size + rim},
                           {pixels.min / float{kAtlasSize}, pixels.max / float{kAtlasSize}}};
}

glm::vec2 GlyphAtlas::WhiteUv() const {
    return glm::vec2(kWhiteSize / 2) / float{kAtlasSize};
}

// Ends the life of every reference that `Find` returned, as the entries are cleared.
void GlyphAtlas::StartAgain() {
    ++generation;
    entries.clear();
    shelves = {{{kAtlasSize, 0}, kWhiteSize + gap}};  // the white patch has the first to itself
    texture->Update({0, 0}, glm::ivec2(kWhiteSize), Bitmap(glm::ivec2(kWhiteSize), Rgba8(255)).pixels);
}

std::optional<glm::ivec2> GlyphAtlas::Allocate(glm::ivec2 size) {
    const int width = size.x + gap;
    // Rounded up to the step: with a gap of 2, heights 23 to 30 all need a shelf of 32.
    const int height = (size.y + gap + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(
        shelves, [&](const Shelf& open) { return open.height == height && open.next.x + width <= kAtlasSize; });
    if (shelf == shelves.end()) {
        const int bottom = shelves.back().next.y + shelves.back().height;
        if (bottom + height > kAtlasSize || gap + width > kAtlasSize) return std::nullopt;
        shelf = shelves.insert(shelves.end(), {{gap, bottom}, height});
    }
    const glm::ivec2 corner = shelf->next;
    shelf->next.x += width;
    return corner;
}

}  // namespace pundo
