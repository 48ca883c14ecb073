#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace pundo {

class Model;

// The skin of one colour id.
struct SkinColor {
    static void Describe(Type<SkinColor>& type);

    int colorID = 0;  // the colour's id
    Material color;
};

// On every first-person hand: its skin, which is the model's first material, and its bracelets.
class PlayerHandSkin : public Component {
public:
    static void Describe(Type<PlayerHandSkin>& type);

    void ChangeSkinColor(const Material& mat);
    // An id that the table lacks changes nothing.
    void SetSkinColor(const std::vector<SkinColor>& table, int skinID);
    void isUsingCloverBracelete(bool value);
    void isUsingFightingBracelet(bool value);

    Ref<SceneObject> grip;  // where it holds things

private:
    void OnFirstFrame() override;

    Ref<Model> skin;
    Ref<SceneObject> CloverBracelet;
    Ref<SceneObject> FightingBracelet;
};

// Gives a hand that stands in a cutscene the player's skin colour.
class PlayerHandMotorPrefabTimeline : public Component {
public:
    static void Describe(Type<PlayerHandMotorPrefabTimeline>& type);

    void SetSkinColor(int skinID) { skinModel->SetSkinColor(skinMaterial, skinID); }

private:
    void OnFirstFrame() override;

    Ref<PlayerHandSkin> skinModel;
    std::vector<SkinColor> skinMaterial;
};

}  // namespace pundo
