#pragma once

#include <string>
#include <vector>

#include "game/framework/Singleton.h"

namespace pundo {

class Collider;

// The outdoor games, as this scene's registry knows them; saves do not hold these.
enum class MinigameID { MinigameFishing, MinigameTreasureHunt, MinigameObstacleCourse, MinigameBasket };

// The colliders of one game's surroundings, which are off while it is played.
struct MinigameObjectDisabler {
    static void Describe(Type<MinigameObjectDisabler>& type);

    void Disable() const { Switch(false); }
    void Enable() const { Switch(true); }

    MinigameID minigameID = MinigameID::MinigameFishing;
    std::vector<Ref<Collider>> objectToDisable;

private:
    void Switch(bool on) const;
};

// The quest steps that must all be claimed before a game is open.
struct MinigameUnlockCondition {
    static void Describe(Type<MinigameUnlockCondition>& type);

    MinigameID minigameID = MinigameID::MinigameFishing;
    std::vector<std::string> completeQuest;
};

// While an outdoor game is played, the interactions around it are off; and it says whether a game is open yet.
class MinigameManager : public SceneInstance<MinigameManager> {
public:
    static void Describe(Type<MinigameManager>& type);

    void MinigamePlayed(MinigameID id);
    void MinigameStopPlayed(MinigameID id);
    void DisableGeneralInteraction() { SwitchGeneral(false); }
    void EnableGeneralInteraction() { SwitchGeneral(true); }
    // False for a game that has no condition.
    bool isMinigameAvailable(MinigameID id) const;

private:
    const MinigameObjectDisabler* Find(MinigameID id) const;
    void SwitchGeneral(bool on) const;

    std::vector<MinigameObjectDisabler> minigames;
    std::vector<Ref<Collider>> generalInteractions;
    std::vector<MinigameUnlockCondition> unlockCondition;
};

}  // namespace pundo
