#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace pundo {

class BlackJackDeal;
class Button;
class LanguageText;
class Slider;
class Text;
class TextField;

// The panel on which the player picks a bet at a card table, in steps between a least and a most.
class PlayroomMinigameBetUI : public Component {
public:
    static void Describe(Type<PlayroomMinigameBetUI>& type);

    float CurrentBet() const { return currentBet; }
    void Open();
    void Close();
    void OnAddBet();
    void OnReduceBet();
    void OnConfirmBet();
    void OnEndEdit(const std::string& typed);
    void OnSliderChanged(float value);

    float minBet = 50;    // Lp, as are the max and the step
    float maxBet = 1000;  // Lp
    float stepBet = 50;   // Lp
    Event<float> OnBetConfirmed;

private:
    void Refresh();

    Ref<SceneObject> betPopup;
    Ref<LanguageText> playerCurrencyText;  // follows a change of language while the panel is up
    Ref<Button> addButton;
    Ref<Button> reduceButton;
    Ref<Button> confirmButton;
    Ref<TextField> inputField;
    Ref<Slider> betSlider;
    Ref<Text> sliderValueText;
    Ref<BlackJackDeal> blackJackDeal;
    Ref<Component> casiyesGame;  // not read
    float currentBet = 0;        // Lp, as are the two below
    float playerCurrency = 0;    // Lp
    float inputBetCache = 0;     // Lp
};

}  // namespace pundo
