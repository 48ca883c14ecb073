#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Texture.h"

namespace pundo {

// A repeating light and dark design laid over a surface's colour.
enum class Pattern {
    None,
    Tiles,
    Checker,
    Bricks,
    Planks,
    RoofTiles,
    Corrugated,
    Paving,
    Cobbles,
    Weave,
    Stripes,
    Batik,
    Grain,
    Mottled,
    Speckled,
    Lawn,
    Ripples,
};

constexpr int kPatternCount = static_cast<int>(Pattern::Ripples) + 1;
constexpr float kPatternSpan = 2;  // metres that one repeat covers
constexpr int kPatternPixels = 256;

std::optional<Pattern> PatternNamed(std::string_view name);
std::string_view PatternName(Pattern pattern);

// One repeat as greys, where 128 leaves the colour as it is.
Bitmap PaintPattern(Pattern pattern);

// Smooth noise in 0..1 that repeats every unit, with `cells` bumps across and each further octave twice as many.
float TiledNoise(glm::vec2 point, glm::ivec2 cells, int octaves = 1);

// A fixed pseudo-random number in 0..1. Looks use it, so that they never draw on the game's random source.
float Scramble(int a, int b = 0, int c = 0);

}  // namespace pundo
