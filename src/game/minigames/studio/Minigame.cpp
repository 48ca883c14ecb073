/*
 * Keeps scored games in a scene registry and starts them together by raising their start events.
 * Games join and leave through their own subscribe calls, which do nothing when the scene has no
 * registry.
 */
#include "game/minigames/studio/Minigame.h"

#include <algorithm>

#include "engine/data/Type.h"

namespace pundo::studio {

void Minigame::Describe(Type<Minigame>& type) {
    type.Name("StudioMinigame");
    type.Field("minigameID", &Minigame::minigameID);
    type.Field("achievementGroup", &Minigame::achievementGroup);
    type.Field("onMinigameStart", &Minigame::onMinigameStart);
    type.Field("onMinigameComplete", &Minigame::onMinigameComplete);
    type.Field("onMinigameExit", &Minigame::onMinigameExit);
}

void Minigame::SubscribeMinigame() {
    if (const auto registry = MinigameManager::Existing()) registry->AddMinigame(this);
}

void Minigame::UnsubscribeMinigame() {
    if (const auto registry = MinigameManager::Existing()) registry->RemoveMinigame(this);
}

void MinigameManager::Describe(Type<MinigameManager>& type) {
    type.Name("StudioMinigameManager");
    type.Operation("OnStartMinigame", &MinigameManager::OnStartMinigame);
}

void MinigameManager::RemoveMinigame(const Ref<Minigame>& game) {
    const auto found = std::ranges::find(minigameList, game);
    // Takes out the first entry only, so a game that joined twice must leave twice. An unlisted
    // game is ignored.
    if (found != minigameList.end()) minigameList.erase(found);
}

void MinigameManager::OnStartMinigame() {
    // Walks a copy, because a start handler may add or remove games and so invalidate iteration
    // over the list itself.
    for (const Ref<Minigame>& game : std::vector(minigameList)) {
        if (game) game->onMinigameStart.Raise();
    }
}

}  // namespace pundo::studio
