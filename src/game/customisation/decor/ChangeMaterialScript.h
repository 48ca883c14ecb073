#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace pundo {

class Model;

// Puts one material into one slot of a model.
class ChangeMaterialScript : public Component {
public:
    static void Describe(Type<ChangeMaterialScript>& type);
    void ChangeMaterial();

private:
    Ref<Model> skinnedMeshRenderer;
    int index = 0;  // index of the material slot
    Material materialToChange;
};

}  // namespace pundo
