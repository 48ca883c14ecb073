#pragma once

#include "engine/animation/AnimationSet.h"
#include "engine/animation/PoseBinding.h"
#include "engine/scene/Component.h"

namespace pundo {

// Named poses of the joints below, such as a smile, that are mixed in by weights from 0 to 100. Animators should
// leave those joints to it.
class BlendShapes : public Component {
public:
    static void Describe(Type<BlendShapes>& type);

    int ShapeCount() const;
    // -1 when there is none.
    int IndexOf(std::string_view name) const;
    float Weight(int index) const;
    // An index that names no shape is ignored.
    void SetWeight(int index, float weight);
    // Moves the joints if a weight has changed. The engine does so every frame.
    void Pose();

private:
    void OnEnable() override;
    void OnDisable() override;

    GraphField shapes;  // its clips, in order, are the shapes
    std::vector<float> weights;
    PoseBinding binding;
    bool changed = true;
};

}  // namespace pundo
