#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace pundo {

// A colour as it appears on screen, each channel in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // Reads "#RGB", "#RRGGBB" or "#RRGGBBAA"; the "#" is optional.
    static std::optional<Color> FromHex(std::string_view text);
    static Color FromHsv(float hue, float saturation, float value);  // each in 0..1
    static Color FromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
    // "RRGGBB" or "RRGGBBAA", without the "#".
    std::string ToHex(bool withAlpha = false) const;
    Vec4 ToVec4() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

Color Lerp(Color a, Color b, float t);

// Colours along 0..1, blended between the keys and held beyond them. Without keys it is white.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };
    std::vector<Key> keys;  // in rising time

    Color Evaluate(float time) const;
};

}  // namespace pundo
