#pragma once

#include <string>

#include "engine/animation/AnimationClip.h"
#include "game/framework/Gender.h"
#include "game/player/hands/skins/PlayerHandSkin.h"

namespace pundo {

class Animator;

// Loads the hand model of a gender and a type in place of the one before. Of two loads, the later to finish stays.
class HandModelLoader : public Component {
public:
    static void Describe(Type<HandModelLoader>& type);

    // The one that the saved game names.
    void LoadCurrentHandSkin();
    void SetHandModel(Gender gender, int type, int skinColor);
    const std::string& GetHandModel(Gender gender, int type) const;
    void SetSkinColor(int skinID);

protected:
    // Takes the new model into use, while the old one still exists.
    virtual void Install(Ref<SceneObject> model) = 0;

private:
    Ref<SceneObject> currentHand;  // in data: the default one
    Ref<SceneObject> handModelRoot;
    std::vector<std::string> maleHandPrefabs;  // templates, by hand type
    std::vector<std::string> femaleHandPrefabs;
    std::vector<SkinColor> skinMaterial;
};

// Changes the player's own hand.
class PlayerHandChangeSystem : public HandModelLoader {
public:
    static void Describe(Type<PlayerHandChangeSystem>& type);

private:
    void Install(Ref<SceneObject> model) override;
};

// The player's hand in a cutscene, with up to three clips of that cutscene's own.
class PlayerHandPrefabForTimeline : public HandModelLoader {
public:
    static void Describe(Type<PlayerHandPrefabForTimeline>& type);

    // 1 to 3.
    void PlayAnim(int anim);

private:
    void OnFirstFrame() override { LoadCurrentHandSkin(); }
    void Install(Ref<SceneObject> model) override;
    void OverrideHandAnimation(Animator& animator) const;

    ClipField overrideAnimIdle;
    ClipField overrideAnim1;
    ClipField overrideAnim2;
    ClipField overrideAnim3;
    Ref<Animator> _handAnimator;
};

}  // namespace pundo
