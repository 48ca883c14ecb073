#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

enum class TutorialHudInstructionIDEnum { Ch0Walk, Ch0Build, bookSellerOpenPhone };

struct TutorialHudInstructionContainer {
    static void Describe(Type<TutorialHudInstructionContainer>& type);

    TutorialHudInstructionIDEnum id{};
    Ref<SceneObject> blocker;
};

// Shows one card at a time on the HUD, with the controls that the player needs just now.
class TutorialHudInstructionScript : public Component {
public:
    static void Describe(Type<TutorialHudInstructionScript>& type);

    // For the scene's overlay, if it has one.
    static void Show(TutorialHudInstructionIDEnum id);
    static void Hide();

    void ActivateBlocker(TutorialHudInstructionIDEnum id);
    void DeactivateBlocker();

private:
    std::vector<TutorialHudInstructionContainer> instructionsList;
};

}  // namespace pundo
