#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// Slows the whole game down at once, and lets it come back to full speed evenly in real time.
class SlowMotionManager : public Component {
public:
    static void Describe(Type<SlowMotionManager>& type);

    // 0 takes the default length.
    void SlowDownTime(float length);
    bool IsSlowingDown() const { return _isSlowingDown; }

    float slowdownFactor = 0.05f;       // the time scale it starts from
    float defaultSlowmotionLength = 1;  // seconds

private:
    void OnFrame() override;

    float _slowmotionLength = 1;  // real seconds to come back to full speed
    float _scale = 1;             // of time, 0 to 1
    bool _isSlowingDown = false;
};

}  // namespace pundo
