/*
 * Carries the steps that casino tables share: switching the view to a table and back, dealing the
 * next hand, keeping a money display current and resetting the stake menu. The helpers hold no
 * state of their own; they work on the objects passed in and on the game's managers.
 * TableMoneyText uses the money helpers itself, listening from its enabling until its disabling.
 */
#include "game/minigames/casino/CasinoTables.h"

#include "engine/data/Type.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Lettering.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/framework/GameManager.h"
#include "game/minigames/casino/CasinoManager.h"
#include "game/minigames/playroom/BaseMiniGame.h"
#include "game/player/PlayerScript.h"
#include "game/ui/UIUtilityManager.h"

namespace pundo {

// The sign may be null, the camera may not. CloseTable undoes each of these steps.
void CasinoTables::OpenTable(const Ref<SceneObject>& sign, const Ref<SceneObject>& camera) {
    if (sign) sign->SetActive(false);
    if (const auto player = PlayerScript::Existing()) player->SetDialogueCam(true);
    camera->SetActive(true);
}

void CasinoTables::CloseTable(const Ref<SceneObject>& sign, const Ref<SceneObject>& camera) {
    if (const auto player = PlayerScript::Existing()) player->SetDialogueCam(false);
    camera->SetActive(false);
    if (sign) sign->SetActive(true);
}

void CasinoTables::Fade(Callback<> whenBlack) {
    UIUtilityManager::Instance()->FadeTransition({.onFadeInDone = std::move(whenBlack),
                                                  .fadeInType = Ease::InSine,
                                                  .fadeOutType = Ease::OutSine,
                                                  .fadeInDur = 0.2f,
                                                  .fadeOutStartDelay = 1,
                                                  .fadeOutDur = 0.2f});
}

// Runs after a hand. CallNPCCasino compares the play points as they stand, so this hand's points
// must be added beforehand: with a limit of 5, a count of 5 closes the casino and 4 deals on.
void CasinoTables::DealAgain(BaseMiniGame& table, MiniGameType type, Callback<> clear) {
    const auto casino = CasinoManager::Existing();
    if (casino) casino->CallNPCCasino(type);
    // Asked only after the call above, which may itself have closed the casino.
    if (casino && casino->IsClosed()) return;
    Tween::Delay(table.Object(), 0.5f, Callback<>(&table, [&table, clear = std::move(clear)] {
                     // The casino can still force the table shut during the half second's wait.
                     if (table.forceClose) return;
                     clear();
                     table.Call();
                 }));
}

void CasinoTables::FollowMoney(Component& owner, Callback<> refresh) {
    const auto money = GameManager::Instance();
    // Dropping the owner's earlier listener first keeps a repeated call from refreshing twice per
    // change.
    money->OnLpChange.RemoveOwner(&owner);
    money->OnLpChange.Add(&owner, [refresh](float) { refresh(); });
    // Shows the present amount at once, without waiting for a change.
    refresh();
}

void CasinoTables::StopFollowingMoney(Component& owner) {
    if (const auto money = GameManager::Existing()) money->OnLpChange.RemoveOwner(&owner);
}

void CasinoTables::ShowMoney(const Ref<Text>& money, Button& start, float least) {
    const auto game = GameManager::Instance();
    if (money) money->SetText(game->GetFormattedCurrency(MoneyType::Lp));
    // Holding exactly the least amount is enough.
    start.SetInteractable(game->GetCurrency(MoneyType::Lp) >= least);
}

void CasinoTables::OpenStakeMenu(const std::vector<Ref<SceneObject>>& mobileObjects,
                                 const std::vector<Ref<SceneObject>>& pcObjects, const Ref<SceneObject>& adsButton,
                                 const Ref<SceneObject>& startPanel, const Ref<Button>& changeBet) {
    // Both lists are hidden before the mobile one is shown, so an object in both ends up visible.
    for (const auto& list : {mobileObjects, pcObjects}) {
        for (const Ref<SceneObject>& shown : list) shown->SetActive(false);
    }
    for (const Ref<SceneObject>& shown : mobileObjects) shown->SetActive(true);
    if (adsButton) adsButton->SetActive(false);
    if (startPanel) startPanel->SetActive(true);
    if (changeBet) changeBet->SetInteractable(true);
}

}  // namespace pundo

namespace pundo {

void TableCard::Describe(Type<TableCard>& type) {
    type.Field("frontMaterial", &TableCard::frontMaterial).Required();
    type.Field("backMaterial", &TableCard::backMaterial).Required();
    type.Field("cardRenderer", &TableCard::cardRenderer).Required();
}

// Exactly one side is active after each call.
void TableCard::ShowFront(bool front) {
    frontMaterial->SetActive(front);
    backMaterial->SetActive(!front);
}

void TableMoneyText::Describe(Type<TableMoneyText>& type) {
    type.Field("text", &TableMoneyText::text).Required();
}

void TableMoneyText::OnEnable() {
    CasinoTables::FollowMoney(*this, {this, &TableMoneyText::Show});
}

void TableMoneyText::OnDisable() {
    CasinoTables::StopFollowingMoney(*this);
}

void TableMoneyText::Show() {
    text->SetText(GameManager::Instance()->GetFormattedCurrency(MoneyType::Lp));
}

}  // namespace pundo
