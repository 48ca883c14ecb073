/*
 * Holds the started tweens and moves each one on by a frame per Run. Callbacks may start, end or
 * look up tweens meanwhile, so ended ones stay in the list until the loop is over. Ids only rise
 * and new tweens go to the back, which keeps the list sorted for the binary search in Find.
 */
#include "engine/scene/TweenScheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace pundo {
namespace {

// Frame times are floats, so their sum can fall a hair short of a round duration.
constexpr double kTimeSlack = 1e-6;

}  // namespace

void RunningTween::End(bool runCompletion) {
    if (!IsLive()) return;
    // Set before the callback, so that ending the tween again from there does nothing.
    ended = true;
    if (runCompletion) onComplete.InvokeGuarded();
}

RunningTween& TweenScheduler::Start(Handle owner, float seconds) {
    return *tweens.emplace_back(
        new RunningTween{.id = ++lastId, .owner = owner, .duration = seconds > 0 ? seconds : 0});
}

RunningTween* TweenScheduler::Find(Tween tween) const {
    const auto found = std::ranges::lower_bound(tweens, tween.id, {}, &RunningTween::id);
    return found != tweens.end() && (*found)->id == tween.id && (*found)->IsLive() ? found->get() : nullptr;
}

std::vector<RunningTween*> TweenScheduler::FindAll(Handle owner) const {
    std::vector<RunningTween*> found;
    if (!owner.IsAlive()) return found;
    for (const auto& tween : tweens) {
        if (tween->owner == owner && !tween->ended) found.push_back(tween.get());
    }
    return found;
}

void TweenScheduler::Run() {
    // The count is taken first, so tweens started by callbacks wait for the next Run.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        RunningTween& tween = *tweens[i];
        if (!tween.IsLive() || tween.paused) continue;
        try {
            Advance(tween);
        } catch (...) {
            tween.ended = true;
            LogCurrentException(tween.owner.Get());
        }
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsLive(); });
}

void TweenScheduler::Advance(RunningTween& tween) {
    tween.elapsed += tween.realTime ? Time::RealDelta() : Time::Delta();
    if (tween.elapsed < -kTimeSlack) return;
    if (!std::exchange(tween.started, true)) {
        tween.onStart();
        if (!tween.IsLive()) return;
        if (tween.begin) tween.begin();
    }

    // A duration of 0 ends at once, which also avoids dividing by it.
    const bool runEnded = tween.elapsed >= tween.duration - kTimeSlack;
    const float progress = runEnded ? 1 : Clamp01(static_cast<float>(tween.elapsed / tween.duration));
    const float time = tween.backwards ? 1 - progress : progress;
    const float eased = tween.curve ? tween.curve->Evaluate(time) : Eased(tween.ease, time);
    if (tween.apply) tween.apply(eased);
    if (tween.IsLive()) tween.onUpdate(eased);
    if (!runEnded) return;

    if (tween.runsLeft > 0) --tween.runsLeft;
    if (tween.runsLeft == 0) return tween.End(true);
    // Carries the overshoot into the next run: 1.2 of 1 second leaves 0.2. After a long frame, 5
    // leaves 1, not 4, so missed runs don't pile up.
    tween.elapsed = std::min(tween.elapsed - tween.duration, tween.duration);
    tween.backwards = tween.pingPong && !tween.backwards;
}

}  // namespace pundo
