#pragma once

#include "game/items/interaction/kinds/GenericInteractEventScript.h"
#include "game/rewards/RewardData.h"

namespace pundo {

class BuildItem;
enum class OneTimePopUpTypeEnum;

// A find that gives its rewards, or leaves an item, once in a game, and is then gone for good.
class GenericInteractOnlyOneTimeScript : public GenericInteractEventScript {
public:
    static void Describe(Type<GenericInteractOnlyOneTimeScript>& type);

    void Execute() override;
    bool IsUsed() const;

protected:
    void OnFirstFrame() override;

private:
    void CheckSave();
    bool CanGive() const;
    void GiveRewards() const;
    void PlayEffect();

    std::string easterEggID;
    Ref<SceneObject> particleObject;
    bool isSpawnItem = false;  // in place of the rewards
    Ref<BuildItem> itemToSpawn;
    Ref<SceneObject> spawnPos;
    std::vector<RewardData> rewardData;
    bool _useRewardClaimScreen = false;
    std::optional<OneTimePopUpTypeEnum> oneTimePopUpType;  // a tutorial shown on use
};

}  // namespace pundo
