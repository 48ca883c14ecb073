#pragma once

#include "game/minigames/playroom/MiniGameType.h"
#include "game/player/tools/base/InteractablePickableWithRaycastBaseClass.h"

namespace pundo {

// Something that is mended in a mini-game, which a wrench starts. It calls the playroom games of its type; no game
// of the playroom is a wrench's, so it starts none.
class TargetInteractPickableMinigame : public TargetInteractablePickableBaseClass {
public:
    static void Describe(Type<TargetInteractPickableMinigame>& type);

    void Interacted(const ToolStroke& stroke) override;

    Event<> OnPerfect;
    Event<> OnSuccess;
    Event<> OnFailed;
    Event<> OnCancelled;

private:
    MiniGameType miniGameType = MiniGameType::Wrench;
    int maxScore = 0;  // points
};

// A wrench that starts its target's mini-game, and sets how fast it runs and what a turn scores.
class InteractablePickableWithRaycastWrench : public InteractablePickableWithRaycastBaseClass {
public:
    static void Describe(Type<InteractablePickableWithRaycastWrench>& type);

    void CheckRaycastAndInteract() override;

private:
    float speed = 0;  // a multiplier of the game's pace
    float score = 0;  // points a success
};

}  // namespace pundo
