/*
 * Declares a component whose Change methods serve as listeners to the currency events and also as
 * the first fill on enabling.
 */
#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class ContentSizeFitterScript;
class Text;

// A screen's panel of the player's four balances, kept current while it shows.
class UICurrencyScript : public Component {
public:
    static void Describe(Type<UICurrencyScript>& type);

    void ChangeTextLp(float balance);
    void ChangeTextMp(float balance);
    void ChangeTextTicket(float balance);
    void ChangeTextMaterial(float balance);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refit();

    Ref<ContentSizeFitterScript> _layoutGroup;
    Ref<Text> textLp;
    // This text and the two below may be left unset; their balances are then not shown.
    Ref<Text> textCrystal;
    Ref<Text> textTicket;
    Ref<Text> textMaterial;
    bool showTicketPanel = true;
    bool showMaterialPanel = true;
    Ref<SceneObject> ticketPanel;
    Ref<SceneObject> materialPanel;
};

}  // namespace pundo
