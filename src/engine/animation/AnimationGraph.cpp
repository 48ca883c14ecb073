/*
 * Turns a data node into a graph that an animator can play. The order of reading matters: clips
 * come first, then the declared parameters, then the layers, because states refer to clips and
 * parameters by index. Reading a state can itself add a clip or a parameter, so the properties are
 * indexed last, when the list of clips is complete. Names are resolved here, and a node that
 * breaks a rule fails at its own place in the data.
 */
#include "engine/animation/AnimationGraph.h"

#include <fmt/format.h>

#include <array>
#include <cctype>

#include "engine/animation/AnimationSet.h"
#include "engine/animation/ClipReader.h"

namespace pundo {
namespace {

using Test = StateCondition::Test;

constexpr std::array<std::string_view, 6> kGraphKeys = {"use", "clips", "parameters", "states", "layers", "cosmetic"};
constexpr std::array<std::string_view, 9> kStateKeys = {"play", "on",    "while", "to",     "then",
                                                        "fade", "speed", "final", "scatter"};

// Looks at the first character alone, which is enough to tell a speed such as "1.5" or "-1" from a
// parameter's name. A number must therefore begin with a digit or a minus.
bool IsNumber(const std::string& text) {
    return !text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-');
}

class GraphReader {
public:
    explicit GraphReader(AnimationGraph& graph) : graph(graph) {}

    void Read(const Node& node) {
        for (const std::string& key : node.keys) {
            if (!Contains(kGraphKeys, key)) node.Fail(fmt::format("an animation graph has no '{}'", key));
        }
        graph.cosmetic = node.Find("cosmetic") && node["cosmetic"].AsBool();
        ReadClips(node);
        const Node& parameters = node["parameters"];
        for (std::size_t i = 0; i < parameters.keys.size(); ++i) {
            graph.parameters.push_back({parameters.keys[i], parameters.items[i].AsFloat()});
        }
        // States at the top level form a layer of their own, which comes before those under
        // "layers" and so has index 0. As "weight" is not among the graph's keys, that layer keeps
        // the weight 1.
        if (node["states"].IsMap()) ReadLayer(node);
        for (const Node& layer : ItemsOf(node["layers"])) ReadLayer(layer);
        graph.IndexProperties();
    }

private:
    void ReadClips(const Node& node) {
        for (const Node& path : ItemsOf(node["use"])) {
            for (const auto& clip : AnimationSet::Load(path.AsString(), path)->clips) {
                // Compares pointers, so a clip that is reached through two sets is listed once.
                if (!Contains(graph.clips, clip)) graph.clips.push_back(clip);
            }
        }
        const Node& clips = node["clips"];
        for (std::size_t i = 0; i < clips.keys.size(); ++i) AddClip(clips.keys[i], clips.items[i]);
    }

    // A clip takes the place of a used one of the same name.
    int AddClip(const std::string& name, const Node& node) {
        auto clip = ReadClip(name, node, graph.clips);
        int index = graph.IndexOfClip(name);
        if (index < 0) {
            index = Count(graph.clips);
            graph.clips.emplace_back();
        }
        // Replacing the pointer in its slot keeps the index, so motions already read play the new
        // clip, while the set that the old one came from is left as it was.
        graph.clips[index] = std::move(clip);
        return index;
    }

    void ReadLayer(const Node& node) {
        const Node& states = node["states"];
        if (states.keys.empty()) node.Fail("a layer needs states");
        AnimatorLayer layer;
        if (const Node* weight = node.Find("weight")) layer.weight = weight->AsFloat();
        for (std::size_t i = 0; i < states.keys.size(); ++i) {
            // Each state is given the names of all, so "to" and "then" may point to a state
            // written further down. A state's index is its place in the data.
            layer.states.push_back(ReadState(states.keys[i], states.items[i], states.keys));
        }
        layer.IndexConditions();
        graph.layers.push_back(std::move(layer));
    }

    AnimatorState ReadState(const std::string& name, const Node& node, const std::vector<std::string>& stateNames) {
        const auto stateNamed = [&](const std::string& other) {
            if (!Contains(stateNames, other)) node.Fail(fmt::format("unknown state '{}'", other));
            return IndexOf(stateNames, other);
        };

        AnimatorState state{.name = name, .motion = ReadStateMotion(name, node)};
        // Without the key the condition has no alternatives, and IndexConditions then leaves the
        // state out of its lists.
        state.enteredOn = ReadCondition(node["on"]);
        state.heldWhile = ReadCondition(node["while"]);
        const Node& to = node["to"];
        for (std::size_t i = 0; i < to.keys.size(); ++i) {
            state.transitions.push_back({stateNamed(to.keys[i]), ReadCondition(to.items[i])});
        }
        if (const Node* then = node.Find("then")) state.following = stateNamed(then->AsString());
        if (const Node* fade = node.Find("fade")) state.fade = fade->AsFloat();
        if (const Node* speed = node.Find("speed")) ReadSpeed(state, *speed);
        state.isFinal = node.Find("final") && node["final"].AsBool();
        state.scattered = node.Find("scatter") && node["scatter"].AsBool();
        return state;
    }

    void ReadSpeed(AnimatorState& state, const Node& node) {
        if (IsNumber(node.AsString())) {
            state.speed = node.AsFloat();
        } else {
            // An undeclared speed parameter starts at 1, so the state plays at its plain rate
            // until something sets it. A declared one keeps its own start value.
            state.speedParameter = Parameter(node.text, 1);
        }
    }

    // What is written in a state beside its own keys is a clip of the state's name.
    Motion ReadStateMotion(const std::string& name, const Node& node) {
        if (node.IsScalar()) return ReadMotion(node);
        // The clip's node carries the file and line of the state, so that errors in the clip can
        // still be placed.
        Node clip{.kind = Node::Kind::Map, .file = node.file, .line = node.line};
        for (std::size_t i = 0; i < node.keys.size(); ++i) {
            if (Contains(kStateKeys, node.keys[i])) continue;
            clip.keys.push_back(node.keys[i]);
            clip.items.push_back(node.items[i]);
        }
        if (const Node* play = node.Find("play")) {
            // A state either names its motion with "play" or has a clip written in it; both
            // together would leave one of them unused.
            if (!clip.keys.empty()) node.Fail(fmt::format("a state with 'play' has no '{}'", clip.keys.front()));
            return ReadMotion(*play);
        }
        // A state with neither plays the clip that shares its name. If there is none, this is no
        // error and the motion's clip stays -1.
        return {.clip = clip.keys.empty() ? graph.IndexOfClip(name) : AddClip(name, clip)};
    }

    // Calls itself for the children of a blend, so blends can be nested to any depth, each with
    // its own parameter.
    Motion ReadMotion(const Node& node) {
        if (!node.IsMap()) {
            const int clip = graph.IndexOfClip(node.AsString());
            if (clip < 0) node.Fail(fmt::format("unknown clip '{}'", node.text));
            return {.clip = clip};
        }
        if (!node.Find("by")) node.Fail("a blend needs 'by'");
        Motion blend{.parameter = Parameter(node["by"].AsString())};
        const auto add = [&](float threshold, const Node& child) {
            if (!blend.thresholds.empty() && threshold <= blend.thresholds.back()) node.Fail("blend values must rise");
            blend.thresholds.push_back(threshold);
            blend.children.push_back(ReadMotion(child));
        };
        // Children under "of" get the thresholds 0, 1, 2 and so on by their place. Keys that are
        // numbers come after them and must be greater: beside two children in "of", a key of 1
        // fails and 1.5 is accepted.
        for (const Node& child : ItemsOf(node["of"])) add(Count(blend.children), child);
        for (std::size_t i = 0; i < node.keys.size(); ++i) {
            if (node.keys[i] != "by" && node.keys[i] != "of") add(KeyAsFloat(node, i), node.items[i]);
        }
        if (blend.children.empty()) node.Fail("a blend needs clips");
        return blend;
    }

    StateCondition ReadCondition(const Node& node) {
        StateCondition condition;
        for (const Node& alternative : ItemsOf(node)) {
            std::vector<Test>& tests = condition.alternatives.emplace_back();
            std::vector<std::string> words;
            // The added "and" closes the last test, so the loop needs no step after it. "speed > 2
            // and grounded" gives two tests: speed above 2, and grounded not equal to 0. An empty
            // text gives a test without words, which ReadTest rejects.
            for (const std::string& word : SplitWords(alternative.AsString() + " and")) {
                if (word == "and") {
                    tests.push_back(ReadTest(std::exchange(words, {}), alternative));
                } else {
                    words.push_back(word);
                }
            }
        }
        return condition;
    }

    Test ReadTest(const std::vector<std::string>& words, const Node& place) {
        static const OrderedMap<std::string, Test::Kind> comparisons = {{"==", Test::Kind::Equal},
                                                                        {"!=", Test::Kind::NotEqual},
                                                                        {">", Test::Kind::Above},
                                                                        {"<", Test::Kind::Below}};

        // Standing alone, "end" means the end of the state. A parameter of that name can still be
        // tested with "not" or a comparison.
        if (words.size() == 1 && words[0] == "end") return {Test::Kind::Ended};
        if (words.size() == 1) return {Test::Kind::NotEqual, Parameter(words[0])};
        if (words.size() == 2 && words[0] == "not") return {Test::Kind::Equal, Parameter(words[1])};
        if (words.size() != 3 || !comparisons.contains(words[1])) {
            place.Fail(fmt::format("'{}' is no condition", place.text));
        }
        // The copy keeps the place of the condition for error messages, but holds just the number
        // as its text.
        Node number = place;
        number.text = words[2];
        number.quoted = false;
        return {comparisons.at(words[1]), Parameter(words[0]), number.AsFloat()};
    }

    // Using a parameter declares it.
    int Parameter(const std::string& name, float initial = 0) {
        const AnimatorParameter* known = FindBy(graph.parameters, &AnimatorParameter::name, name);
        if (!known) known = &graph.parameters.emplace_back(AnimatorParameter{name, initial});
        // Handed out as an index because a later addition can move the vector's storage. The
        // reader appends parameters and does not reorder them, so earlier indices stay right.
        return static_cast<int>(known - graph.parameters.data());
    }

    AnimationGraph& graph;
};

}  // namespace

std::shared_ptr<const AnimationGraph> AnimationGraph::Read(const Node& node) {
    auto graph = std::make_shared<AnimationGraph>();
    GraphReader(*graph).Read(node);
    return graph;
}

int AnimationGraph::IndexOfClip(std::string_view name) const {
    const auto clip = FindClip(clips, name);
    return clip ? IndexOf(clips, clip) : -1;
}

// Starts from empty lists, so a second call after a change leaves no double entries.
void AnimatorLayer::IndexConditions() {
    enteredFromAny.clear();
    held.clear();
    for (int i = 0; i < Count(states); ++i) {
        if (!states[i].enteredOn.alternatives.empty()) enteredFromAny.push_back(i);
        if (!states[i].heldWhile.alternatives.empty()) held.push_back(i);
    }
}

// Tracks that drive different parts of one property share its index: two tracks for x and y of one
// position both get 0 if that property came first. The indices are rebuilt in full, whereas the
// list of properties is only added to, so a property keeps its place when this is called again.
void AnimationGraph::IndexProperties() {
    trackProperties.clear();
    for (const auto& clip : clips) {
        std::vector<int>& indices = trackProperties.emplace_back();
        for (const ClipTrack& track : clip->tracks) {
            if (!Contains(properties, track.property)) properties.push_back(track.property);
            indices.push_back(IndexOf(properties, track.property));
        }
    }
}

}  // namespace pundo
