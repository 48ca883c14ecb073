/*
 * Paints repeating grey designs by asking one brightness function for the value of each pixel.
 * These functions take a point in 0..1 over one repeat and return a factor around 1, put together
 * from grid cells, joints, sines and tiled noise. A table ties each name and enum value to its
 * function, and both lookups and the painter go through it. Randomness is a hash of cell numbers
 * and nothing is kept between calls, so a pattern comes out the same each time.
 */
#include "engine/render/model/Pattern.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace pundo {

namespace {

constexpr float kTau = glm::two_pi<float>();

// Where a point lies in a grid whose odd rows are shifted.
struct Cell {
    glm::vec2 within;  // 0..1
    float edge;        // metres to the nearest joint
    float tone;        // -1..1, the same over the cell
};

// `point` must not be negative, as the casts cut towards zero. The column is wrapped after the
// shift so that a cell cut by the repeat's side has one tone in both halves: in a row shifted by
// 0.5 with 6 columns, x 0.99 gives 6.44 and column 6, which wraps to 0, the column of x 0.01.
Cell CellAt(glm::vec2 point, glm::ivec2 count, float stagger = 0) {
    glm::vec2 scaled = point * glm::vec2(count);
    const int row = static_cast<int>(scaled.y);
    scaled.x += stagger * static_cast<float>(row);
    const glm::vec2 within = glm::fract(scaled);
    // Turned from parts of a cell into metres: in a grid of 5 by 5 a cell's middle is 0.5 * 2 / 5
    // = 0.2 from its joints.
    const glm::vec2 edge = glm::min(within, 1.0f - within) * kPatternSpan / glm::vec2(count);
    return {within, std::min(edge.x, edge.y), Scramble(static_cast<int>(scaled.x) % count.x, row) * 2 - 1};
}

// 1 in the joint, falling to 0 beside it: a width of 0.01 is full up to 0.004 and gone from 0.014.
float Joint(float edge, float width) {
    return 1 - glm::smoothstep(width * 0.4f, width * 1.4f, edge);
}

float Mottle(glm::vec2 point, glm::ivec2 cells, int octaves) {
    return TiledNoise(point, cells, octaves) * 2 - 1;
}

float Tiles(glm::vec2 p) {
    const Cell cell = CellAt(p, {5, 5});
    return 1.01f + 0.035f * cell.tone + 0.02f * Mottle(p, {12, 12}, 2) - 0.2f * Joint(cell.edge, 0.01f);
}

float Checker(glm::vec2 p) {
    // The even number of squares keeps light and dark alternating where one repeat meets the next.
    const glm::ivec2 square(p * 6.0f);
    return ((square.x + square.y) % 2 ? 0.74f : 1.06f) - 0.08f * Joint(CellAt(p, {6, 6}).edge, 0.008f);
}

float Bricks(glm::vec2 p) {
    const Cell cell = CellAt(p, {6, 16}, 0.5f);
    return glm::mix(0.97f + 0.1f * cell.tone + 0.05f * Mottle(p, {32, 32}, 2), 1.28f, Joint(cell.edge, 0.009f));
}

float Grain(glm::vec2 p) {
    // Few bumps across and many down draw the noise out into streaks along x.
    return 1 + 0.11f * Mottle(p, {3, 40}, 3);
}

float Planks(glm::vec2 p) {
    const Cell cell = CellAt(p, {1, 12}, 0.37f);
    return Grain(p) + 0.02f + 0.07f * cell.tone - 0.32f * Joint(cell.edge, 0.007f);
}

float RoofTiles(glm::vec2 p) {
    const float roll = std::sin(glm::fract(p.x * 8) * kTau / 2);
    // The roll bends the rows' edges into curves, and `fract` brings points pushed past 1 back
    // into the first row.
    const Cell cell = CellAt(glm::fract(p + glm::vec2(0, roll * 0.025f)), {8, 6});
    return 0.9f + 0.22f * roll + 0.08f * cell.tone - 0.36f * glm::smoothstep(0.62f, 1.0f, cell.within.y);
}

float Corrugated(glm::vec2 p) {
    return 1 + 0.12f * std::sin(p.x * 16 * kTau) + 0.07f * Mottle(p, {10, 2}, 3);
}

float Paving(glm::vec2 p) {
    const Cell cell = CellAt(p, {4, 6}, 0.5f);
    return 1.02f + 0.06f * cell.tone + 0.035f * Mottle(p, {24, 24}, 3) - 0.2f * Joint(cell.edge, 0.013f);
}

float Cobbles(glm::vec2 p) {
    constexpr int count = 7;
    const glm::vec2 scaled = p * static_cast<float>(count);
    float nearest = 9, second = 9, tone = 0;
    for (int i = 0; i < 9; ++i) {
        // `cell` may lie outside the repeat and serves for the distance, while the wrapped `id`
        // picks the stone: column -1 shows the stone of column 6, so the sides match.
        const glm::ivec2 cell = glm::ivec2(scaled) + glm::ivec2(i % 3 - 1, i / 3 - 1);
        const glm::ivec2 id = (cell + count) % count;
        const glm::vec2 offset(Scramble(id.x, id.y, 1), Scramble(id.x, id.y, 2));
        const float distance = glm::distance(scaled, glm::vec2(cell) + 0.15f + 0.7f * offset);
        // Has to come before `nearest` changes: with 0.4 nearest and 0.7 second, a distance of 0.3
        // first makes 0.4 the second.
        second = std::min(second, std::max(nearest, distance));
        if (distance < nearest) {
            nearest = distance;
            tone = Scramble(id.x, id.y, 3);
        }
    }
    // A point about equally far from its two nearest stones lies between them and is darkened. The
    // joint's width is in cells here, not metres.
    return 0.98f + 0.16f * tone - 0.08f * nearest - 0.28f * Joint(second - nearest, 0.1f);
}

float Weave(glm::vec2 p) {
    const glm::ivec2 square(p * 16.0f);
    const glm::vec2 within = glm::fract(p * 16.0f);
    // Every other square swaps its axes, so that the strips cross.
    const glm::vec2 strip = (square.x + square.y) % 2 ? within : glm::vec2(within.y, within.x);
    return 0.74f + 0.26f * std::sin(strip.x * kTau / 2) + 0.14f * std::abs(std::sin(strip.y * kTau));
}

float Stripes(glm::vec2 p) {
    return glm::mix(0.84f, 1.14f, glm::smoothstep(-0.1f, 0.1f, std::sin(p.x * 8 * kTau)));
}

// Interlocking rings that leave four petals in each square.
float Batik(glm::vec2 p) {
    const glm::vec2 corner = glm::abs(glm::fract(p * 10.0f) - 0.5f);
    // Light only where both distances are small: (0.25, 0.25) is 0.35 from each, while the
    // square's middle and corners are 0.5 away and dark.
    const float petal = std::max(glm::distance(corner, {0.5f, 0}), glm::distance(corner, {0, 0.5f}));
    return glm::mix(1.45f, 0.8f, glm::smoothstep(0.43f, 0.48f, petal));
}

float Mottled(glm::vec2 p) {
    return 1 + 0.05f * Mottle(p, {3, 3}, 5);
}

float Speckled(glm::vec2 p) {
    return 1 + 0.05f * Mottle(p, {3, 3}, 3) + 0.07f * Mottle(p, {64, 64}, 2);
}

float Lawn(glm::vec2 p) {
    return 1 + 0.08f * Mottle(p, {2, 2}, 3) +
           0.16f * (glm::smoothstep(0.35f, 0.7f, TiledNoise(p, {28, 28}, 2)) - 0.45f);
}

float Ripples(glm::vec2 p) {
    // Bright lines follow the places where the noise crosses its middle value.
    return 0.97f + 0.24f * Joint(std::abs(Mottle(p, {3, 5}, 2)), 0.06f);
}

struct Design {
    std::string_view name;
    float (*brightness)(glm::vec2 point);
};

// In the order of `Pattern`, since an entry's index is cast to and from the enum. A forgotten
// entry would leave an empty name and a null function at the end.
constexpr std::array<Design, kPatternCount> kDesigns = {{
    {"plain", [](glm::vec2) { return 1.0f; }},
    {"tiles", Tiles},
    {"checker", Checker},
    {"bricks", Bricks},
    {"planks", Planks},
    {"rooftiles", RoofTiles},
    {"corrugated", Corrugated},
    {"paving", Paving},
    {"cobbles", Cobbles},
    {"weave", Weave},
    {"stripes", Stripes},
    {"batik", Batik},
    {"grain", Grain},
    {"mottled", Mottled},
    {"speckled", Speckled},
    {"lawn", Lawn},
    {"ripples", Ripples},
}};

}  // namespace

std::optional<Pattern> PatternNamed(std::string_view name) {
    const auto found = std::ranges::find(kDesigns, name, &Design::name);
    if (found == kDesigns.end()) return std::nullopt;
    return static_cast<Pattern>(found - kDesigns.begin());
}

std::string_view PatternName(Pattern pattern) {
    return kDesigns.at(static_cast<size_t>(pattern)).name;
}

Bitmap PaintPattern(Pattern pattern) {
    const auto brightness = kDesigns.at(static_cast<size_t>(pattern)).brightness;
    Bitmap bitmap(glm::ivec2{kPatternPixels});
    for (int y = 0; y < kPatternPixels; ++y) {
        for (int x = 0; x < kPatternPixels; ++x) {
            // Taken at pixel centres, so the point stays below 1. A brightness of 1 gives 128, and
            // from about 2 upwards it stops at 255.
            const float value = brightness((glm::vec2(x, y) + 0.5f) / static_cast<float>(kPatternPixels));
            bitmap.At(x, y) = Rgba8(static_cast<uint8_t>(std::clamp(value * 128, 0.0f, 255.0f)));
        }
    }
    return bitmap;
}

float TiledNoise(glm::vec2 point, glm::ivec2 cells, int octaves) {
    float sum = 0, weights = 0, weight = 1;
    for (int octave = 0; octave < octaves; ++octave, cells *= 2, weight *= 0.55f) {
        const float x = point.x * static_cast<float>(cells.x), y = point.y * static_cast<float>(cells.y);
        const int column = static_cast<int>(x), row = static_cast<int>(y);
        // Wrapping the corners makes the noise repeat: with 3 cells, x 3.75 uses corners 0 and 1,
        // just as 0.75 does. The octave is hashed too, so that each has its own bumps.
        auto corner = [&](int dx, int dy) { return Scramble((column + dx) % cells.x, (row + dy) % cells.y, octave); };
        auto ease = [](float t) { return t * t * (3 - 2 * t); };
        const float across = ease(x - static_cast<float>(column));
        sum += weight * std::lerp(std::lerp(corner(0, 0), corner(1, 0), across),
                                  std::lerp(corner(0, 1), corner(1, 1), across), ease(y - static_cast<float>(row)));
        weights += weight;
    }
    // Dividing by the summed weights keeps the result in 0..1 for any number of octaves from 1 up.
    return sum / weights;
}

float Scramble(int a, int b, int c) {
    // Worked out unsigned, where overflow wraps round by definition.
    uint32_t bits = static_cast<uint32_t>(a) * 0x9E3779B1u + static_cast<uint32_t>(b) * 0x85EBCA77u +
                    static_cast<uint32_t>(c) * 0xC2B2AE3Du + 0x27D4EB2Fu;
    bits = (bits ^ (bits >> 15)) * 0x2C1B3C6Du;
    bits = (bits ^ (bits >> 12)) * 0x297A2D39u;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>((bits ^ (bits >> 15)) >> 8) / static_cast<float>(1 << 24);
}

}  // namespace pundo
