#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/customisation/skins/SkinModelTypeEnum.h"
#include "game/customisation/wardrobe/WardrobeModelRendererManager.h"
#include "game/items/definitions/ItemData.h"

namespace pundo {

class PlayerSkinApplier;
class Timeline;
class TimelineLootboxScript;
struct RewardData;

// A skin won from a loot box: the curtain of its rarity rises on a figure wearing it alone.
class TimelineLootboxWardrobeScript : public Component {
public:
    // One curtain for each rarity.
    struct CurtainRarity {
        static void Describe(Type<CurtainRarity>& type);

        void SetActiveAll(bool on);
        void SetActiveByRarity(RarityEnum rarity, bool on);

        Ref<SceneObject> _commonGO, _uncommonGO, _rareGO, _epicGO, _legendaryGO;
    };

    static void Describe(Type<TimelineLootboxWardrobeScript>& type);

    void InitializeTimeline(const RewardData& reward);
    // The timeline's last signal.
    void Timeline_OnTimelineWardrobeDone();
    void TimelineDone();
    void SkipTimeline();
    void AssignTimelineLootboxScript(Ref<TimelineLootboxScript> timeline) { _timeline = timeline; }
    void ModelSkinAllAction(const std::function<void(const ModelSkinReference&)>& action) const;
    // The first figure of that kind, or none.
    const ModelSkinReference* GetSkinModel(SkinModelTypeEnum type) const;
    Ref<SceneObject> TimelineObject() const;

private:
    Ref<Timeline> _timelineWardrobe;
    CurtainRarity _curtainRarity;
    std::vector<ModelSkinReference> _listModelSkinReference;
    Ref<TimelineLootboxScript> _timeline;
};

}  // namespace pundo
