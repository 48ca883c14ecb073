#pragma once

#include "game/framework/MoneyType.h"
#include "game/items/interaction/TriggerEventBaseClass.h"
#include "game/ui/AnimatedScreen.h"

namespace pundo {

class Image;
class LanguageText;
class OpenClosePopUp;
class Text;

// The cash machine in the street.
class AtmInteraction : public TriggerEventBaseClass {
public:
    static void Describe(Type<AtmInteraction>& type);
    void Execute() override;

private:
    void OnFirstFrame() override;
};

// The cash machine's screen. It changes money into building material and back at a fixed rate, and once a day gives
// a piece of material for an advert.
class AtmUi : public AnimatedScreen {
public:
    enum class AtmExchangeType { LpToMat, MatToLp };

    static void Describe(Type<AtmUi>& type);

    void OpenMenu() override;
    void OnClickLpToMat() { StartExchange(AtmExchangeType::LpToMat); }
    void OnClickMatToLp() { StartExchange(AtmExchangeType::MatToLp); }
    void OnClickBack();
    void OnClickNumberBtn(int digit);
    void OnClickDel();
    void OnClickDelAll() { SetTyped("0"); }
    void OnClickTrade();
    void OnClickConfirmYes();
    void OnClickConfirmNo();
    void OnClickAds();

    // For the machine to call when the game has loaded, since this screen sleeps until it is first opened.
    void FollowDays();

private:
    struct Amount {
        MoneyType type;
        std::int64_t count;
    };
    struct Exchange {
        Amount given;
        Amount received;
    };

    static bool Has(Amount amount);
    static std::string Highlighted(Amount amount);

    void OnFrame() override;
    void StartExchange(AtmExchangeType type);
    void SetTyped(std::string digits);
    std::int64_t TypedAmount() const { return std::stoll(valueFromString); }
    // What is left over after the last whole piece of material is not part of it.
    Exchange TypedExchange() const;
    void RenewAdvert();

    Ref<SceneObject> mainPanel;
    Ref<SceneObject> exchangePanel;
    Ref<Text> valueFromText;
    Ref<Image> valueFromIcon;
    Ref<Text> valueToText;
    Ref<Image> valueToIcon;
    Ref<OpenClosePopUp> confirmPopup;
    Ref<LanguageText> confirmPopupText;
    Ref<Text> LpToMatExchangeRateText;
    Ref<SceneObject> btnAds;

    AtmExchangeType currExchangeType = AtmExchangeType::LpToMat;
    std::string valueFromString = "0";  // always starts with that 0
};

}  // namespace pundo
