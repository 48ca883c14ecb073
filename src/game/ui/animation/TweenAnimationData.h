#pragma once

#include <optional>

#include "engine/core/Curve.h"
#include "engine/core/Easing.h"
#include "engine/data/Asset.h"

namespace pundo {

class SceneObject;

enum class AnimationType { None, LocalMovement, LocalRotate, Scale, Alpha, Color };
enum class AnimateTarget { Parent, AllChild };

// A position, a rotation or a scale in x, y and z, an alpha in x, or a colour in all four. In data: up to four numbers,
// one number for all of them, or a colour.
struct TweenValue {
    static TweenValue FromNode(const Node& node);

    Vec4 value{0};
};

// One step of an animation: what changes, from where to where, and how fast.
struct TweenAnimationData {
    static void Describe(Type<TweenAnimationData>& type);

    // Writes the step's end value at once.
    void InstanteChangeValueTo(Ref<SceneObject> object, bool cancelObj = false, bool callOnComplete = false) const;

    AnimationType AnimationTypeEnum = AnimationType::None;
    std::optional<TweenValue> ValueFrom;  // without one, the object's present value
    std::optional<TweenValue> ValueTo;    // likewise
    bool IsAddValueFrom = false;          // the target is added to the present value
    bool ChangeBackToOrigValue = false;   // shortly after the end
    float StartDelay = 0;                 // seconds
    float Duration = 0;                   // seconds
    bool IgnoreTimeScale = false;
    Ease Easing = Ease::Linear;
    Curve AnimationCurve;  // for Ease::Curve
};

// A step kept as an asset.
class TweenAnimationDataAsset : public Asset {
public:
    static void Describe(Type<TweenAnimationDataAsset>& type);

    TweenAnimationData TweenAnimData;
    AnimateTarget AnimateTargetEnum = AnimateTarget::Parent;
    float IntervalPerChild = 0;  // seconds
};

}  // namespace pundo
