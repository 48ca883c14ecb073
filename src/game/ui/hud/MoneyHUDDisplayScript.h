#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/MoneyType.h"

namespace pundo {

class AnimationOpenClose;
class Text;

// Shows how much money, crystals and tickets the player holds.
class MoneyHUDDisplayScript : public Component {
public:
    static void Describe(Type<MoneyHUDDisplayScript>& type);

    // From now on the amounts are kept current, also while the display is closed.
    void Init();
    void SetMoneyText(float amount);
    void SetCrystalText(float amount);
    void SetTicketText(float amount);

    // Shows just these currencies.
    void SetDisplay(const std::vector<MoneyType>& currencies);
    void AnimOpen(const std::vector<MoneyType>& currencies);
    void AnimClose();

private:
    void ShowHeldAmounts();

    Ref<SceneObject> moneyDisplay;
    Ref<Text> moneyText;
    Ref<SceneObject> crystelDisplay;
    Ref<Text> crystalText;
    Ref<SceneObject> ticketDisplay;
    Ref<Text> ticketText;
    Ref<AnimationOpenClose> anim;
};

}  // namespace pundo
