/*
 * Breaks text pieces into lines and places the block in an area. Wrap calls FindBreak once per
 * line, working in ems and scaling the widths by the font size. Fit repeats Wrap at smaller sizes
 * until FitsIn agrees. Bounds and LineStart then turn the finished block into positions, with y
 * growing upwards.
 */
#include "engine/ui/text/TextBlock.h"

namespace pundo {
namespace {

constexpr float kTolerance = 0.01f;
// A line's box has room above and below its letters, so a tight rectangle may take this much of it, in ems.
constexpr float kSpareHeight = 0.25f;

struct LineBreak {
    size_t end = 0;
    size_t next = 0;  // where the following line starts
    float width = 0;  // ems
    bool splitsWord = false;
};

// Remembers the latest place to break and returns it once a piece overflows. With advances of 1
// and a limit of 3.5, "ab cd" breaks at the space: end 2, next 3, width 2.
LineBreak FindBreak(std::span<const TextPiece> pieces, size_t begin, float maxWidth) {
    std::optional<LineBreak> lastChance;
    float width = 0;
    for (size_t i = begin; i < pieces.size(); ++i) {
        const TextPiece& piece = pieces[i];
        if (piece.character == '\n') return {i, i + 1, width};
        if (piece.character == ' ') {
            const bool followsSpace = lastChance && lastChance->next == i;
            // A run of spaces is swallowed whole, so the next line does not start with one.
            if (followsSpace) lastChance->next = i + 1;
            if (!followsSpace && i > begin) lastChance = {i, i + 1, width};
        } else if (width + piece.advance > maxWidth && i > begin) {
            // Without i > begin, a piece wider than the limit would give an empty line and Wrap
            // would never advance.
            return lastChance.value_or(LineBreak{i, i, width, true});
        }
        width += piece.advance;
        // A hyphen stays on its line. One after a space, as in " -5", offers no break.
        if (piece.character == '-' && i > begin && pieces[i - 1].character != ' ') lastChance = {i + 1, i + 1, width};
    }
    return {pieces.size(), pieces.size(), width};
}

}  // namespace

TextBlock TextBlock::Wrap(std::span<const TextPiece> pieces, float width, const Options& options) {
    TextBlock block;
    block.fontSize = options.fontSize;
    block.lineStep = options.fontSize * options.lineHeight;
    const float maxWidth = options.wrap ? (width + kTolerance) / options.fontSize : std::numeric_limits<float>::max();
    for (size_t begin = 0; begin < pieces.size();) {
        const LineBreak found = FindBreak(pieces, begin, maxWidth);
        block.lines.push_back({begin, found.end, found.width * options.fontSize});
        block.size.x = std::max(block.size.x, block.lines.back().width);
        block.splitsWord |= found.splitsWord;
        begin = found.next;
    }
    block.size.y = static_cast<float>(block.lines.size()) * block.lineStep;
    return block;
}

TextBlock TextBlock::Fit(std::span<const TextPiece> pieces, glm::vec2 room, const Options& options) {
    Options trial = options;
    while (true) {
        TextBlock block = Wrap(pieces, room.x, trial);
        if (trial.fontSize <= options.minFontSize || (block.FitsIn(room) && !block.splitsWord)) return block;
        // Each step takes off 4% of the starting size: 40, 38.4, 36.8. The floor at minFontSize
        // ends the loop even when nothing fits.
        trial.fontSize = std::max(options.minFontSize, trial.fontSize - options.fontSize * 0.04f);
    }
}

bool TextBlock::FitsIn(glm::vec2 room) const {
    return lines.empty() || (size.x <= room.x + 2 * kTolerance && size.y <= room.y + kSpareHeight * fontSize);
}

Area TextBlock::Bounds(const Area& area, Anchor align) const {
    const glm::vec2 corner = area.min + (area.Size() - size) * AnchorFraction(align);
    return {corner, corner + size};
}

glm::vec2 TextBlock::LineStart(size_t line, const Area& area, Anchor align) const {
    const float middle = Bounds(area, align).max.y - (static_cast<float>(line) + 0.5f) * lineStep;
    return {area.min.x + (area.Size().x - lines[line].width) * AnchorFraction(align).x,
            middle - fontSize * Fonts::kCapitalHeight / 2};
}

}  // namespace pundo
