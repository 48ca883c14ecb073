#pragma once

#include <string>
#include <vector>

#include "game/items/furnishing/BaseFurniture.h"
#include "game/items/inventory/IItemProperties.h"
#include "game/progression/BusinessFeatureIDEnum.h"

namespace pundo {

class Animator;
class BuildItem;

enum class KulkasRarity { Common, Rare, Epic };

// One thing that the magic fridge may give.
struct KulkasRewardData {
    static void Describe(Type<KulkasRewardData>& type);

    Ref<BuildItem> rewardData;
    KulkasRarity rarity = KulkasRarity::Common;
    bool checkFeature = false;
    BusinessFeatureIDEnum requiredFeature{};
    bool checkRank = false;
    int requiredRank = 0;  // a business rank
};

// A fridge that gives one thing a day, picked by rarity among what the business has earned. The day of its last gift
// goes with it as its item's state, so it survives being moved and saved.
class KulkasAjaib : public BaseFurniture, public IItemProperties {
public:
    static constexpr std::string_view sfxOpen = "Open Kulkas Ajaib";
    static constexpr std::string_view sfxReward = "Reward Kulkas Ajaib";

    static void Describe(Type<KulkasAjaib>& type);

    void OnFurniturePlace() override;
    void OnFurniturePickedUp() override;
    std::string GetItemProperties() const override;
    void SetItemProperties(const std::string& properties) override;

    bool hasClaimedToday() const;
    void SetClaimedToday(bool claimed);
    void OnInteract();
    Routine PlayKulkasSequence();
    const KulkasRewardData* GetRandomValidReward();
    void RegisterKulkas() { SetInteraction(true); }
    void UnregisterKulkas();
    void OnLoadedAsPlacedItem() { SetInteraction(true); }
    void SetInteraction(bool on);
    bool IsInteracting() const { return _isInteracting; }

private:
    void OnDestroy() override { UnregisterKulkas(); }

    std::vector<KulkasRewardData> allRewards;
    Ref<Animator> kulkasAnimator;
    Ref<SceneObject> spawnPoint;
    Ref<SceneObject> glowVFX;
    Ref<SceneObject> interaction;
    float spawnDelay = 1;          // seconds
    float delayAfterSpawn = 0.3f;  // seconds
    int _lastClaimedDay = -1;      // a day number, -1 before any claim
    bool _isInteracting = false;
    std::string isOpening = "Open";
    std::string isIdle = "Idle";
    std::vector<const KulkasRewardData*> _validRewardsCache, _finalPoolCache;
};

}  // namespace pundo
