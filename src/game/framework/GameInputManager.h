#pragma once

#include "game/framework/Singleton.h"

namespace pundo {

// What mode the player is in: a panel, a cutscene, a dialogue. Entering a mode takes the controls and the HUD away,
// always under the source "default", so leaving any one mode gives them back. A cutscene hides the world's markers too.
class GameInputManager : public SceneInstance<GameInputManager> {
public:
    static void Describe(Type<GameInputManager>& type);

    bool IsInUIPanel() const { return isInUIPanel; }
    bool IsInDialogueCutscene() const { return isInDialogueCutscene; }
    bool IsInTimelineCutscene() const { return isInTimelineCutscene; }
    bool IsInCutscene() const { return isInDialogueCutscene || isInTimelineCutscene; }
    bool IsTopRightBtnsDisabled() const { return isTopRightBtnsDisabled; }
    // By any source.
    bool IsHUDDisabled() const;

    void SetIsInUIPanel(bool on);
    void SetIsInDialogueCutscene(bool on);
    void SetIsInTimelineCutscene(bool on);
    void SetIsHUDDisabled(bool disabled);
    void SetIsTopRightBtnsDisabled(bool disabled);

    bool isInDead = false;
    bool isInClaimRewardPanel = false;

    Event<> OnStartTimelineCutscene;
    Event<> OnStartDialogueCutscene;

private:
    void OnDestroy() override;
    void HandOverToPointer(bool on);
    void ShowMarkers() const;

    bool isInTimelineCutscene = false;
    bool isInDialogueCutscene = false;
    bool isInUIPanel = false;
    bool isTopRightBtnsDisabled = false;
};

}  // namespace pundo
