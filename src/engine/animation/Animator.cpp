/*
 * Plays a graph on an object and those below it. Advance moves time on, changes states and raises
 * events; Pose then samples the layers or the shown clips, adds the rest of a running fade and
 * writes the result through the binding. Prepare copies parameters and layer weights from the
 * graph and has to run before they are used. The count of parameter changes goes to the layer
 * players along with the parameters, the count of interruptions cuts off events of a state that
 * was left, and a flag saves posing twice.
 */
#include "engine/animation/Animator.h"

#include <bit>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/ClipReader.h"
#include "engine/scene/Application.h"

namespace pundo {
namespace {

constexpr float kLeapFade = 0.2f;  // seconds, when a blend or a layer's weight changes at a stroke
constexpr float kWeightLeap = 0.5f;
constexpr float kLongestHeadStart = 5;  // seconds, so that posing figures are not in step

void Call(const OperationInfo& operation, Component& receiver, const std::string& argument) {
    // The operation takes its argument through an untyped pointer, so the value must have exactly
    // the type that the parameter's kind stands for. It lives just for the length of the call.
    const auto invoke = [&](const auto& value) { operation.invoke(operation, receiver, &value); };
    if (!operation.parameter) return operation.invoke(operation, receiver, nullptr);

    const Node node{.kind = Node::Kind::Scalar, .text = argument};
    switch (operation.parameter->kind) {
        case ValueType::Kind::String: return invoke(argument);
        case ValueType::Kind::Bool: return invoke(node.AsBool());
        case ValueType::Kind::Int: return invoke(node.AsInt());
        case ValueType::Kind::Float: return invoke(node.AsFloat());
        default: Log::Error("{}: a clip cannot give {} its argument", receiver.Path(), operation.name);
    }
}

}  // namespace

void Animator::Describe(Type<Animator>& type) {
    type.Field("graph", &Animator::graph);
    type.Field("speed", &Animator::speed);
    type.Field("unscaledTime", &Animator::unscaledTime);
    type.Field("parameters", &Animator::startValues);
    type.Field("show", &Animator::show);
    type.Operation("Play", [](Animator& animator, const std::string& state) { animator.Play(state); });
    type.Operation("SetTrigger", [](Animator& animator, const std::string& name) { animator.SetTrigger(name); });
    // A clip event carries a single argument, the name, so setting and clearing a flag are two
    // operations.
    type.Operation("SetFlag", [](Animator& animator, const std::string& name) { animator.SetBool(name, true); });
    type.Operation("ClearFlag", [](Animator& animator, const std::string& name) { animator.SetBool(name, false); });
}

void Animator::OnCreate() {
    if (graph.graph) binding.Bind(*Object(), graph.graph->properties);
}

void Animator::OnEnable() {
    Prepare();
    for (int i = 0; i < Count(layers); ++i) {
        // Layers at the very start of their first state, as after Rewind, enter it in full, with
        // its fade and scatter. The others go on from where they were when the component was
        // disabled.
        if (layers[i].state == 0 && layers[i].progress == 0) Enter(i, 0, std::nullopt);
    }
    if (!show.empty()) ShowClips(SplitWords(show), World<AnimationSystem>().scatter.Real(0, kLongestHeadStart));
    binding.ForgetWritten();
    World<AnimationSystem>().animators.Add(*this);
}

void Animator::OnDisable() {
    World<AnimationSystem>().animators.Remove(*this);
    // Stops AdvanceLayer from raising further events when one of them has disabled this animator.
    ++interruptions;
    if (Object()->IsActive()) {
        // Whatever takes over the joints finds them in the same pose with and without a window.
        if (IsCosmetic() && !IsDoomed() && !Application::IsShuttingDown()) Pose();
        return;
    }
    // The object itself is inactive, so it begins anew when it returns, with no trigger pending.
    // Parameters that are not triggers keep their values.
    Rewind();
    for (AnimatorParameter& parameter : parameters) {
        if (parameter.isTrigger) parameter.value = 0;
    }
    ++parameterChanges;
}

// Does its work once. Without a graph it stays unprepared, so a graph that is given later is still
// taken up. It is const because a getter may be the first to need it.
void Animator::Prepare() const {
    if (prepared || !graph.graph) return;
    prepared = true;
    ++parameterChanges;
    parameters = graph.graph->parameters;
    for (AnimatorParameter& parameter : parameters) {
        // Values set on the component go before the graph's own. Names that the graph lacks are
        // passed over here.
        if (const float* value = startValues.Find(parameter.name)) parameter.value = *value;
    }
    layers.clear();
    for (const AnimatorLayer& layer : graph.graph->layers) layers.emplace_back().weight = layer.weight;
}

void Animator::Rewind() {
    for (LayerPlayer& layer : layers) layer.Enter(0, 0);
    shownClips.clear();
    // With no last pose, ApplyFade has nothing to fade from, and the next pose shows at once.
    lastPose.clear();
    poseIsCurrent = false;
    ++interruptions;
}

void Animator::Rebind() {
    // The old binding is what knows the rest pose, so it has to write it before it is replaced.
    binding.Write(PoseValues(binding.Rest()));
    binding = PoseBinding();
    prepared = false;
    Prepare();
    Rewind();
}

// The reference holds until another name is added, which may move the vector. Unknown names go
// behind the graph's own parameters, whose indices the conditions use.
AnimatorParameter& Animator::Parameter(std::string_view name) {
    Prepare();
    if (AnimatorParameter* known = FindBy(parameters, &AnimatorParameter::name, name)) return *known;
    // A name that the graph does not have is most likely misspelt. It is named once and then kept, so that a setting
    // made every frame does not fill the log.
    if (graph.graph) Log::Error("{}: unknown animator parameter '{}'", Path(), name);
    ++parameterChanges;
    return parameters.emplace_back(AnimatorParameter{std::string(name)});
}

// Most are set to what they were in every frame, which is no change.
void Animator::SetFloat(std::string_view name, float value) {
    AnimatorParameter& parameter = Parameter(name);
    // Comparing bits makes a NaN equal to itself, so setting it again and again is no change. 0
    // and -0 do count as different.
    if (std::bit_cast<std::uint32_t>(parameter.value) != std::bit_cast<std::uint32_t>(value)) ++parameterChanges;
    parameter.value = value;
}

void Animator::SetTrigger(std::string_view name) {
    AnimatorParameter& parameter = Parameter(name);
    // A value of 1 that was set as a flag still counts as a change here, since it now becomes a
    // trigger.
    if (parameter.value != 1 || !parameter.isTrigger) ++parameterChanges;
    parameter.value = 1;
    parameter.isTrigger = true;
}

bool Animator::HasParameter(std::string_view name) const {
    Prepare();
    return FindBy(parameters, &AnimatorParameter::name, name) != nullptr;
}

float Animator::GetFloat(std::string_view name) const {
    Prepare();
    const AnimatorParameter* known = FindBy(parameters, &AnimatorParameter::name, name);
    return known ? known->value : 0;
}

void Animator::Play(std::string_view stateName, float progress) {
    Prepare();
    for (int layer = 0; layer < Count(layers); ++layer) {
        const std::vector<AnimatorState>& states = graph.graph->layers[layer].states;
        // The first layer that has a state of this name takes it, and the layers after it are not
        // asked.
        if (const AnimatorState* state = FindBy(states, &AnimatorState::name, stateName)) {
            return Enter(layer, static_cast<int>(state - states.data()), progress);
        }
    }
    Log::Error("{}: unknown animator state '{}'", Path(), stateName);
}

std::string Animator::StateName(int layer) const {
    Prepare();
    return HasIndex(layers, layer) ? graph.graph->layers[layer].states[layers[layer].state].name : "";
}

float Animator::StateProgress(int layer) const {
    return HasIndex(layers, layer) ? static_cast<float>(layers[layer].progress) : 0;
}

float Animator::StateLength(int layer) const {
    return HasIndex(layers, layer) ? layers[layer].Length(*graph.graph) : 0;
}

float Animator::LayerWeight(int layer) const {
    Prepare();
    return HasIndex(layers, layer) ? layers[layer].weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    Prepare();
    if (!HasIndex(layers, layer)) return;
    // A weight that is eased in small steps starts no fade, which would otherwise begin anew at
    // each step. Going from 0 to 1 does start one; from 0.5 to 1 is just the limit and does not.
    if (std::abs(weight - layers[layer].weight) > kWeightLeap) StartFade(kLeapFade);
    layers[layer].weight = Clamp01(weight);
}

std::shared_ptr<AnimationClip> Animator::FindClip(std::string_view name) const {
    return graph.graph ? pundo::FindClip(graph.graph->clips, name) : nullptr;
}

float Animator::ClipLength(std::string_view name) const {
    const auto clip = FindClip(name);
    return clip ? clip->length : 0;
}

void Animator::OverrideClip(std::string_view name, const ClipField& replacement) {
    if (!replacement || !FindClip(name)) return;
    // The graph is shared by other animators, so this one gets a copy. The clip is copied as well,
    // because it takes the old name and the replacement must keep its own. States refer to the
    // slot's index, which does not change.
    auto own = std::make_shared<AnimationGraph>(*graph.graph);
    std::shared_ptr<AnimationClip>& clip = own->clips[own->IndexOfClip(name)];
    clip = std::make_shared<AnimationClip>(*replacement.clip);
    clip->name = name;
    // The new clip has tracks of its own, so their property indices have to be found again before
    // the next pose.
    own->IndexProperties();
    graph.graph = std::move(own);
    poseIsCurrent = false;
}

// With an empty list, or when no name is known, the layers take over again. They stand still while
// clips are shown.
void Animator::ShowClips(const std::vector<std::string>& names, float atSeconds) {
    shownClips.clear();
    for (const std::string& name : names) {
        if (FindClip(name)) {
            shownClips.push_back(graph.graph->IndexOfClip(name));
        } else {
            Log::Error("{}: unknown clip '{}'", Path(), name);
        }
    }
    shownTime = atSeconds;
    ++interruptions;
    StartFade(kLeapFade);
}

bool Animator::IsCosmetic() const {
    return graph.graph && graph.graph->cosmetic;
}

void Animator::Enter(int layer, int state, std::optional<float> progress) {
    const AnimatorLayer& definition = graph.graph->layers[layer];
    const AnimatorState& entered = definition.states[state];
    // A given progress is kept as it is. Without one, a scattered state starts at a random point
    // and any other at 0.
    if (!progress) progress = entered.scattered ? World<AnimationSystem>().scatter.Real(0, 0.99f) : 0;
    layers[layer].Enter(state, *progress);
    // Mixes at once for the new state and drops the result, because the state's own fade covers
    // the change.
    layers[layer].Mix(definition, parameters, parameterChanges);
    ++interruptions;
    StartFade(entered.fade);
}

void Animator::Advance(float seconds) {
    Prepare();
    poseIsCurrent = false;
    seconds *= speed;
    if (shownClips.empty()) {
        // An event in one layer may disable the animator, and the layers after it then do not
        // advance.
        for (int i = 0; i < Count(layers) && IsActiveAndEnabled(); ++i) AdvanceLayer(i, seconds);
    } else {
        shownTime += seconds;
    }
    // At a negative speed shown clips run backward, but a fade must still come to its end. At
    // speed 0 it stands still.
    fadeTime += std::abs(seconds);
}

void Animator::AdvanceLayer(int index, float seconds) {
    LayerPlayer& layer = layers[index];
    const AnimatorLayer& definition = graph.graph->layers[index];
    if (const auto next = layer.NextState(definition, parameters, parameterChanges)) {
        Enter(index, *next, std::nullopt);
    } else if (layer.Mix(definition, parameters, parameterChanges)) {
        StartFade(kLeapFade);
    }

    // Read after a possible Enter, so a newly entered state already gets this frame's time. A
    // speed parameter replaces the state's speed and does not multiply it.
    const AnimatorState& state = definition.states[layer.state];
    const float stateSpeed = state.speedParameter < 0 ? state.speed : parameters[state.speedParameter].value;
    std::vector<ClipEvent> passed;
    layer.Advance(*graph.graph, seconds * stateSpeed, passed);
    // A silent layer still moves on through its states, but its events are dropped.
    if (layer.IsSilent()) return;

    const unsigned interruptionsBefore = interruptions;
    // An event may start another state, or disable or destroy the animator. Those after it belong
    // to what was interrupted, so they are not raised.
    for (const ClipEvent& event : passed) {
        if (interruptions != interruptionsBefore || IsDoomed()) break;
        Raise(event);
    }
}

void Animator::Raise(const ClipEvent& event) {
    bool received = false;
    for (Ref<SceneObject> object = Object(); object && !received; object = object->Parent()) {
        for (const Ref<Component>& component : object->GetAll<Component>()) {
            const OperationInfo* operation = component->GetType().FindOperation(event.operation);
            if (!operation) continue;
            // Set before the call, so an object that has the operation ends the climb however the
            // call turns out. Its other components that have the operation are still called.
            received = true;
            Guarded(component.Get(), [&] { Call(*operation, *component, event.argument); });
        }
    }
}

// Just marks the start. The distance to cover is measured in ApplyFade, once the new pose is
// known.
void Animator::StartFade(float seconds) {
    fadeLength = seconds;
    fadeTime = 0;
    fadeIsNew = true;
    poseIsCurrent = false;
}

void Animator::Pose() {
    if (!graph.graph || std::exchange(poseIsCurrent, true)) return;
    binding.Bind(*Object(), graph.graph->properties);
    pose = binding.Rest();
    if (shownClips.empty()) {
        for (const LayerPlayer& layer : layers) {
            if (layer.IsSilent()) continue;
            // A layer samples over a copy of what the layers before it have made, beginning with
            // the rest pose.
            poseBelow = pose;
            layer.Sample(*graph.graph, poseBelow, pose);
        }
    } else {
        SampleShownClips(pose);
    }
    ApplyFade(pose);
    // Kept with the fade in it, so a fade that starts during another goes on from what was last
    // posed, without a jump.
    lastPose = pose;
    binding.Write(pose);
}

void Animator::SampleShownClips(PoseValues& into) const {
    for (const int index : shownClips) {
        const AnimationClip& clip = *graph.graph->clips[index];
        // Curves are read by phase, from 0 to 1. At 5 seconds a clip of 2 seconds is at 0.5 if it
        // loops and at 1, its end, if not.
        const float phase = clip.loops ? Repeat(shownTime / clip.length, 1) : Clamp01(shownTime / clip.length);
        // Runs in step with the tracks, so the indices must have been rebuilt since the clip last
        // changed. Where two shown clips drive the same part, the later one wins.
        const int* property = graph.graph->trackProperties[index].data();
        for (const ClipTrack& track : clip.tracks) into[*property++][track.part] = track.curve.Evaluate(phase);
    }
}

void Animator::ApplyFade(PoseValues& into) {
    // A fade of 0 seconds ends here, before the division by its length. A differing size means
    // that there is no last pose or that the graph has gained properties, and the new pose then
    // shows unfaded.
    if (fadeTime >= fadeLength || lastPose.size() != into.size()) {
        fadeLength = 0;
        return;
    }
    if (std::exchange(fadeIsNew, false)) {
        fadeOffset.resize(into.size());
        for (std::size_t i = 0; i < into.size(); ++i) {
            // Something that is switched on or off has no state between, so it takes its new value
            // at once.
            const bool isSwitch = graph.graph->properties[i].kind == AnimatedProperty::Kind::Active;
            fadeOffset[i] = isSwitch ? Vec4(0) : lastPose[i] - into[i];
        }
    }
    // The offset shrinks while the new motion plays on. From 10 to 4 the offset is 6, which gives
    // 10 at the start, 7 half way and 4 at the end.
    const float left = SmoothStep(1, 0, fadeTime / fadeLength);
    for (std::size_t i = 0; i < into.size(); ++i) into[i] += fadeOffset[i] * left;
}

}  // namespace pundo
