/*
 * Shows the icon of a buff that starts and keeps its countdown current through the buff's events.
 * An icon subscribes in Activate and unsubscribes in Deactivate, which the buff itself triggers
 * when it ends.
 */
#include "game/player/buffs/PlayerBuffUIManager.h"

#include "engine/ui/Text.h"

namespace pundo {

void PlayerBuffUIIcon::Describe(Type<PlayerBuffUIIcon>& type) {
    type.Field("type", &PlayerBuffUIIcon::type);
    type.Field("timerText", &PlayerBuffUIIcon::timerText).Required();
}

void PlayerBuffUIIcon::Activate(Ref<PlayerBuffBaseClass> buff) {
    SetActive(true);
    UpdateUI(buff->TimeLeft());
    // A restarted buff is already subscribed to, and adding the handlers again would run them
    // twice per event.
    if (std::exchange(buffClass, buff) == buff) return;
    buff->OnTimerUpdate.Add(this, &PlayerBuffUIIcon::UpdateUI);
    buff->OnBuffDeactivate.Add(this, &PlayerBuffUIIcon::Deactivate);
}

void PlayerBuffUIIcon::UpdateUI(float timer) {
    // The last tick can fall below zero, hence the clamp. A timer of 75.9 shows as 01:15.
    const int seconds = std::max(FloorToInt(timer), 0);
    timerText->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void PlayerBuffUIIcon::Deactivate() {
    if (const auto buff = std::exchange(buffClass, nullptr)) {
        buff->OnTimerUpdate.RemoveOwner(this);
        buff->OnBuffDeactivate.RemoveOwner(this);
    }
    SetActive(false);
}

void PlayerBuffUIManager::Describe(Type<PlayerBuffUIManager>& type) {
    type.Field("icons", &PlayerBuffUIManager::icons);
}

void PlayerBuffUIManager::ActivateIcon(PlayerBuffTypeEnum type, Ref<PlayerBuffBaseClass> buffClass) {
    const auto* icon = FindIf(icons, [type](const auto& candidate) { return candidate->type == type; });
    if (icon) (*icon)->Activate(buffClass);
}

}  // namespace pundo
