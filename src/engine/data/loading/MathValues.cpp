/*
 * Turns nodes of the data into vectors, rotations, colours, curves and gradients. The shape of a
 * node picks its reading: a scalar, a map with one-letter keys, or a list of numbers. Colours and
 * rotations hand their lists to the vector reader, and curves and gradients share one reader of
 * timed keys that is told how to read a value.
 */
#include "engine/data/loading/MathValues.h"

#include <fmt/format.h>

#include "engine/data/Resources.h"

namespace pundo {
namespace {

// Reads a record with one letter for each key over the given parts.
Vec4 ReadLettered(const Node& map, std::string_view letters, Vec4 parts) {
    for (std::size_t i = 0; i < map.keys.size(); ++i) {
        // A letter's place in `letters` is the index it sets: with "xyzw", the key `y` sets
        // parts[1], and parts that are not named keep what was passed in. The length is tested
        // first because a search for "xy" or for an empty key would also succeed, at 0.
        const std::size_t part = map.keys[i].size() == 1 ? letters.find(map.keys[i]) : std::string_view::npos;
        if (part == std::string_view::npos) map.Fail(fmt::format("unknown part '{}'", map.keys[i]));
        parts[part] = map.items[i].AsFloat();
    }
    return parts;
}

// A name or hex digits, followed by any of `*shade` and `/alpha`.
Color ReadColorText(const Node& node) {
    const std::string_view text = node.text;
    std::size_t mark = text.find_first_of("*/");
    const std::string_view name = text.substr(0, mark);
    // The palette is asked before the hex reading, so a palette name made of hex digits wins; a
    // leading '#' skips the palette.
    std::optional<Color> color = name.starts_with('#') ? std::nullopt : Resources::PaletteColor(name);
    if (!color) color = Color::FromHex(name);
    if (!color) node.Fail(fmt::format("unknown colour '{}'", name));

    // Marks apply from left to right. In "red*0.5/0.3" the first round halves the three colour
    // parts and the second sets alpha to 0.3; then `next` is npos, which ends the loop. For that
    // last amount the length overshoots, and substr cuts it at the end of the text.
    while (mark != std::string_view::npos) {
        const std::size_t next = text.find_first_of("*/", mark + 1);
        const float amount = node.WithText(std::string(text.substr(mark + 1, next - mark - 1))).AsFloat();
        if (text[mark] == '/') {
            color->a = amount;
        } else {
            *color = {Clamp01(color->r * amount), Clamp01(color->g * amount), Clamp01(color->b * amount), color->a};
        }
        mark = next;
    }
    return *color;
}

// Keys are pairs of a time and a value, or plain values spread evenly over 0..1.
template <class Key, class ReadKeyValue>
std::vector<Key> ReadKeys(const Node& node, ReadKeyValue readValue) {
    const std::span<const Node> items = node.AsItems();
    std::vector<Key> keys;
    for (const Node& item : items) {
        const bool isPair = item.IsList() && item.items.size() == 2;
        // The item's index over the last index: five items get 0, 0.25, 0.5, 0.75 and 1. The max
        // keeps a single item from dividing by zero and puts it at 0.
        const float evenTime = static_cast<float>(keys.size()) / std::max<std::size_t>(items.size() - 1, 1);
        const float time = isPair ? item.items[0].AsFloat() : evenTime;
        // Equal neighbouring times pass; only a step back fails.
        if (!keys.empty() && time < keys.back().time) item.Fail("keys must be in rising time");
        keys.push_back({time, readValue(isPair ? item.items[1] : item)});
    }
    return keys;
}

}  // namespace

Vec4 ReadVector(const Node& node, int size) {
    if (node.IsScalar()) return Vec4(node.AsFloat());
    // The view is cut to `size` letters, so with a size of 3 the key `w` is an unknown part.
    // `size` must not exceed 4.
    if (node.IsMap()) return ReadLettered(node, std::string_view("xyzw", size), Vec4(0));
    if (std::ssize(node.items) != size) node.FailExpecting(fmt::format("{} numbers", size));
    Vec4 parts(0);
    for (int i = 0; i < size; ++i) parts[i] = node.items[i].AsFloat();
    return parts;
}

Quat ReadRotation(const Node& node) {
    if (node.IsScalar()) return FromEuler(0, node.AsFloat(), 0);
    // A `w` is what tells a quaternion from three Euler angles, so a quaternion has to be written
    // as a map.
    if (!node.Find("w")) return FromEuler(Vec3(ReadVector(node, 3)));
    const Vec4 parts = ReadVector(node, 4);
    // The Quat is given w first, while ReadVector returns it last.
    return {parts.w, parts.x, parts.y, parts.z};
}

Color ReadColor(const Node& node) {
    if (node.IsScalar()) return ReadColorText(node);
    if (node.IsMap()) return Color::FromVec4(ReadLettered(node, "rgba", {0, 0, 0, 1}));
    // Three numbers get an alpha of 1. Any other count goes to the reader of four, which rejects
    // all but four.
    return Color::FromVec4(node.items.size() == 3 ? Vec4(Vec3(ReadVector(node, 3)), 1) : ReadVector(node, 4));
}

Curve ReadCurve(const Node& node) {
    for (const std::string& key : node.keys) {
        if (key != "keys" && key != "smooth") node.Fail(fmt::format("a curve has no field '{}'", key));
    }
    // The keys may stand alone as a list; only the map form can ask for `smooth`, which is
    // otherwise false.
    return {.keys = ReadKeys<Curve::Key>(node.IsMap() ? node["keys"] : node, std::mem_fn(&Node::AsFloat)),
            .smooth = node.Find("smooth") && node["smooth"].AsBool()};
}

Gradient ReadGradient(const Node& node) {
    return {ReadKeys<Gradient::Key>(node, ReadColor)};
}

}  // namespace pundo
