#include "game/minigames/casino/CasinoManager.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/Type.h"
#include "engine/scene/Application.h"
#include "game/business_day/BusinessManager.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/scenes/PlayerPlacement.h"
#include "game/items/doors/DoorScript.h"
#include "game/minigames/playroom/BaseMiniGame.h"
#include "game/quests/dialogue/QuestDialogScript.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

namespace {

constexpr float kOpeningHour = 22;  // a casino found open at start-up keeps its door shut before this hour
constexpr std::uint64_t kRaidStreamSalt = 0x706F6C697365u;

// The police roll from a stream of their own: how many hands come before a raid does not hang on the cards dealt, and
// a night at the tables leaves the rest of the town's chances as they were.
struct RaidStream {
    RandomStream stream{Application::Options().seed ^ kRaidStreamSalt};
};

int RaidWeight(MiniGameType type) {
    switch (type) {
        case MiniGameType::MatchCard: return 2;
        case MiniGameType::BlackJack: return 3;
        case MiniGameType::Casiyes: return 5;
        default: return 0;
    }
}

}  // namespace

void ChancePolice::Describe(Type<ChancePolice>& type) {
    type.Field("chance", &ChancePolice::chance);
}

void CasinoManager::Describe(Type<CasinoManager>& type) {
    using Self = CasinoManager;
    type.Field("SFX_CALL_POLICE", &Self::SFX_CALL_POLICE).Names("sound");
    type.Field("limitToPlay", &Self::limitToPlay);
    type.Field("chancePolice", &Self::chancePolice);
    type.Field("dialogScript", &Self::dialogScript).Required();
    type.Field("doorScript", &Self::doorScript).Required();
    type.Field("raidExit", &Self::raidExit);
    type.Field("OnClosed", &Self::OnClosed);
    type.Field("OnOpenPlayroom", &Self::OnOpenPlayroom);
    type.Operation("RollPoliceMatchCard", &Self::RollPoliceMatchCard);
    type.Operation("RollPoliceBlackJack", &Self::RollPoliceBlackJack);
    type.Operation("RollPoliceCasiyes", &Self::RollPoliceCasiyes);
}

void CasinoManager::OnFirstFrame() {
    GameManager::WaitUntilInitialize({this, &CasinoManager::Initialise});
}

void CasinoManager::Initialise() {
    const auto clock = DayNightManager::Instance();
    clock->OnDayStart.Add(this, &CasinoManager::ResetState);
    clock->OnNightStartEvent.Add(this, [this] { StartRoutine(OpenAtNightfall()); });
    clock->OnDayStartEvent.Add(this, [this] { SetOpenPlayroom(false); });
    // A casino that was saved open at night opens again; any other keeps its door shut until nightfall.
    if (savedOpen && clock->IsNight()) return SetOpenPlayroom(true);
    if (closed || clock->timeOfDay < kOpeningHour) doorScript->CloseAndDisableDoor();
}

// The business shuts the stall on the same event, and the casino opens only for a shut stall: it looks once every
// listener of nightfall has run, whichever joined first.
Routine CasinoManager::OpenAtNightfall() {
    co_await EndOfFrame();
    SetOpenPlayroom(true);
}

void CasinoManager::ResetState() {
    counterPlay = 0;
    counterWin = 0;
    closed = true;
}

void CasinoManager::SetOpenPlayroom(bool status) {
    if (status) {
        doorScript->EnableDoor();
    } else {
        doorScript->CloseAndDisableDoor();
    }
    const auto business = BusinessManager::Existing();
    closed = business && business->IsBusinessOpen();
    OnOpenPlayroom.Raise();
}

void CasinoManager::LoadClosed(bool isClosed) {
    if (isClosed) closed = true;
    savedOpen = !isClosed;
}

void CasinoManager::ForceClosed(MiniGameType type) {
    counterPlay = limitToPlay;
    closed = true;
    OnClosed.Raise();
    if (const auto games = PlayroomMiniGameManager::Existing()) {
        for (const Ref<BaseMiniGame>& game : games->MiniGames()) {
            if (!game || game->miniGameType != type) continue;
            game->forceClose = true;
            game->BackToGame();
        }
    }
}

void CasinoManager::CallNPCCasino(MiniGameType type) {
    if (closed || counterPlay < limitToPlay) return;
    ForceClosed(type);
    doorScript->CloseAndDisableDoor();
    OfflineDataManager::Instance()->SaveAllData();
    // The host then sees the player out of the door that he has just shut.
    dialogScript->StartStartingCutscene("casino-tutup",
                                        {.OnCutsceneFinish = {this, &CasinoManager::SendPlayerOut},
                                         .additionalSubstituteText = {{"{amount}", std::to_string(counterPlay)}}});
}

void CasinoManager::RollPolice(MiniGameType type) {
    if (closed) return;
    counterWin += RaidWeight(type);
    const int roll = World<RaidStream>().stream.Int(0, 100);
    // Past the table's end its last entry holds; without a win, or without a table, no raid.
    if (counterWin <= 0 || chancePolice.empty()) return;
    const std::size_t index = std::min<std::size_t>(counterWin - 1, chancePolice.size() - 1);
    if (chancePolice[index].chance < roll) return;
    ForceClosed(type);
    PlaySFX(SFX_CALL_POLICE);
    Notify("casino-police-raid");
    SendPlayerOut();
}

// The tables have let the player go; behind a fade the police or the host see them out of the door.
void CasinoManager::SendPlayerOut() {
    if (!raidExit) return;
    UIUtilityManager::Instance()->FadeTransition({.onFadeInDone = {this, [this] { PlacePlayer(*raidExit, true); }},
                                                  .fadeInType = Ease::InSine,
                                                  .fadeOutType = Ease::OutSine,
                                                  .fadeInDur = 0.4f,
                                                  .fadeOutStartDelay = 0.6f,
                                                  .fadeOutDur = 0.4f});
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "casino",
    .load =
        [](OfflineDataManager& save) {
            if (const auto casino = CasinoManager::Existing()) {
                casino->SetCounterPlay(save.casinoCounterPlay);
                casino->SetCounterWin(save.casinoCounterWin);
                casino->LoadClosed(save.casinoClosed);
            }
        },
    .gather =
        [](OfflineDataManager& save) {
            if (const auto casino = CasinoManager::Existing()) {
                save.casinoCounterPlay = casino->CounterPlay();
                save.casinoCounterWin = casino->CounterWin();
                save.casinoClosed = casino->IsClosed();
            }
        },
});

}  // namespace

}  // namespace pundo
