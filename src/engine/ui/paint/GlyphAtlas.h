#pragma once

#include <unordered_map>

#include "engine/ui/Area.h"
#include "engine/ui/text/Fonts.h"

namespace pundo {

// One texture holding the glyphs in use, each at the size it is shown, and a white patch for plain shapes, so that
// a whole screen is one draw call. When it is full it starts again, and what was painted from it must be repainted.
class GlyphAtlas {
public:
    struct Entry {
        Area quad;  // ems from the pen
        Area uv;
    };

    // `gap` is the number of empty pixels between glyphs.
    GlyphAtlas(Fonts& fonts, Texture::Options options, int gap);

    const Entry& Find(const Glyph& glyph, int pixelsPerEm, float outline);
    glm::vec2 WhiteUv() const;
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    // Changes whenever the atlas starts again.
    int Generation() const { return generation; }

private:
    struct Shelf {
        glm::ivec2 next;
        int height;
    };

    void StartAgain();
    std::optional<glm::ivec2> Allocate(glm::ivec2 size);

    Fonts& fonts;
    int gap;
    std::shared_ptr<Texture> texture;
    std::unordered_map<uint64_t, Entry> entries;
    std::vector<Shelf> shelves;
    int generation = 0;
};

}  // namespace pundo
