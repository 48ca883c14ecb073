#pragma once

#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "game/framework/Singleton.h"

namespace pundo {

class Model;

// One paint: its id and the look it gives.
struct PaintTextureColor {
    static void Describe(Type<PaintTextureColor>& type);

    std::string paintID;
    Material mat;
};

// The table of paints.
class PaintColorManager : public SceneInstance<PaintColorManager> {
public:
    static void Describe(Type<PaintColorManager>& type);

    // The first of that id, or none.
    const PaintTextureColor* GetPaint(const std::string& id) const;
    // Puts the paint's look into one slot of a model; nothing for an unknown paint or a slot the model lacks.
    static bool PutOn(const std::string& paintID, Model* mesh, int matIdx);

    std::vector<PaintTextureColor> paintColors;
};

// Shows a paint on any model, such as a can on a shelf.
class PaintApplyMaterialModel : public Component {
public:
    static void Describe(Type<PaintApplyMaterialModel>& type);

private:
    void OnFirstFrame() override;

    std::string paintID;
    Ref<Model> mesh;
    int matIdx = 0;  // index of the material slot
};

}  // namespace pundo
