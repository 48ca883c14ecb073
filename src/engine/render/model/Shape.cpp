/*
 * Reads one line of text into a `Shape`: first the kind with its numbers, then options, patterns
 * and colours in any order until the words run out. A cursor over the line holds one word ahead,
 * which lets a reader see whether an optional number follows before taking it. Kinds and options
 * are looked up in tables, and colours and the shapes behind `use` come from the caller's
 * functions. What the parser rejects ends in an exception that quotes the whole line.
 */
#include "engine/render/model/Shape.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace pundo {

namespace {

constexpr int kMostCopies = 10000;
constexpr int kMostSides = 64;

std::optional<float> ToNumber(std::string_view word) {
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be a number, so "2x" is refused, as are "inf" and "nan", which
    // `from_chars` accepts. An empty word gives none either, which is how the line's end stops a
    // run of numbers.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Hands out a line's words. Commas and brackets count as spaces, so that points can be grouped for the eye.
class Words {
public:
    // Keeps only views of the line and a reference to the sources, so both must outlive it. The
    // first `Advance` fills `next`, which is empty only at the end.
    Words(std::string_view line, const ShapeSources& sources) : sources(sources), line(line), rest(line) { Advance(); }

    bool Done() const { return next.empty(); }

    std::string_view Word() {
        if (Done()) Fail("a word is missing at the end");
        const std::string_view word = next;
        Advance();
        return word;
    }

    // Leaves a word that is no number for the next reader: in "glow wood" the glow gets its
    // default and "wood" is read as an option of its own.
    std::optional<float> OptionalNumber() {
        const std::optional<float> number = ToNumber(next);
        if (number) Advance();
        return number;
    }

    float Number() {
        if (auto number = OptionalNumber()) return *number;
        Fail(Done() ? "a number is missing at the end" : fmt::format("expected a number, not '{}'", next));
    }

    int Count(int least, int most) {
        const float number = Number();
        // Checked before the cast, which is undefined for a float that an int can't hold. A
        // fraction is cut off, so 8.7 counts as 8.
        if (number < static_cast<float>(least) || number > static_cast<float>(most)) {
            Fail(fmt::format("{} is not between {} and {}", number, least, most));
        }
        return static_cast<int>(number);
    }

    glm::vec3 Vector() { return VectorFrom(Number()); }

    // Three numbers, or a single one that is multiplied by `single`.
    glm::vec3 VectorOrSingle(glm::vec3 single) {
        const float first = Number();
        // The word after the first number decides: "turn 90" becomes (0, 90, 0), while "turn 90 0
        // wood" has begun a vector and fails at "wood".
        return ToNumber(next) ? VectorFrom(first) : first * single;
    }

    // A colour's name, made darker or lighter by an ending such as "*0.8".
    std::optional<glm::vec3> ToColor(std::string_view word) const {
        const size_t star = word.find('*');
        const std::optional<glm::vec3> color = sources.color(word.substr(0, star));
        // Without a star `substr` above took the whole word and the shade is 1. A bad shade such
        // as "wood*x" makes the whole word no colour, and the caller reports it.
        const std::optional<float> shade = star == word.npos ? 1 : ToNumber(word.substr(star + 1));
        if (!color || !shade) return std::nullopt;
        return *color * *shade;
    }

    glm::vec3 Color() {
        const std::string_view word = Word();
        if (auto color = ToColor(word)) return *color;
        Fail(fmt::format("unknown colour '{}'", word));
    }

    // `noreturn` lets `Number` and `Color` end in a call to this without returning a value.
    [[noreturn]] void Fail(std::string_view problem) const {
        throw std::invalid_argument(fmt::format("{} in the shape \"{}\"", problem, line));
    }

    const ShapeSources& sources;

private:
    glm::vec3 VectorFrom(float x) {
        const float y = Number();
        return {x, y, Number()};
    }

    void Advance() {
        constexpr std::string_view spaces = " \t\n,[]()";
        // At the end nothing is found and `npos` comes back; the `min` turns that into the rest's
        // length, which leaves `next` empty.
        rest.remove_prefix(std::min(rest.find_first_not_of(spaces), rest.size()));
        next = rest.substr(0, rest.find_first_of(spaces));
        rest.remove_prefix(next.size());
    }

    std::string_view line, rest, next;
};

// A kind takes at least `least` numbers, then up to `most` in steps of `step`.
struct KindRule {
    std::string_view name;
    ShapeKind kind;
    size_t least, most, step;
    std::string_view expected;
};

// Also marks the kinds that take a list of points, for which `ReadKind` sets no size.
constexpr size_t kMany = 1000;
constexpr KindRule kKindRules[] = {
    {"box", ShapeKind::Box, 1, 3, 1, "width height depth"},
    {"wedge", ShapeKind::Wedge, 1, 3, 1, "width height depth"},
    {"roof", ShapeKind::Roof, 1, 3, 1, "width height depth"},
    {"cylinder", ShapeKind::Cylinder, 2, 3, 1, "diameter height"},
    {"cone", ShapeKind::Cone, 2, 3, 1, "diameter height"},
    {"sphere", ShapeKind::Sphere, 1, 3, 1, "diameter"},
    {"dome", ShapeKind::Dome, 2, 3, 1, "diameter height"},
    {"capsule", ShapeKind::Capsule, 2, 3, 1, "diameter height"},
    {"torus", ShapeKind::Torus, 2, 2, 1, "diameter thickness"},
    {"quad", ShapeKind::Quad, 1, 2, 1, "width height"},
    {"plane", ShapeKind::Plane, 1, 2, 1, "width depth"},
    {"disc", ShapeKind::Disc, 1, 2, 1, "diameter"},
    {"leaf", ShapeKind::Leaf, 2, 2, 1, "width length"},
    {"lathe", ShapeKind::Lathe, 4, kMany, 2, "two or more points 'radius y'"},
    {"extrude", ShapeKind::Extrude, 7, kMany, 2, "a depth and three or more points 'x y'"},
    {"slab", ShapeKind::Slab, 7, kMany, 2, "a height and three or more points 'x z'"},
    {"tube", ShapeKind::Tube, 7, kMany, 3, "a thickness and two or more points 'x y z'"},
};

void ReadKind(Shape& shape, Words& words) {
    const std::string_view name = words.Word();
    if (name == "use") {
        shape.kind = ShapeKind::Use;
        // The shapes are fetched at once and copied into this one. No numbers are read here, so
        // one after the path is reported as stray.
        shape.members = words.sources.shapes(words.Word());
        return;
    }
    const KindRule* rule = std::ranges::find(kKindRules, name, &KindRule::name);
    if (rule == std::end(kKindRules)) words.Fail(fmt::format("unknown kind '{}'", name));
    shape.kind = rule->kind;
    while (auto number = words.OptionalNumber()) shape.numbers.push_back(*number);

    const std::vector<float>& n = shape.numbers;
    // The first test also guards the subtraction, which would wrap round if there were fewer than
    // `least`.
    if (n.size() < rule->least || n.size() > rule->most || (n.size() - rule->least) % rule->step != 0) {
        words.Fail(fmt::format("'{}' takes {}", name, rule->expected));
    }
    // Points may be zero or negative, so the check for sizes is only for the other kinds.
    if (rule->most == kMany) return;
    if (std::ranges::min(n) <= 0) words.Fail("a size must be above 0");
    // Missing sizes repeat the first: "box 2" is (2, 2, 2) and "cylinder 0.5 2" is (0.5, 2, 0.5),
    // as deep as it is wide.
    shape.size = {n[0], n.size() > 1 ? n[1] : n[0], n.size() > 2 ? n[2] : n[0]};
    shape.fit = shape.kind == ShapeKind::Quad;
}

void ReadMirror(Shape& shape, Words& words) {
    for (char axis : words.Word()) {
        if (axis < 'x' || axis > 'z') words.Fail("'mirror' takes x, y, z or several, such as xz");
        glm::vec3 flip(1);
        flip[axis - 'x'] = -1;
        // Each axis is a step of its own that doubles the copies before it, so "xz" makes four.
        // The test above keeps the index within the vector.
        shape.copies.push_back({ShapeCopies::Kind::Mirror, 2, flip});
    }
}

void ReadScatter(Shape& shape, Words& words) {
    const int count = words.Count(1, kMostCopies);
    const float width = words.Number();
    const float second = words.Number();
    const std::optional<float> third = words.OptionalNumber();
    // With two numbers the area is flat: "scatter 20 4 6" gives (4, 0, 6), and "scatter 20 4 2 6"
    // gives (4, 2, 6).
    shape.copies.push_back({ShapeCopies::Kind::Scatter, count, {width, third ? second : 0, third.value_or(second)}});
}

struct Option {
    std::string_view name;
    void (*read)(Shape&, Words&);
};

// Braced lists are evaluated from left to right, which the readers of several values rely on.
constexpr Option kOptions[] = {
    {"at", [](Shape& s, Words& w) { s.place = w.Vector(); }},
    {"on",
     [](Shape& s, Words& w) {
         s.place = w.Vector();
         s.standing = true;
     }},
    {"turn",
     [](Shape& s, Words& w) {
         s.turn = w.VectorOrSingle({0, 1, 0});
     }},
    {"scale",
     [](Shape& s, Words& w) {
         s.scale = w.VectorOrSingle({1, 1, 1});
     }},
    {"mirror", ReadMirror},
    {"repeat",
     [](Shape& s, Words& w) {
         // A count of 0 is allowed and brings the product in `ReadShape` to 0.
         s.copies.push_back({ShapeCopies::Kind::Repeat, w.Count(0, kMostCopies), w.Vector()});
     }},
    {"ring",
     [](Shape& s, Words& w) {
         s.copies.push_back(
             {ShapeCopies::Kind::Ring, w.Count(1, kMostCopies), {w.OptionalNumber().value_or(360), 0, 0}});
     }},
    {"scatter", ReadScatter},
    {"bevel", [](Shape& s, Words& w) { s.bevel = w.Number(); }},
    {"taper",
     [](Shape& s, Words& w) {
         s.taper.x = w.Number();
         // A single number narrows both width and depth.
         s.taper.y = w.OptionalNumber().value_or(s.taper.x);
     }},
    {"sides", [](Shape& s, Words& w) { s.sides = w.Count(3, kMostSides); }},
    {"arc", [](Shape& s, Words& w) { s.arc = static_cast<float>(w.Count(1, 360)); }},
    {"rough", [](Shape& s, Words& w) { s.rough = w.Number(); }},
    {"sag", [](Shape& s, Words& w) { s.sag = w.Number(); }},
    {"smooth", [](Shape& s, Words&) { s.smooth = true; }},
    {"fade", [](Shape& s, Words& w) { s.topColor = w.Color(); }},
    {"alternate", [](Shape& s, Words& w) { s.secondColor = w.Color(); }},
    {"vary", [](Shape& s, Words& w) { s.vary = w.Number(); }},
    {"alpha", [](Shape& s, Words& w) { s.alpha = w.Number(); }},
    {"glow", [](Shape& s, Words& w) { s.glow = w.OptionalNumber().value_or(1); }},
    {"nightglow", [](Shape& s, Words& w) { s.nightGlow = w.OptionalNumber().value_or(1); }},
    {"across", [](Shape& s, Words&) { s.across = true; }},
    {"fit", [](Shape& s, Words&) { s.fit = true; }},
    {"slot", [](Shape& s, Words& w) { s.slot = w.Word(); }},
    {"bone", [](Shape& s, Words& w) { s.bone = w.Word(); }},
    {"nocollide", [](Shape& s, Words&) { s.solid = false; }},
};

void ReadOption(Shape& shape, Words& words) {
    const std::string_view word = words.Word();
    // The order decides when names clash: an option hides a pattern of the same name, and both
    // hide a colour. Copies add up, while a value given twice keeps the last.
    if (const Option* option = std::ranges::find(kOptions, word, &Option::name); option != std::end(kOptions)) {
        option->read(shape, words);
    } else if (auto pattern = PatternNamed(word)) {
        shape.pattern = *pattern;
        shape.patternScale = words.OptionalNumber().value_or(1);
        if (shape.patternScale <= 0) words.Fail("a pattern's scale must be above 0");
    } else if (auto color = words.ToColor(word)) {
        shape.color = color;
    } else {
        // The text is picked while running, so `fmt::runtime` is needed; both texts take the one
        // word.
        words.Fail(fmt::format(fmt::runtime(ToNumber(word) ? "stray number {}" : "unknown word or colour '{}'"), word));
    }
}

}  // namespace

Shape ReadShape(std::string_view line, const ShapeSources& sources) {
    Shape shape;
    Words words(line, sources);
    ReadKind(shape, words);
    while (!words.Done()) ReadOption(shape, words);

    // Steps multiply, so each may be within its limit and the whole still too many: "repeat 200"
    // with "ring 100" makes 20000. Testing after every step also keeps the product from
    // overflowing, as it never passes 10000 * 10000.
    long copies = 1;
    for (const ShapeCopies& step : shape.copies) {
        copies *= step.count;
        if (copies > kMostCopies) words.Fail(fmt::format("more than {} copies", kMostCopies));
    }
    return shape;
}

}  // namespace pundo
