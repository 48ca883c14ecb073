#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "game/player/interaction/GenericHoverableScript.h"

namespace pundo {

class BuildItem;
class Collider;
class Image;
class UIMinigameRewardCanvas;

// A mini-game's spot: its marker, its play prompt and its trigger, switched by the events of the scene.
class MinigameSpotTrigger : public Component {
public:
    static void Describe(Type<MinigameSpotTrigger>& type);

    // Unless only the prompt is meant, the marker shows instead.
    void DisableInteractPlay(bool triggerOnly);
    void EnableInteractPlay(bool triggerOnly);
    void EnableSpotPointer(bool on);
    void EnableTrigger(bool on);

private:
    void OnFirstFrame() override;

    Sprite spotSprite;
    Ref<Image> spotIcon;
    Ref<SceneObject> interactPlay;
    Ref<SceneObject> spotPointer;
    Ref<Collider> trigger;
};

// What a mini-game can give, gathered once from its prize tables, or as written.
class MinigameRewardLister : public Component {
public:
    static void Describe(Type<MinigameRewardLister>& type);

    void ListMinigameRewards();
    bool isRewardNull() const { return rewards.empty(); }
    // The items' pictures, then the extra ones.
    std::vector<Sprite> GetMinigameRewardList() const;
    const std::vector<Ref<BuildItem>>& Rewards() const { return rewards; }

private:
    void OnFirstFrame() override;

    bool useCustomRewardList = false;
    Ref<SceneObject> minigameRewardManager;
    std::vector<Ref<BuildItem>> rewards;
    std::vector<Sprite> specificRewardSprite;
};

// Shows the pictures of a mini-game's prizes while the look rests on its spot.
class OnTriggerMinigameRewardInfo : public GenericHoverableScript {
public:
    static void Describe(Type<OnTriggerMinigameRewardInfo>& type);

    void DisplayUI();
    void HideUI();

private:
    Ref<MinigameRewardLister> minigameRewardLister;
    Ref<UIMinigameRewardCanvas> rewardDisplay;
};

}  // namespace pundo
