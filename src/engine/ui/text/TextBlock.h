#pragma once

#include <span>
#include <vector>

#include "engine/ui/Area.h"
#include "engine/ui/text/RichText.h"

namespace pundo {

// A text broken into lines at one font size.
struct TextBlock {
    struct Line {
        size_t begin = 0;  // index of its first piece
        size_t end = 0;
        float width = 0;
    };

    struct Options {
        float fontSize = 0;
        float minFontSize = 0;
        float lineHeight = 1;  // ems
        bool wrap = true;
    };

    // Breaks lines at spaces and after hyphens, and inside a word only when it is wider than `width`.
    static TextBlock Wrap(std::span<const TextPiece> pieces, float width, const Options& options);
    // The largest font size that keeps the text inside `room` with its words whole, or else the smallest allowed.
    static TextBlock Fit(std::span<const TextPiece> pieces, glm::vec2 room, const Options& options);

    bool FitsIn(glm::vec2 room) const;
    // Where the block lies when aligned in `area`.
    Area Bounds(const Area& area, Anchor align) const;
    // The pen's place at the start of a line: its left end, on the baseline.
    glm::vec2 LineStart(size_t line, const Area& area, Anchor align) const;

    std::vector<Line> lines;
    float fontSize = 0;
    float lineStep = 0;
    glm::vec2 size{0};
    bool splitsWord = false;
};

}  // namespace pundo
