#pragma once

#include <vector>

#include "game/framework/Singleton.h"

namespace pundo {

class BuildItem;
class ParticleEmitter;
class UIMinigameRewardCanvas;

// A box that gives one item a day for an advert. That it was opened is not saved.
class GiftBoxSystem : public SceneInstance<GiftBoxSystem> {
public:
    static void Describe(Type<GiftBoxSystem>& type);

    void UnboxGift();
    void OnDayChange() { giftBoxInteraction->SetActive(true); }
    Ref<BuildItem> GetRandomReward() const;
    // The pictures of what the box may give, on the board beside it.
    void ShowReward();

private:
    void OnFirstFrame() override { OnDayChange(); }
    void OnSuccessWatchAds();

    Ref<SceneObject> giftBoxInteraction;
    Ref<SceneObject> spawnPos;
    Ref<ParticleEmitter> unboxParticle;
    std::vector<Ref<BuildItem>> rewards;
    Ref<UIMinigameRewardCanvas> rewardDisplay;
};

}  // namespace pundo
