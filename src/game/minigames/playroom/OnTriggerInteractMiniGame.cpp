/*
 * Starts playroom games from spots in the world and brings their outcome back as events of the
 * spot. The base Execute selects its type in the shared registry, calls the matching games and
 * registers callbacks with them. The casino and home spots test a condition first and reach the
 * base Execute only when it holds.
 */
#include "game/minigames/playroom/OnTriggerInteractMiniGame.h"

#include "engine/data/Type.h"
#include "game/business_day/BusinessManager.h"
#include "game/minigames/casino/CasinoManager.h"
#include "game/minigames/playroom/BaseMiniGame.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

void OnTriggerInteractMiniGame::Describe(Type<OnTriggerInteractMiniGame>& type) {
    using Self = OnTriggerInteractMiniGame;
    type.Base<TriggerEventBaseClass>();
    type.Field("miniGameType", &Self::miniGameType);
    type.Field("OnPerfect", &Self::OnPerfect);
    type.Field("OnSuccess", &Self::OnSuccess);
    type.Field("OnFailed", &Self::OnFailed);
    type.Field("OnCancelled", &Self::OnCancelled);
    type.Operation("Execute", &Self::Execute);
}

void OnTriggerInteractMiniGame::Execute() {
    TriggerEventBaseClass::Execute();
    const auto games = PlayroomMiniGameManager::Instance();
    // Has to come first, since both Call and SetEvent reach only games of the selected type.
    games->SetType(miniGameType);
    games->Call();
    // Replaces all four callbacks, so an outcome goes to the spot used last and not to an earlier
    // one that shares the game.
    games->SetEvent({this, [this] { OnPerfect.Raise(); }}, {this, [this] { OnSuccess.Raise(); }},
                    {this, [this] { OnFailed.Raise(); }}, {this, [this] { OnCancelled.Raise(); }});
}

void OnTriggerInteractMiniGame::SetActive(bool shown) {
    Object()->SetActive(shown);
}

void OnTriggerInteractCasinoMiniGame::Describe(Type<OnTriggerInteractCasinoMiniGame>& type) {
    type.Base<OnTriggerInteractMiniGame>();
    type.Operation("LoadStats", &OnTriggerInteractCasinoMiniGame::LoadStats);
}

void OnTriggerInteractCasinoMiniGame::Execute() {
    const auto casino = CasinoManager::Existing();
    // A scene without a casino manager counts as closed, here and in LoadStats.
    if (casino && !casino->IsClosed()) return OnTriggerInteractMiniGame::Execute();
    Refuse("popup-casino-close");
    SetActive(false);
}

void OnTriggerInteractCasinoMiniGame::LoadStats() {
    const auto casino = CasinoManager::Existing();
    SetActive(casino && !casino->IsClosed());
}

void OnTriggerInteractPlayroomMiniGame::Describe(Type<OnTriggerInteractPlayroomMiniGame>& type) {
    type.Base<OnTriggerInteractMiniGame>();
}

void OnTriggerInteractPlayroomMiniGame::Execute() {
    const auto business = BusinessManager::Existing();
    // Here a missing manager counts as closed too, which lets the player in.
    if (business && business->IsBusinessOpen()) return Refuse("popup-gym-home-equipment");
    OnTriggerInteractMiniGame::Execute();
}

}  // namespace pundo
