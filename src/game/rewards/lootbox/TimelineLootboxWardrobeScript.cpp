/*
 * Presents a skin reward: a curtain of its rarity and a figure wearing the skin, moved by a
 * timeline of their own. InitializeTimeline prepares both and starts the timeline, whose closing
 * signal goes on to TimelineLootboxScript. That script runs the fade and hides this timeline's
 * object through TimelineObject.
 */
#include "game/rewards/lootbox/TimelineLootboxWardrobeScript.h"

#include "engine/animation/Timeline.h"
#include "engine/data/Type.h"
#include "game/customisation/skins/PlayerSkinApplier.h"
#include "game/customisation/wardrobe/WardrobeModelRendererManager.h"
#include "game/items/DataManager.h"
#include "game/rewards/RewardData.h"
#include "game/rewards/lootbox/TimelineLootboxScript.h"

namespace pundo {

void TimelineLootboxWardrobeScript::CurtainRarity::Describe(Type<CurtainRarity>& type) {
    using Self = CurtainRarity;
    type.Field("CommonGO", &Self::_commonGO);
    type.Field("UncommonGO", &Self::_uncommonGO);
    type.Field("RareGO", &Self::_rareGO);
    type.Field("EpicGO", &Self::_epicGO);
    type.Field("LegendaryGO", &Self::_legendaryGO);
}

void TimelineLootboxWardrobeScript::CurtainRarity::SetActiveAll(bool on) {
    for (const Ref<SceneObject>& curtain : {_commonGO, _uncommonGO, _rareGO, _epicGO, _legendaryGO}) {
        if (curtain) curtain->SetActive(on);
    }
}

// The array follows the rarity's numeric value, so 0 is the common curtain and 4 the legendary
// one. A value outside that range, or a curtain that is not set, changes nothing.
void TimelineLootboxWardrobeScript::CurtainRarity::SetActiveByRarity(RarityEnum rarity, bool on) {
    const Ref<SceneObject> curtains[] = {_commonGO, _uncommonGO, _rareGO, _epicGO, _legendaryGO};
    const int which = static_cast<int>(rarity);
    if (which >= 0 && which < 5 && curtains[which]) curtains[which]->SetActive(on);
}

void TimelineLootboxWardrobeScript::Describe(Type<TimelineLootboxWardrobeScript>& type) {
    using Self = TimelineLootboxWardrobeScript;
    type.Field("TimelineWardrobe", &Self::_timelineWardrobe).Required();
    type.Field("_curtainRarity", &Self::_curtainRarity);
    type.Field("_listModelSkinReference", &Self::_listModelSkinReference);
    type.Operation("Timeline_OnTimelineWardrobeDone", &Self::Timeline_OnTimelineWardrobeDone);
}

Ref<SceneObject> TimelineLootboxWardrobeScript::TimelineObject() const {
    return _timelineWardrobe->Object();
}

void TimelineLootboxWardrobeScript::ModelSkinAllAction(
    const std::function<void(const ModelSkinReference&)>& action) const {
    for (const ModelSkinReference& figure : _listModelSkinReference) action(figure);
}

// Gives the first match, or null if no figure has this type. The pointer leads into the list
// itself, so it must not be kept across a change of the list.
const ModelSkinReference* TimelineLootboxWardrobeScript::GetSkinModel(SkinModelTypeEnum type) const {
    for (const ModelSkinReference& figure : _listModelSkinReference) {
        if (figure._skinModelType == type) return &figure;
    }
    return nullptr;
}

void TimelineLootboxWardrobeScript::InitializeTimeline(const RewardData& reward) {
    // Curtains and figures keep their state between openings, so all are hidden before the ones
    // for this reward are shown.
    _curtainRarity.SetActiveAll(false);
    _curtainRarity.SetActiveByRarity(reward.itemRarity, true);
    ModelSkinAllAction([](const ModelSkinReference& figure) {
        if (figure._uiWardrobeSkinApplier) figure._uiWardrobeSkinApplier->Object()->SetActive(false);
    });
    const auto skin = DataManager::Instance()->GetSkinData(reward.RewardID);
    // An unknown skin or a type without a figure leaves the stage empty, but the timeline still
    // plays, so its closing signal can still end the run.
    const ModelSkinReference* figure = skin ? GetSkinModel(skin->SkinModelType) : nullptr;
    if (figure && figure->_uiWardrobeSkinApplier) {
        const Ref<PlayerSkinApplier> applier = figure->_uiWardrobeSkinApplier;
        // The skin is put on before the figure is shown, so that the figure does not appear in its
        // earlier clothes.
        applier->InstantiateEquippedSkin(skin->SkinModelType, "", {skin->itemId});
        applier->Object()->SetActive(true);
        // The cast gives null for figures of another kind, which are left as they are.
        if (const auto seller = applier.As<TerukSkinApplier>()) seller->SetExpression(TerukSkinApplier::kNoExpression);
    }
    // The end of an earlier opening leaves this object hidden, so it is shown again before
    // playing.
    TimelineObject()->SetActive(true);
    _timelineWardrobe->Play();
}

// Called by the timeline's data. It hides nothing itself, so the last picture stays until the fade
// covers it.
void TimelineLootboxWardrobeScript::Timeline_OnTimelineWardrobeDone() {
    if (_timeline) _timeline->TimelineDone();
}

// Just hides the object; the end of the run is not reported from here.
void TimelineLootboxWardrobeScript::TimelineDone() {
    TimelineObject()->SetActive(false);
}

void TimelineLootboxWardrobeScript::SkipTimeline() {
    TimelineObject()->SetActive(false);
}

}  // namespace pundo
