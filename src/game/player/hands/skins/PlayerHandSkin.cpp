/*
 * Colours a first-person hand and switches its bracelets. A colour is looked up by id in a table
 * that the caller supplies, then put on the model's first material slot. The cutscene component
 * keeps its own table and passes it on with the colour id from the save.
 */
#include "game/player/hands/skins/PlayerHandSkin.h"

#include "engine/render/Model.h"
#include "game/framework/GameManager.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {

void SkinColor::Describe(Type<SkinColor>& type) {
    type.Field("colorID", &SkinColor::colorID);
    type.Field("color", &SkinColor::color);
}

void PlayerHandSkin::Describe(Type<PlayerHandSkin>& type) {
    using Self = PlayerHandSkin;
    type.Field("skin", &Self::skin).Required();
    type.Field("grip", &Self::grip);
    type.Field("CloverBracelet", &Self::CloverBracelet);
    type.Field("FightingBracelet", &Self::FightingBracelet);
    type.Operation("isUsingCloverBracelete", &Self::isUsingCloverBracelete);
    type.Operation("isUsingFightingBracelet", &Self::isUsingFightingBracelet);
}

void PlayerHandSkin::OnFirstFrame() {
    // Without a GameManager both bracelets are hidden here; with one, their state is left alone.
    if (GameManager::HasInstance()) return;
    isUsingCloverBracelete(false);
    isUsingFightingBracelet(false);
}

void PlayerHandSkin::ChangeSkinColor(const Material& mat) {
    skin->SetMaterial(0, mat);
}

void PlayerHandSkin::SetSkinColor(const std::vector<SkinColor>& table, int skinID) {
    // Matches the entry's id, not its position: with ids 3, 5 and 7, skinID 5 takes the second
    // entry.
    if (const SkinColor* entry = FindBy(table, &SkinColor::colorID, skinID)) ChangeSkinColor(entry->color);
}

void PlayerHandSkin::isUsingCloverBracelete(bool value) {
    // A hand may come without this bracelet, and the call then does nothing.
    if (CloverBracelet) CloverBracelet->SetActive(value);
}

void PlayerHandSkin::isUsingFightingBracelet(bool value) {
    if (FightingBracelet) FightingBracelet->SetActive(value);
}

void PlayerHandMotorPrefabTimeline::Describe(Type<PlayerHandMotorPrefabTimeline>& type) {
    using Self = PlayerHandMotorPrefabTimeline;
    type.Field("skinModel", &Self::skinModel).Required();
    type.Field("skinMaterial", &Self::skinMaterial);
    type.Operation("SetSkinColor", &Self::SetSkinColor);
}

void PlayerHandMotorPrefabTimeline::OnFirstFrame() {
    // Read once, on the first frame; a later change in the save needs another SetSkinColor call.
    SetSkinColor(OfflineDataManager::Instance()->skinColorIdx);
}

}  // namespace pundo
