#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Sprite.h"
#include "game/customers/presentation/LookAtCamScript.h"
#include "game/framework/MoneyType.h"

namespace pundo {

class AnimationOpenClose;
class CustomerBaseClass;
class Image;
class LanguageText;
class Text;

enum class CustCanvasDialogueTypeEnum { Positive, Negative };

enum class CustomerCanvasDialogueIdEnum {
    DefaultPay,
    StoreDirty,
    CashierFull,
    WrongOrder,
    OutOfPatience,
    ArsonistKid,
    PyromaniacLady,
    Fly,
    Kuntilanak,
    DecidingOrder,
    PriceTooExpensive,
    QueueingAtCashier,
    WaitingForQueueFull,
    CustomerEating,
    InteruptWhileSitting,
    WahanaMangkukPay,
};

// What a customer says on one occasion.
struct CustomerCanvasDialogueContent {
    static void Describe(Type<CustomerCanvasDialogueContent>& description);

    CustomerCanvasDialogueIdEnum id{};
    CustCanvasDialogueTypeEnum type{};
    Sprite icon;
    std::vector<std::string> dialogueStringId;  // one of them is drawn
};

// Floats over a customer, and shows its number, its patience, its wishes, what it says and what it paid.
class CustomerCanvasScript : public LookAtCamScript {
public:
    using Dialogue = CustomerCanvasDialogueIdEnum;

    struct Payment {
        float pay = 0;  // in the money of currency, as is the tip
        std::optional<float> tip;
        MoneyType currency = MoneyType::Lp;
        bool includeCurrencyName = true;
    };

    static void Describe(Type<CustomerCanvasScript>& type);

    // Keeps it close to the head of one who sits down or gets up.
    void SetSeated(bool seated);

    void HideAllPanel();
    // Null when there is none; showing such a dialogue changes nothing.
    const CustomerCanvasDialogueContent* GetDialogueContent(Dialogue id) const;
    // The text of the second id takes the place of "{value}".
    // One of the dialogue's lines at random, or the line given.
    void ShowDialogue(Dialogue id, const std::string& subTextReplacementStringId = {}, const std::string& lineID = {});
    void ShowPayDialogue(Dialogue id, const Payment& payment, const std::string& subTextReplacementStringId = {});

    void ShowDurationPanel(const Sprite& icon, float duration);
    void UpdateDurationPanel(float current);
    void ShowPatienceDialogue(Dialogue id, float maxPatience);
    void ShowOrderPanel(int custNumber, Ref<CustomerBaseClass> customer, float maxPatience);
    // The drink that a diner wishes for.
    void ShowAdditionalPanel(Ref<CustomerBaseClass> customer);
    void HideAdditionalPanel(bool animate);

private:
    void SetCurrencyIcon(MoneyType currency);

    Ref<SceneObject> globalPanel, durationPanel, dialoguePanel, dialogueTextPanel, payPanel, additionalPanel;
    Ref<SceneObject> custNumberIcon;
    Ref<Text> customerNumber, payText, tipText;
    Ref<LanguageText> dialogueText;
    Ref<Image> dialogueIcon, payIcon, additionalPanelIcon, durationBar, durationPanelIcon;
    Ref<AnimationOpenClose> additionalPanelAnim;
    Sprite lpIcon, materialIcon, crystalIcon;
    Color dialoguePositiveColor, dialogueNegativeColor;
    Gradient durationColor;  // of the bar, from empty to full
    std::vector<CustomerCanvasDialogueContent> dialogueContentList;
    float standingHeight = 1.86f;  // metres
    float seatedHeight = 1.58f;    // metres
    float _maxDurationValue = 1;   // seconds
};

}  // namespace pundo
