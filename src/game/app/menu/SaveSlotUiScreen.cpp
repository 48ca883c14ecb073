/*
 * Shows one card for each save slot and passes clicks on a card back to the screen that owns it.
 * Opening the menu reads each slot's summary from OfflineDataManager and hands it to the card with
 * the level worked out from its XP. A card keeps only its slot index and the screen, so it must
 * have been through Init before a click arrives. Choosing a slot closes the menu, while restoring
 * a replaced game keeps it open and fills the cards again.
 */
#include "game/app/menu/SaveSlotUiScreen.h"

#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/Localize.h"
#include "game/framework/localisation/TextFormat.h"
#include "game/framework/menu/MainMenuManager.h"
#include "game/progression/level/LevelXpData.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {

void SaveSlotUiGrid::Describe(Type<SaveSlotUiGrid>& type) {
    type.Field("statPanel", &SaveSlotUiGrid::statPanel).Required();
    type.Field("emptyPanel", &SaveSlotUiGrid::emptyPanel).Required();
    type.Field("slotText", &SaveSlotUiGrid::slotText).Required();
    type.Field("playerNameText", &SaveSlotUiGrid::playerNameText).Required();
    type.Field("dayText", &SaveSlotUiGrid::dayText).Required();
    type.Field("levelText", &SaveSlotUiGrid::levelText).Required();
    type.Field("rankText", &SaveSlotUiGrid::rankText).Required();
    type.Field("moneyText", &SaveSlotUiGrid::moneyText).Required();
    type.Field("materialText", &SaveSlotUiGrid::materialText).Required();
    type.Field("timestampText", &SaveSlotUiGrid::timestampText).Required();
    type.Field("selectedPanel", &SaveSlotUiGrid::selectedPanel).Required();
    // The one field of the card that may be missing; Init tests it before use.
    type.Field("restoreButton", &SaveSlotUiGrid::restoreButton);
    type.Operation("OnClick", &SaveSlotUiGrid::OnClick);
    type.Operation("OnClickRestore", &SaveSlotUiGrid::OnClickRestore);
}

void SaveSlotUiGrid::Init(int slotIdx, Ref<SaveSlotUiScreen> screen, const SlotSummary& game, int level,
                          bool canRestore) {
    slotIndex = slotIdx;
    // Set on every Init, because a restore can change whether the slot still keeps a replaced
    // game.
    if (restoreButton) restoreButton->SetActive(canRestore);
    uiScreen = screen;
    // Day 0 marks an empty slot, so exactly one of the two panels is shown. The texts below are
    // filled in either case.
    statPanel->SetActive(game.day != 0);
    emptyPanel->SetActive(game.day == 0);
    selectedPanel->SetActive(slotIdx == OfflineDataManager::Instance()->currUsedSlot);

    // Slots count from 0 in the code and from 1 on the card: index 0 reads "1".
    slotText->SetText(std::to_string(slotIdx + 1));
    // A player who still has the default name gets a blank line instead of that name.
    const bool isNamed = game.playerName != OfflineDataManager::PLAYER_DEFAULT_NAME;
    playerNameText->SetText(isNamed ? ShownName(game.playerName) : "");
    dayText->SetStringIDText("day-only-text", {}, "", std::to_string(game.day));
    // The number is appended to the translated word with its own space, so level 7 adds " 7".
    levelText->SetStringIDText("level", {}, "", fmt::format(" {}", level));
    // The tier is an index from 0, so tier 0 is shown as rank 1.
    rankText->SetStringIDText("challenge-rank-header", {{"{value}", game.rankTierIdx + 1}});
    moneyText->SetText(TextFormat::CurrencyMoney(game.money));
    materialText->SetText(TextFormat::CurrencyDigit(game.moneyMaterial));
    timestampText->SetText(game.timeStamp);
}

void SaveSlotUiGrid::OnClick() {
    uiScreen->SwitchSaveSlot(slotIndex);
}

void SaveSlotUiGrid::OnClickRestore() {
    uiScreen->RestoreReplacedGame(slotIndex);
}

void SaveSlotUiScreen::Describe(Type<SaveSlotUiScreen>& type) {
    type.Base<AnimatedScreen>();
    type.Field("saveSlotUiGrids", &SaveSlotUiScreen::saveSlotUiGrids).Required();
    type.Field("levelData", &SaveSlotUiScreen::levelData).Required();
}

void SaveSlotUiScreen::OpenMenu() {
    // The base class opens first, then the cards are filled, so each opening shows the slots as
    // they are now.
    AnimatedScreen::OpenMenu();
    Init();
}

void SaveSlotUiScreen::Init() {
    // The list's length decides how many slots are offered, and a card's place in it is its slot
    // number. Reordering the cards in the scene therefore changes which game each one opens.
    for (int slot = 0; slot < Count(saveSlotUiGrids); ++slot) {
        const auto save = OfflineDataManager::Instance();
        const SlotSummary game = save->GetPlayerData(slot);
        // XP is what the summary holds; the level is derived here through levelData and not read
        // from the summary.
        saveSlotUiGrids[slot]->Init(slot, this, game, levelData->CalculateCurrLevel(game.levelXP),
                                    save->GetReplacedGame(slot).has_value());
    }
}

void SaveSlotUiScreen::RestoreReplacedGame(int slot) {
    OfflineDataManager::Instance()->RestoreReplacedGame(slot);
    // Rereads every slot, since the restored one now has other figures and its kept game has
    // changed too.
    Init();
}

void SaveSlotUiScreen::SwitchSaveSlot(int slot) {
    // The manager makes the switch first, and the menu closes afterwards.
    MainMenuManager::Instance()->SwitchSaveSlot(slot);
    CloseMenu();
}

}  // namespace pundo
