#pragma once

#include "game/ui/AnimatedScreen.h"

namespace pundo {

class Button;
class LanguageText;

// The offer that comes before opening: more customers all day, for a token or an advert.
class BoostTipUiScreen : public AnimatedScreen {
public:
    static void Describe(Type<BoostTipUiScreen>& type);

    void OpenMenu() override;
    // Each of the three opens the business; the advert only once it has been watched.
    void OnClickUseBtn();
    void OnClickAdsBtn();
    void OnClickClose();
    void SetVisualBoostTipOn(bool on) { boostTipStatus->SetActive(on); }

private:
    void Init();

    Ref<LanguageText> boostTipCounterText;
    Ref<Button> useBtn;
    Ref<SceneObject> boostTipStatus;
};

}  // namespace pundo
