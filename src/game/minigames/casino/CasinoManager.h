#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"
#include "game/framework/Singleton.h"
#include "game/minigames/playroom/MiniGameType.h"

namespace pundo {

class DoorScript;
class QuestDialogScript;

// The police's chance to raid, in percent, after so many weighted wins.
struct ChancePolice {
    static void Describe(Type<ChancePolice>& type);

    float chance = 0;  // percent
};

// The casino's night: it opens at nightfall while the stall is shut, counts the play points and the wins of the
// night, and closes once the points reach the limit or the police raid it. A new day closes it and starts afresh.
class CasinoManager : public SceneInstance<CasinoManager> {
public:
    static void Describe(Type<CasinoManager>& type);

    void ResetState();
    void SetOpenPlayroom(bool status);
    bool CheckIsAvailableToPlay() const { return !closed; }
    bool IsClosed() const { return closed; }
    void AddCounter(int n) { counterPlay += n; }
    int CounterPlay() const { return counterPlay; }
    int CounterWin() const { return counterWin; }
    void SetCounterPlay(int value) { counterPlay = value; }
    void SetCounterWin(int value) { counterWin = value; }
    // A saved shut casino stays shut; one saved open opens again if it is night when the game starts.
    void LoadClosed(bool isClosed);
    void ForceClosed(MiniGameType type);
    // At the end of every play: once the points reach the limit, the closing scene, after which the player is outside.
    void CallNPCCasino(MiniGameType type);
    // The raid roll, which the tables' outcome events call with their type. A raid sends the player out of the door.
    void RollPolice(MiniGameType type);
    void RollPoliceMatchCard() { RollPolice(MiniGameType::MatchCard); }
    void RollPoliceBlackJack() { RollPolice(MiniGameType::BlackJack); }
    void RollPoliceCasiyes() { RollPolice(MiniGameType::Casiyes); }

    std::string SFX_CALL_POLICE = "Drama";
    int limitToPlay = 5;  // games a night
    std::vector<ChancePolice> chancePolice;
    Event<> OnClosed;
    Event<> OnOpenPlayroom;  // after nightfall or daybreak has opened or shut the door: the tables show again or hide

private:
    void OnFirstFrame() override;
    void Initialise();
    Routine OpenAtNightfall();
    void SendPlayerOut();

    Ref<QuestDialogScript> dialogScript;
    Ref<DoorScript> doorScript;
    Ref<SceneObject> raidExit;  // where the police, or the host at closing, leave the player: outside the door
    int counterPlay = 0;        // games played
    int counterWin = 0;         // games won
    bool closed = true;
    bool savedOpen = false;
};

}  // namespace pundo
