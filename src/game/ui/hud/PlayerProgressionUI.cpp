/*
 * Shows a level-up or rank-up panel for a set time, one at a time. The two Show methods fill in
 * the texts and start Present, which opens the panel, waits, closes it and holds _showStatus until
 * the panel has gone.
 */
#include "game/ui/hud/PlayerProgressionUI.h"

#include "engine/ui/Text.h"
#include "game/ui/OpenClosePopUp.h"

namespace pundo {

void PlayerProgressionUI::Describe(Type<PlayerProgressionUI>& type) {
    using Self = PlayerProgressionUI;
    type.Field("dipslayDuration", &Self::dipslayDuration);
    type.Field("levelDisplayText", &Self::levelDisplayText).Required();
    type.Field("rankDisplayText", &Self::rankDisplayText).Required();
    type.Field("rewardDisplayText", &Self::rewardDisplayText).Required();
    type.Field("levelUpAnim", &Self::levelUpAnim).Required();
    type.Field("rankUpAnim", &Self::rankUpAnim).Required();
    type.Field("rewardAnim", &Self::rewardAnim).Required();
}

void PlayerProgressionUI::ShowLevelUp(int level, int goldTicketReward) {
    // Checked before the texts are written, so that a dropped request leaves the numbers of the
    // panel on show alone.
    if (_showStatus != ShowStatus::NONE) return;
    levelDisplayText->SetText(std::to_string(level));
    rewardDisplayText->SetText(std::to_string(goldTicketReward));
    // A reward of 0 or less keeps the reward panel closed, though its text has been written.
    StartRoutine(Present(ShowStatus::LevelUp, levelUpAnim, goldTicketReward > 0));
}

void PlayerProgressionUI::ShowRankUp(int rank) {
    if (_showStatus != ShowStatus::NONE) return;
    rankDisplayText->SetText(std::to_string(rank));
    StartRoutine(Present(ShowStatus::RankUp, rankUpAnim, false));
}

Routine PlayerProgressionUI::Present(ShowStatus status, Ref<OpenClosePopUp> panel, bool withReward) {
    _showStatus = status;
    panel->OpenMenu();
    if (withReward) rewardAnim->OpenMenu();
    co_await Seconds(dipslayDuration);
    panel->CloseMenu();
    if (withReward) rewardAnim->CloseMenu();
    // The status is released only once the panel has switched itself off, so no request can reopen
    // it while it is still closing. The reward panel is not waited for.
    co_await Until([&] { return !panel->Object()->IsActiveSelf(); });
    _showStatus = ShowStatus::NONE;
}

}  // namespace pundo
