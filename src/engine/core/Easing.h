#pragma once

namespace pundo {

// clang-format off
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBounce, OutBounce, InOutBounce,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    Spring,
    Shake,  // swings to both sides of the start and ends there
    Punch,  // strikes out to the target and rings back to the start
    Curve,  // stands for a curve that the caller supplies; linear by itself
};
// clang-format on

// How far along a motion is at time t in 0..1.
float Eased(Ease ease, float t);

}  // namespace pundo
