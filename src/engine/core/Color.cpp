/*
 * Converts colours to and from hex text and HSV, and blends them singly or along a gradient.
 * Reading and blending go through Vec4, so that all channels are treated alike.
 */
#include "engine/core/Color.h"

#include <fmt/format.h>

#include <charconv>

namespace pundo {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const std::size_t digits = text.size() == 3 ? 1 : 2;
    Vec4 channels(1);
    // Three digits are read singly and scaled by 15, so "F80" gives 1, 0.53 and 0. Alpha keeps its
    // initial 1 unless there are eight digits.
    for (int i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        channels[i] = value / (digits == 1 ? 15.0f : 255.0f);
    }
    return FromVec4(channels);
}

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float shift) {
        // A trapezium wave over the hue circle, shifted for each channel. Hue 0 gives 1 for red
        // and 0 for green and blue.
        const float pure = Clamp01(std::abs(Repeat(hue + shift, 1) * 6 - 3) - 1);
        return value * Lerp(1, pure, saturation);
    };
    return {channel(0), channel(2.0f / 3), channel(1.0f / 3), 1};
}

std::string Color::ToHex(bool withAlpha) const {
    std::string text;
    for (int i = 0; i < (withAlpha ? 4 : 3); ++i) text += fmt::format("{:02X}", RoundToInt(Clamp01(ToVec4()[i]) * 255));
    return text;
}

Color Lerp(Color a, Color b, float t) {
    return Color::FromVec4(LerpUnclamped(a.ToVec4(), b.ToVec4(), Clamp01(t)));
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return kWhite;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key &from = keys[i - 1], &to = keys[i];
        // Before the first key the blend factor is clamped to 0, which holds the first colour.
        if (time < to.time) return Lerp(from.color, to.color, InverseLerp(from.time, to.time, time));
    }
    return keys.back().color;
}

}  // namespace pundo
