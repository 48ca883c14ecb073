#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// Makes a person taller or shorter, and stouter or slimmer, by chance.
class BuildRandomizer : public Component {
public:
    static void Describe(Type<BuildRandomizer>& type);

private:
    void OnCreate() override;

    Ref<SceneObject> figure;
    Vec2 height{0.95f, 1.04f};  // the range of the figure's scale
    Vec2 stoutness{-25, 100};   // the range of the blend shape's weight; slimmer builds are likelier
};

}  // namespace pundo
