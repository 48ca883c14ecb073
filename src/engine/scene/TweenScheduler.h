#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Tween.h"

namespace pundo {

// A started tween or delayed call.
struct RunningTween {
    std::uint64_t id = 0;
    Handle owner;                      // a default handle when it has none
    std::function<void()> begin;       // reads the starting value
    std::function<void(float)> apply;  // takes the eased progress
    Callback<> onStart;
    Callback<float> onUpdate;
    Callback<> onComplete;
    Ease ease = Ease::Linear;
    std::optional<Curve> curve;
    double duration = 0;
    double elapsed = 0;  // negative during the delay
    int runsLeft = 1;    // negative for ever
    bool pingPong = false;
    bool backwards = false;
    bool realTime = false;
    bool paused = false;
    bool started = false;
    bool ended = false;

    bool IsLive() const { return !ended && (owner == Handle{} || owner.IsAlive()); }
    void End(bool runCompletion);
};

// Advances tweens in the order they were started.
class TweenScheduler {
public:
    RunningTween& Start(Handle owner, float seconds);
    RunningTween* Find(Tween tween) const;
    std::vector<RunningTween*> FindAll(Handle owner) const;
    void Run();

private:
    static void Advance(RunningTween& tween);

    std::vector<std::unique_ptr<RunningTween>> tweens;  // in rising id
    std::uint64_t lastId = 0;
};

}  // namespace pundo
