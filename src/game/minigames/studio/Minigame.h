#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "game/framework/Singleton.h"
#include "game/rewards/achievements/AchievementGroup.h"

// The scored games, fishing and the swipe judge, with their own registry. Data knows these types as StudioMinigame
// and StudioMinigameManager, apart from the town's availability registry of the same name.
namespace pundo::studio {

enum class MinigameID { MinigameAssemblePundo, MinigameFishing, MinigameBasket };

// A scored game: it counts a score and raises its events as data wires them.
class Minigame : public Component {
public:
    static void Describe(Type<Minigame>& type);

    // Joins the scene's registry, when there is one.
    void SubscribeMinigame();
    void UnsubscribeMinigame();

    virtual void InitMinigame() {}
    virtual void StartMinigame() {}
    virtual void AddScore(int amount) { score += amount; }
    virtual void ReduceScore(int amount) { score -= amount; }  // no floor
    virtual void SetScoreValue(int amount) { score = amount; }

    int Score() const { return score; }
    void SetScore(int value) { score = value; }
    float MaxTime() const { return maxTime; }
    void SetMaxTime(float value) { maxTime = value; }

    MinigameID minigameID = MinigameID::MinigameAssemblePundo;
    AchievementGroup achievementGroup = AchievementGroup::NONE;
    Event<> onMinigameStart;
    Event<> onMinigameComplete;
    Event<> onMinigameExit;

private:
    int score = 0;      // points
    float maxTime = 0;  // seconds
};

// The scene's list of scored games. A game may be listed twice.
class MinigameManager : public SceneInstance<MinigameManager> {
public:
    static void Describe(Type<MinigameManager>& type);

    void AddMinigame(const Ref<Minigame>& game) { minigameList.push_back(game); }
    void RemoveMinigame(const Ref<Minigame>& game);
    // Raises every listed game's start event, in list order.
    void OnStartMinigame();
    const std::vector<Ref<Minigame>>& Minigames() const { return minigameList; }

    // The first listed game of that type, or null.
    template <class T>
    Ref<T> GetMinigame() const {
        for (const Ref<Minigame>& game : minigameList) {
            if (auto found = game ? Ref<T>(dynamic_cast<T*>(game.Get())) : Ref<T>()) return found;
        }
        return {};
    }

private:
    std::vector<Ref<Minigame>> minigameList;
};

}  // namespace pundo::studio
