#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "game/framework/MoneyType.h"

namespace pundo {

class AnimationOpenClose;
class Image;
class LanguageText;
class Text;
class TriggerEventBaseClass;

// The prompt that names what the player can do with the object in view, with its price and requirements.
class InteractionButtonScript : public Component {
public:
    static void Describe(Type<InteractionButtonScript>& type);

    // Fills in the name, the icon, the price and the badges.
    void ShowTrigger(const TriggerEventBaseClass& trigger);
    // Each plays its animation unless the prompt is already that way, or on its way there.
    void Open();
    void Close();

    // A name that nothing fills in.
    void SetInteractionName(const std::string& stringID);
    // An empty icon stands for the player's default one.
    void SetInteractionIcon(Sprite icon);
    void SetSelected(bool isSelected);
    void SetPrice(bool active, float price = 0, MoneyType moneyType = MoneyType::Lp, float priceReductionPercent = 0);

    Ref<AnimationOpenClose> anim;

private:
    void FollowBalance(MoneyType moneyType);
    void PlayerMoneyChangedListener(float value);
    void UnsubPlayerMoneyChangedListener();

    Ref<SceneObject> selectedIndicator;
    Ref<SceneObject> interactKey;  // one of these two shows, by the control that works the trigger
    Ref<SceneObject> clickKey;
    Ref<LanguageText> interactionNameText;
    Ref<Image> interactionIcon;
    Ref<SceneObject> pricePanel;
    Ref<Image> priceIcon;
    Ref<Text> priceText;
    bool isShowMoney = false;  // the balance is shown beside the price
    Ref<SceneObject> playerMoneyPanel;
    Ref<Image> playerMoneyIcon;
    Ref<Text> playerMoneyText;
    Ref<SceneObject> levelRequirementPanel;
    Ref<LanguageText> levelMinText;
    Ref<SceneObject> businessRankReqPanel;
    Ref<LanguageText> businessRankReqText;
    MoneyType playerMoneyType = MoneyType::Lp;
};

}  // namespace pundo
