/*
 * Runs one layer of an animation graph. NextState picks the state to change to, Enter starts it,
 * Mix weighs the clips of its motion, Advance moves the progress on and collects the events that
 * it passes, and Sample adds the clips to a pose. Advance and Sample work on the mix that Mix left
 * behind. NextState and Mix remember what they were last asked, and the count of parameter changes
 * tells them when to look again.
 */
#include "engine/animation/LayerPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Lists.h"

namespace pundo {
namespace {

using Test = StateCondition::Test;

// A clip that takes the lead with more than this share was switched to, not blended to.
constexpr float kLeapShare = 0.75f;

bool Passes(const Test& test, const LayerPlayer::Parameters& parameters, bool ended) {
    // This test reads no parameter, so it is answered before the lookup.
    if (test.kind == Test::Kind::Ended) return ended;
    const float value = parameters[test.parameter].value;
    switch (test.kind) {
        case Test::Kind::Equal: return value == test.value;
        case Test::Kind::Above: return value > test.value;
        case Test::Kind::Below: return value < test.value;
        default: return value != test.value;
    }
}

bool IsHeldState(const AnimatorState& state) {
    return !state.heldWhile.alternatives.empty();
}

}  // namespace

// One alternative is enough, but all of its tests must pass. Triggers are cleared only once the
// whole alternative has passed, so one that fails halfway leaves them set for later.
bool LayerPlayer::AnyHolds(const StateCondition& condition, Parameters& parameters) const {
    for (const std::vector<Test>& tests : condition.alternatives) {
        const auto passes = [&](const Test& test) { return Passes(test, parameters, progress >= 1); };
        if (!std::ranges::all_of(tests, passes)) continue;
        for (const Test& test : tests) {
            if (test.parameter >= 0 && parameters[test.parameter].isTrigger) {
                parameters[test.parameter].value = 0;
                usedTriggers = true;
            }
        }
        return true;
    }
    return false;
}

std::optional<int> LayerPlayer::HeldState(const AnimatorLayer& layer, Parameters& parameters) const {
    for (const int i : layer.held) {
        if (AnyHolds(layer.states[i].heldWhile, parameters)) return i;
    }
    return std::nullopt;
}

std::optional<int> LayerPlayer::NextState(const AnimatorLayer& layer, Parameters& parameters, unsigned& changes) {
    const Asked asked{&layer, state, changes, progress >= 1};
    if (asked == settled) return std::nullopt;
    usedTriggers = false;
    const std::optional<int> next = ChosenState(layer, parameters);
    // A used trigger is a changed parameter, so whoever compares this count must ask again.
    if (usedTriggers) ++changes;
    // An answer is remembered only if it was "stay" and used no trigger; otherwise the next call
    // has to look afresh.
    settled = next || usedTriggers ? Asked{} : asked;
    return next;
}

// The order is the priority: a final state is never left, then come states entered from any other,
// then the state's own transitions, and last the held and following states.
std::optional<int> LayerPlayer::ChosenState(const AnimatorLayer& layer, Parameters& parameters) const {
    const AnimatorState& current = layer.states[state];
    if (current.isFinal) return std::nullopt;
    for (const int i : layer.enteredFromAny) {
        if (AnyHolds(layer.states[i].enteredOn, parameters)) return i;
    }
    for (const AnimatorState::Transition& transition : current.transitions) {
        if (Holds(transition.condition, parameters)) return transition.target;
    }

    if (IsHeldState(current)) {
        // The first held state whose condition passes wins, which may be the current one; then
        // nothing changes. If none passes, the following state takes over, or state 0 if there is
        // none.
        const int next = HeldState(layer, parameters).value_or(std::max(current.following, 0));
        return next != state ? std::optional(next) : std::nullopt;
    }
    if (current.following >= 0 && progress >= 1) {
        return current.following == 0 ? HeldState(layer, parameters).value_or(0) : current.following;
    }
    // Of the states that are not held, only state 0 gives way to a held one before its end.
    return state == 0 ? HeldState(layer, parameters) : std::nullopt;
}

void LayerPlayer::Enter(int newState, float startProgress) {
    state = newState;
    progress = startProgress;
    justEntered = true;
}

void LayerPlayer::Gather(const Motion& motion, float share, const Parameters& parameters) {
    if (share <= 0) return;
    if (motion.children.empty()) {
        if (motion.clip >= 0) mix.push_back({motion.clip, share});
        return;
    }
    const float value = parameters[motion.parameter].value;
    // With thresholds 0, 2 and 4, a value of 3 gives 2 here and half the share to each of the last
    // two children. A value outside the thresholds goes wholly to the nearest child.
    const auto above = std::ranges::upper_bound(motion.thresholds, value) - motion.thresholds.begin();
    if (above == 0) return Gather(motion.children.front(), share, parameters);
    if (above == Count(motion.children)) return Gather(motion.children.back(), share, parameters);

    const float t = InverseLerp(motion.thresholds[above - 1], motion.thresholds[above], value);
    Gather(motion.children[above - 1], share * (1 - t), parameters);
    Gather(motion.children[above], share * t, parameters);
}

// The same parameters in the same state pick the same mix, and then no leap.
bool LayerPlayer::Mix(const AnimatorLayer& layer, const Parameters& parameters, unsigned changes) {
    const Asked asked{&layer, state, changes};
    if (std::exchange(mixed, asked) == asked) return false;
    mix.clear();
    Gather(layer.states[state].motion, 1, parameters);
    const Share leader = mix.empty() ? Share{-1, 1} : *std::ranges::max_element(mix, {}, &Share::weight);
    // True when another clip takes the lead within a state by more than kLeapShare, say from 0.4
    // to 0.8. Advance clears justEntered, so the first mix of a state must be made before it to
    // count as no leap.
    return std::exchange(leadingClip, leader.clip) != leader.clip && leader.weight > kLeapShare && !justEntered;
}

float LayerPlayer::Length(const AnimationGraph& graph) const {
    float length = 0;
    for (const Share& share : mix) length += share.weight * graph.clips[share.clip]->length;
    // Clips of 1 and 2 seconds at half weight each last 1.5. Without clips a state lasts 1 second,
    // so it can still end.
    return mix.empty() ? 1 : length;
}

void LayerPlayer::Advance(const AnimationGraph& graph, float seconds, std::vector<ClipEvent>& passed) {
    const double from = progress;
    progress += static_cast<double>(seconds) / Length(graph);
    const bool includesStart = std::exchange(justEntered, false);
    if (leadingClip < 0) return;

    const AnimationClip& clip = *graph.clips[leadingClip];
    if (!clip.loops) progress = std::max(progress, 0.0);
    if (clip.events.empty()) return;

    std::vector<std::pair<double, const ClipEvent*>> due;
    for (const ClipEvent& event : clip.events) {
        double at = std::min(event.time / clip.length, 1.0f);
        // Moves the event to its first turn at or after the start: from 2.3, an event at 0.1 comes
        // at 3.1.
        if (clip.loops) at += std::max(0.0, std::ceil(from - at));
        // An event exactly at the start was passed by the call before, unless the state was just
        // entered. It waits a turn in a loop and otherwise drops out of the range.
        if (at == from && !includesStart) at += clip.loops ? 1 : -1;
        if (at >= from && at <= progress) due.emplace_back(at, &event);
    }
    // Events of the same moment keep the clip's order.
    std::ranges::stable_sort(due, {}, [](const auto& entry) { return entry.first; });
    for (const auto& entry : due) passed.push_back(*entry.second);
}

void LayerPlayer::Sample(const AnimationGraph& graph, const PoseValues& below, PoseValues& pose) const {
    for (const Share& share : mix) {
        const AnimationClip& clip = *graph.clips[share.clip];
        const auto phase = static_cast<float>(clip.loops ? progress - std::floor(progress) : std::min(progress, 1.0));
        const int* property = graph.trackProperties[share.clip].data();
        for (const ClipTrack& track : clip.tracks) {
            // The change is measured against the pose below, not the one being filled, so clips
            // add up independently: from 10 to 20 at layer weight 0.5 and share 0.5 adds 2.5. The
            // property list runs parallel to the tracks, hence one step per track.
            const float change = track.curve.Evaluate(phase) - below[*property][track.part];
            pose[*property++][track.part] += weight * share.weight * change;
        }
    }
}

}  // namespace pundo
