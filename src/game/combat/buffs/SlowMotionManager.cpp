#include "game/combat/buffs/SlowMotionManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/data/Type.h"

namespace pundo {

void SlowMotionManager::Describe(Type<SlowMotionManager>& type) {
    type.Field("slowdownFactor", &SlowMotionManager::slowdownFactor);
    type.Field("defaultSlowmotionLength", &SlowMotionManager::defaultSlowmotionLength);
    type.Operation("SlowDownTime", &SlowMotionManager::SlowDownTime);
}

void SlowMotionManager::SlowDownTime(float length) {
    _slowmotionLength = length == 0 ? defaultSlowmotionLength : length;
    _scale = slowdownFactor;
    Time::SetScale(_scale);
    _isSlowingDown = true;
}

void SlowMotionManager::OnFrame() {
    if (!_isSlowingDown) return;
    // A pausing screen holds the game still, and keeps it so: the slowdown ends without a word behind it.
    if (Time::Scale() == 0) {
        _isSlowingDown = false;
        return;
    }
    _scale = std::clamp(Time::Scale() + (1 / _slowmotionLength) * Time::RealDelta(), 0.f, 1.f);
    Time::SetScale(_scale);
    if (_scale >= 1) _isSlowingDown = false;
}

}  // namespace pundo
