#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class Camera;
class Model;

struct LodLevel {
    static void Describe(Type<LodLevel>& type);

    float screenHeight = 0.02f;      // shown while the group fills at least this part of the picture's height
    std::vector<Ref<Model>> models;  // none: all the models of the group's object and below
};

// Shows one of several levels of detail, or none, by how large its object looks to the main camera.
class LodGroup : public Component {
public:
    static void Describe(Type<LodGroup>& type);

    // The level to show; -1 for none.
    int LevelFor(const Camera& camera, float bias);
    void Show(int level);
    // Measures the object again after its models have changed.
    void RecalculateBounds() { size.reset(); }

    std::vector<LodLevel> levels;  // finest first

private:
    void OnEnable() override;
    void OnDisable() override;
    std::vector<Ref<Model>> ModelsOf(const LodLevel& level) const;

    std::optional<float> size;  // metres
    std::optional<int> shownLevel;
};

}  // namespace pundo
