#pragma once

#include <vector>

#include "game/framework/Singleton.h"

namespace pundo {

class BuildItem;
class ParticleEmitter;

// A box that gives one item a day for an advert. That it was opened is not saved.
class GiftBoxSystem : public SceneInstance<GiftBoxSystem> {
public:
    static void Describe(Type<GiftBoxSystem>& type);

    void UnboxGift();
    void OnDayChange() { giftBoxInteraction->SetActive(true); }
    Ref<BuildItem> GetRandomReward() const;
    // TODO(shops): the field rewardDisplay (UIMinigameRewardCanvas), and the operation ShowReward, which calls its
    // AnimOpen with the rewards' sprites when there are any; wire it to the box's hover

private:
    void OnFirstFrame() override { OnDayChange(); }
    void OnSuccessWatchAds();

    Ref<SceneObject> giftBoxInteraction;
    Ref<SceneObject> spawnPos;
    Ref<ParticleEmitter> unboxParticle;
    std::vector<Ref<BuildItem>> rewards;
};

}  // namespace pundo
