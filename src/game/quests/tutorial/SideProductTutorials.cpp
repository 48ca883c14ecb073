/*
 * Remembers, as marks in the saved game, which of the two purchases of a chain's third step have
 * been made. The drinks and crackers chains share this logic and differ in the keys that they pass
 * to the base, so their progress stays apart.
 */
#include "game/quests/tutorial/SideProductTutorials.h"

#include "engine/core/Lists.h"
#include "game/items/definitions/BuildItem.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedMarkers.h"

namespace pundo {

void SideProductTutorial::Describe(Type<SideProductTutorial>& type) {
    using Self = SideProductTutorial;
    type.Base<BaseStorySceneInstance>();
    type.Field("tutorialOrder", &Self::tutorialOrder);
}

bool SideProductTutorial::IsQ3Req1Satisfied() const {
    return SavedMarkers::Has(Q3_REQ_1_STATUS_ID);
}

bool SideProductTutorial::IsQ3Req2Satisfied() const {
    return SavedMarkers::Has(Q3_REQ_2_STATUS_ID);
}

bool SideProductTutorial::NotePurchases(bool boughtContainer, bool boughtFilling) {
    // A repeat purchase finds its mark already there and adds nothing.
    if (boughtContainer && !IsQ3Req1Satisfied()) SavedMarkers::Add(Q3_REQ_1_STATUS_ID);
    if (boughtFilling && !IsQ3Req2Satisfied()) SavedMarkers::Add(Q3_REQ_2_STATUS_ID);
    // Reads the marks, not the arguments: a container today gives false, and a filling in a later
    // order gives true.
    return IsQ3Req1Satisfied() && IsQ3Req2Satisfied();
}

void QuestTutorialFeatureMinuman::Describe(Type<QuestTutorialFeatureMinuman>& type) {
    using Self = QuestTutorialFeatureMinuman;
    type.Base<SideProductTutorial>();
    type.Operation("DropOffTriggerMinumanQ4", &Self::DropOffTriggerMinumanQ4);
}

void QuestTutorialFeatureKerupuk::Describe(Type<QuestTutorialFeatureKerupuk>& type) {
    using Self = QuestTutorialFeatureKerupuk;
    type.Base<SideProductTutorial>();
    type.Operation("DropOffTriggerKerupukQ4", &Self::DropOffTriggerKerupukQ4);
}

}  // namespace pundo
