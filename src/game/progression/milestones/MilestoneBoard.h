#pragma once

#include "game/items/interaction/TriggerEventBaseClass.h"
#include "game/ui/AnimatedScreen.h"

namespace pundo {

// The board on the back room's wall.
class TriggerInteractionMilestoneBoard : public TriggerEventBaseClass {
public:
    static void Describe(Type<TriggerInteractionMilestoneBoard>& type);
    void Execute() override;
};

// The board's screen, whose three buttons open the memories, the statistics and the achievements over it.
class MilestoneBoardUIScript : public AnimatedScreen {
public:
    static void Describe(Type<MilestoneBoardUIScript>& type);

    void OpenMenu() override;
    void CloseMenu() override;

private:
    Ref<AnimatedScreen> memories;
    Ref<AnimatedScreen> statistics;
    Ref<AnimatedScreen> achievement;
};

}  // namespace pundo
