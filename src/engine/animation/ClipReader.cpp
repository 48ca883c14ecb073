/*
 * Turns a clip's map of settings and tracks into an AnimationClip. ReadClip copies the tracks of
 * the base clips, settles length and looping, reads each key that is no setting as a track, and
 * then reads the events. That order matters: key times are divided by the length, events are
 * checked against it, and a later track replaces an earlier one for the same number. A track's key
 * tells which property and parts it drives, its node gives the values, and each part gets a curve
 * of its own.
 */
#include "engine/animation/ClipReader.h"

#include <fmt/format.h>

#include <array>
#include <sstream>

#include "engine/core/Lists.h"
#include "engine/data/Resources.h"
#include "engine/scene/Component.h"

namespace pundo {
namespace {

using Kind = AnimatedProperty::Kind;

// Which numbers of a property one line of a clip drives.
struct PropertyWord {
    std::string_view word;
    Kind kind;
    int firstPart;
    int partCount;
};

constexpr PropertyWord kPropertyWords[] = {
    {"rotate", Kind::Rotation, 0, 3}, {"rx", Kind::Rotation, 0, 1},        {"ry", Kind::Rotation, 1, 1},
    {"rz", Kind::Rotation, 2, 1},     {"at", Kind::Position, 0, 3},        {"x", Kind::Position, 0, 1},
    {"y", Kind::Position, 1, 1},      {"z", Kind::Position, 2, 1},         {"scale", Kind::Scale, 0, 3},
    {"sx", Kind::Scale, 0, 1},        {"sy", Kind::Scale, 1, 1},           {"sz", Kind::Scale, 2, 1},
    {"active", Kind::Active, 0, 1},   {"weight", Kind::ShapeWeight, 0, 1},
};

// Any key of a clip that is not listed here is read as a track.
constexpr std::array<std::string_view, 5> kSettings = {"length", "loop", "base", "ease", "events"};

// The defaults suit a bare object name, which drives all three angles of its rotation.
struct TrackLine {
    AnimatedProperty property;
    int firstPart = 0;
    int partCount = 3;
    bool steps = false;
};

// Splits the key from the right: "Lamp.Light.color" is field "color" of component "Light" on
// target "Lamp". With a single dot the target stays empty, and since npos + 1 wraps to 0 the whole
// owner is the component. The key must hold a dot.
TrackLine ReadFieldLine(const std::string& key, const Node& place) {
    const std::size_t fieldDot = key.rfind('.');
    const std::string owner = key.substr(0, fieldDot);
    const std::size_t typeDot = owner.rfind('.');
    TrackLine line{.property = {.kind = Kind::Field,
                                .target = typeDot == std::string::npos ? "" : owner.substr(0, typeDot),
                                .component = owner.substr(typeDot + 1),
                                .field = key.substr(fieldDot + 1)}};

    const TypeInfo* type = TypeRegistry::Find(line.property.component, TypeOf<Component>());
    const FieldInfo* field = type ? type->FindField(line.property.field) : nullptr;
    if (!field) place.Fail(fmt::format("'{}' names neither a property nor a component's field", key));
    switch (field->type->kind) {
        case ValueType::Kind::Bool:
        // A switch or a whole number has nothing between two keys, so it holds each value until
        // the next one. The part count is shared with Float.
        case ValueType::Kind::Int: line.steps = true; [[fallthrough]];
        case ValueType::Kind::Float: line.partCount = 1; break;
        case ValueType::Kind::Vec2: line.partCount = 2; break;
        case ValueType::Kind::Vec3: line.partCount = 3; break;
        case ValueType::Kind::Color: line.partCount = 4; break;
        default: place.Fail(fmt::format("the field '{}' is of a kind that cannot be animated", key));
    }
    return line;
}

// "Door.ry" drives part 1 of the rotation of "Door", "ry" alone does so with an empty target, and
// "Door" alone drives its whole rotation. Property words are tried before fields, so a last part
// that is such a word is never looked up as a component's field.
TrackLine ReadTrackLine(const std::string& key, const Node& place) {
    const std::size_t dot = key.rfind('.');
    const bool hasDot = dot != std::string::npos;
    // Without a dot, npos + 1 wraps to 0 and the whole key is looked up.
    if (const PropertyWord* word = FindBy(kPropertyWords, &PropertyWord::word, key.substr(dot + 1))) {
        return {.property = {.kind = word->kind, .target = hasDot ? key.substr(0, dot) : ""},
                .firstPart = word->firstPart,
                .partCount = word->partCount,
                .steps = word->kind == Kind::Active};
    }
    if (hasDot) return ReadFieldLine(key, place);
    return {.property = {.kind = Kind::Rotation, .target = key}};
}

std::optional<Color> NamedColor(const Node& node) {
    if (!node.IsScalar()) return std::nullopt;
    return node.text.starts_with('#') ? Color::FromHex(node.text) : Resources::PaletteColor(node.text);
}

// A single number or truth value fills all four parts, so "scale: 2" scales every axis by 2. A
// list must have exactly as many numbers as the line has parts.
Vec4 ReadValue(const Node& node, int partCount) {
    if (node.IsList()) {
        if (Count(node.items) != partCount) node.Fail(fmt::format("expected {} numbers", partCount));
        Vec4 value(0);
        for (int i = 0; i < partCount; ++i) value[i] = node.items[i].AsFloat();
        return value;
    }
    if (node.text == "true" || node.text == "false") return Vec4(node.AsBool());
    // Names and hex codes are tried only for lines of four parts; other text must be a number.
    if (const auto color = partCount == 4 ? NamedColor(node) : std::nullopt) return color->ToVec4();
    return Vec4(node.AsFloat());
}

// A flat list of as many numbers as the property has is one value, not a row of keys.
bool IsOneValue(const Node& node, int partCount) {
    if (!node.IsList()) return !node.IsMap();
    // For a line of one part a list is always a row of keys. Four named colours are four keys of a
    // colour, while four plain numbers are one colour.
    return partCount > 1 && Count(node.items) == partCount &&
           std::ranges::all_of(node.items, [](const Node& item) { return item.IsScalar() && !NamedColor(item); });
}

struct PhasedValue {
    float phase;
    Vec4 value;
};

// A map gives its keys' times in seconds, which become shares of the clip's length; a list spreads
// its keys evenly. A lone value becomes one key at 0, which makes a constant curve.
std::vector<PhasedValue> ReadKeys(const Node& node, int partCount, const AnimationClip& clip) {
    if (IsOneValue(node, partCount)) return {{0, ReadValue(node, partCount)}};
    if (node.items.empty()) node.Fail("a track needs a key");

    // Three keys lie at 0, 0.5 and 1 in a clip that ends, but at 0, 1/3 and 2/3 in a loop, whose
    // last gap leads back to the first key. The lower bound of 1 keeps a single key from dividing
    // by 0.
    const float gaps = std::max(1, Count(node.items) - (clip.loops ? 0 : 1));
    std::vector<PhasedValue> keys;
    for (std::size_t i = 0; i < node.items.size(); ++i) {
        const float phase = node.IsMap() ? KeyAsFloat(node, i) / clip.length : i / gaps;
        // KeyCurve divides by the distance between neighbouring keys, so equal times cannot be let
        // through.
        if (!keys.empty() && phase <= keys.back().phase) node.Fail("key times must rise");
        keys.push_back({phase, ReadValue(node.items[i], partCount)});
    }
    return keys;
}

// Replacement goes by single parts: a clip with its own "ry" keeps the "rx" and "rz" of its base.
void SetTrack(AnimationClip& clip, ClipTrack track) {
    std::erase_if(clip.tracks,
                  [&](const ClipTrack& old) { return old.property == track.property && old.part == track.part; });
    clip.tracks.push_back(std::move(track));
}

// "Arm*" stands for ArmR as written and ArmL mirrored; with "Arm~" the left one is also half a loop behind.
void SetTrackOrPair(AnimationClip& clip, ClipTrack track) {
    std::string& target = track.property.target;
    const bool alternates = target.ends_with('~');
    if (!alternates && !target.ends_with('*')) return SetTrack(clip, std::move(track));

    target.back() = 'R';
    // This call takes a copy, because the same track is then changed into the left one.
    SetTrack(clip, track);
    target.back() = 'L';
    const Kind kind = track.property.kind;
    // Mirroring from right to left flips the sign of x in a position, and of the turns about y and
    // z in a rotation. The other parts stay as they are.
    if ((kind == Kind::Position && track.part == 0) || (kind == Kind::Rotation && track.part != 0)) {
        track.curve = track.curve.Negated();
    }
    if (alternates) track.curve = track.curve.Opposite();
    SetTrack(clip, std::move(track));
}

// One line of three parts becomes three tracks with the same key times. Values count from 0
// whatever the first part is, so "rz" puts value 0 into part 2.
void ReadTracks(AnimationClip& clip, const std::string& key, const Node& node, KeyCurve::Style style) {
    const TrackLine line = ReadTrackLine(key, node);
    const std::vector<PhasedValue> values = ReadKeys(node, line.partCount, clip);
    for (int i = 0; i < line.partCount; ++i) {
        std::vector<KeyCurve::Key> keys;
        for (const PhasedValue& value : values) keys.push_back({value.phase, value.value[i]});
        SetTrackOrPair(clip, {line.property, line.firstPart + i,
                              KeyCurve(std::move(keys), line.steps ? KeyCurve::Style::Step : style, clip.loops)});
    }
}

// A clip that names no ease is smooth. The style holds for the whole clip, except for tracks that
// step by their nature.
KeyCurve::Style ReadStyle(const Node& node) {
    if (node.IsNull() || node.text == "smooth") return KeyCurve::Style::Smooth;
    if (node.text == "linear") return KeyCurve::Style::Linear;
    if (node.text == "step") return KeyCurve::Style::Step;
    node.Fail("ease is smooth, linear or step");
}

// The latest time that the clip's keys and events mention; 0 when they mention none.
float LatestTime(const Node& clip) {
    float latest = 0;
    for (const Node& entry : clip.items) {
        for (std::size_t i = 0; i < entry.keys.size(); ++i) latest = std::max(latest, KeyAsFloat(entry, i));
    }
    return latest;
}

// "loop" goes before "length" and makes the clip loop, while "length" alone makes it end even if
// its base loops. With neither, keys up to 0.8 give a length of 0.8, and a clip without any times
// keeps the length it had.
void ReadLength(AnimationClip& clip, const Node& node) {
    const Node& given = node.Find("loop") ? node["loop"] : node["length"];
    if (!given.IsNull()) {
        clip.loops = node.Find("loop") != nullptr;
        clip.length = given.AsFloat();
        if (clip.length <= 0) given.Fail("a clip's length must be above 0");
    } else if (const float latest = LatestTime(node); latest > 0) {
        clip.length = latest;
    }
}

// It is enough that some registered type has the operation; whether the animated object can answer
// it is not checked here.
bool IsKnownOperation(std::string_view name) {
    return std::ranges::any_of(TypeRegistry::All(), [&](const TypeInfo* type) { return type->FindOperation(name); });
}

void ReadEvents(AnimationClip& clip, const Node& events) {
    for (std::size_t i = 0; i < events.keys.size(); ++i) {
        const float time = KeyAsFloat(events, i);
        if (time < 0 || time > clip.length) events.Fail("an event lies outside its clip");
        for (const Node& call : ItemsOf(events.items[i])) {
            const std::string& text = call.AsString();
            const std::size_t blank = text.find(' ');
            // Only the first blank splits: "Play step one" is operation "Play" with argument "step
            // one". Without a blank, substr takes the whole text and the argument is empty.
            ClipEvent event{time, text.substr(0, blank), blank == std::string::npos ? "" : text.substr(blank + 1)};
            if (!IsKnownOperation(event.operation)) call.Fail(fmt::format("unknown operation '{}'", event.operation));
            clip.AddEvent(std::move(event));
        }
    }
}

}  // namespace

std::shared_ptr<AnimationClip> ReadClip(std::string name, const Node& node, const ClipList& known) {
    if (!node.IsMap()) node.Fail("a clip is a map of tracks");
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    // Later bases go over earlier ones, and the last one gives length and looping. Their events
    // are not taken over. Tracks hold phases, not seconds, so they stretch along if the clip sets
    // another length.
    for (const Node& baseName : ItemsOf(node["base"])) {
        const auto base = FindClip(known, baseName.AsString());
        if (!base) baseName.Fail(fmt::format("unknown clip '{}'", baseName.text));
        clip->length = base->length;
        clip->loops = base->loops;
        for (const ClipTrack& track : base->tracks) SetTrack(*clip, track);
    }

    ReadLength(*clip, node);
    const KeyCurve::Style style = ReadStyle(node["ease"]);
    for (std::size_t i = 0; i < node.keys.size(); ++i) {
        if (!Contains(kSettings, node.keys[i])) ReadTracks(*clip, node.keys[i], node.items[i], style);
    }
    ReadEvents(*clip, node["events"]);
    return clip;
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

// Null gives an empty list, so a setting that is left out simply runs its loop zero times.
std::vector<Node> ItemsOf(const Node& node) {
    if (node.IsNull()) return {};
    return node.IsList() ? node.items : std::vector{node};
}

float KeyAsFloat(const Node& map, std::size_t index) {
    // The key is wrapped in a scalar node to be parsed like any value, and takes the map's file
    // and line along.
    return Node{.kind = Node::Kind::Scalar, .text = map.keys[index], .file = map.file, .line = map.line}.AsFloat();
}

}  // namespace pundo
