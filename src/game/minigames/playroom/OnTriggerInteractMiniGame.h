#pragma once

#include "engine/core/Event.h"
#include "game/items/interaction/TriggerEventBaseClass.h"
#include "game/minigames/playroom/MiniGameType.h"

namespace pundo {

// A spot in the world that starts the playroom games of its type, and raises the game's outcome as its own events.
class OnTriggerInteractMiniGame : public TriggerEventBaseClass {
public:
    static void Describe(Type<OnTriggerInteractMiniGame>& type);

    void Execute() override;
    void SetActive(bool shown);

    MiniGameType miniGameType = MiniGameType::Tap;
    Event<> OnPerfect;
    Event<> OnSuccess;
    Event<> OnFailed;
    Event<> OnCancelled;
};

// A casino table: it refuses while the casino is shut, and hides until it opens again.
class OnTriggerInteractCasinoMiniGame : public OnTriggerInteractMiniGame {
public:
    static void Describe(Type<OnTriggerInteractCasinoMiniGame>& type);

    void Execute() override;
    // Shown while the casino is open.
    void LoadStats();
};

// A play spot of the home, used only while the business is closed.
class OnTriggerInteractPlayroomMiniGame : public OnTriggerInteractMiniGame {
public:
    static void Describe(Type<OnTriggerInteractPlayroomMiniGame>& type);

    void Execute() override;
};

}  // namespace pundo
