#pragma once

#include <array>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/framework/utility/TransformDataModifier.h"
#include "game/rewards/RewardData.h"

namespace pundo {

class Timeline;
class TimelineLootboxWardrobeScript;

// The crates that drop and open after a loot-box purchase, one for each reward, each of the reward's rarity. The
// timelines are data: the items' timelines call PlayTimeline2 once for each reward shown, and show spawnPos when the
// crate opens; the skin's timeline calls back at its end. The end, or a skip, raises onTimelineDone once.
class TimelineLootboxScript : public Component {
public:
    // Where the shown object of a kind of reward stands.
    struct SpawnedObjectOffset {
        static void Describe(Type<SpawnedObjectOffset>& type);

        RewardTypeEnum _rewardType = RewardTypeEnum::Item;
        TransformDataModifier _transformModifier;
    };

    static void Describe(Type<TimelineLootboxScript>& type);

    void SetTimelineReal(const std::vector<RewardData>& rewards);
    // The items' timelines' signal: the next reward, or the end.
    void PlayTimeline2();
    void SpawnDuplicateCrate();
    void ClearDuplicatedCreate();
    void SkipTimeline();
    // The fade, and under it the closing step.
    void TimelineDone();

    bool IsPlaying() const { return playing; }
    Ref<SceneObject> SpawnedItem() const { return _spawnedItem; }
    int Index() const { return index; }

    Event<> onTimelineDone;

private:
    void OnCreate() override;
    void SetTimeline(const RewardData& reward);
    Routine ShowNextSoon();
    void HideTimelines();
    void Close();
    using ByRarity = std::array<Ref<SceneObject>, 5>;  // Common first
    ByRarity Crates() const { return {commonCrate, uncommonCrate, rareCrate, epicCrate, legendaryCrate}; }
    ByRarity Floors() const;
    ByRarity Duplicates() const;

    Ref<Timeline> timeline1, timeline2;
    Ref<TimelineLootboxWardrobeScript> _timelineWardrobe;
    // One of each for every rarity.
    Ref<SceneObject> commonCrate, uncommonCrate, rareCrate, epicCrate, legendaryCrate;
    Ref<SceneObject> commonCrateFloor, uncommonCrateFloor, rareCrateFloor, epicCrateFloor, legendaryCrateFloor;
    Ref<SceneObject> commonCrateDuplicate, uncommonCrateDuplicate, rareCrateDuplicate, epicCrateDuplicate,
        legendaryCrateDuplicate;
    Ref<SceneObject> spawnPos;
    std::vector<SpawnedObjectOffset> _listSpawnOffset;
    Ref<SceneObject> skipBtn;
    RarityEnum rarityToDuplicate = RarityEnum::Common;
    std::vector<RewardData> _items;
    Ref<SceneObject> _spawnedItem;
    int index = 0;  // index of the reward it shows
    Ref<SceneObject> _activeDuplicate;
    RoutineHandle pendingShow;
    bool playing = false;
    bool closing = false;  // the end's fade is under way
};

}  // namespace pundo
