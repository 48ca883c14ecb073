#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "game/framework/MoneyType.h"
#include "game/framework/localisation/SubstituteText.h"

namespace pundo {

class Outline;

// What an interaction costs, for its prompt.
struct InteractionPrice {
    MoneyType moneyType = MoneyType::Lp;
    float amount = 0;  // 0 or less shows no price
};

// What the prompt says: a text id and what fills it in.
struct PromptName {
    std::string textID;
    Substitutions values;
};

// The base of everything that the player looks at and operates. The interaction ray runs the refusals and then calls
// Execute. A kind that overrides a hook calls its base's.
class TriggerEventBaseClass : public Component {
public:
    static void Describe(Type<TriggerEventBaseClass>& type);

    // Plays the sound, or with full hands shows the notice. It stops nothing: a kind that needs empty hands tests
    // DisableInteractEmptyHand itself.
    virtual void Execute();
    virtual bool IsLevelRequirementMet() const;
    virtual bool IsRankRequirementMet() const;
    bool DisableInteractEmptyHand() const;

    // False keeps it out of the ray's list for now.
    virtual bool IsOffered() const { return true; }
    // Only the kinds that buy or pay have one. The money display opens for them.
    virtual std::optional<InteractionPrice> ShownPrice() const { return std::nullopt; }
    // The prompt's words. Most kinds show their name as it stands.
    virtual PromptName ShownName() const { return {interactionNameStringID, {}}; }
    // The numbers on the prompt's badges.
    virtual int ShownLevel() const { return levelRequirement; }
    virtual int ShownRank() const { return businessRankRequirement; }

    void SetOutline(Ref<Outline> newOutline);
    void SetOutline(bool active);
    void ChangeInteractionNameStringID(const std::string& stringID) { interactionNameStringID = stringID; }

    std::string interactionNameStringID;
    // A text id with "{value}" where the name goes, for a name that says no deed: a crate's "Open: {value}".
    std::string interactionVerbStringID;
    Sprite interactionIcon;  // empty for the player's default
    std::string sfxIdToPlayOnInteract;
    bool clearInteractionOnInteract = true;  // the prompt goes until the player looks at it anew
    int levelRequirement = 0;                // 0 is none
    int businessRankRequirement = 0;         // 0 is none
    bool needEmptyHandToInteract = false;
    std::string needEmptyHandPopUpStringID = "popup-need-empty-hand";
    bool interactWithLeftMouseClick = false;
    bool canInteractWithHold = false;  // repeats while the control is held
    Event<> OnEnabled;
    Event<> OnDisabled;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Outline> outline;  // the object's own unless set

private:
    void ApplyOutlineColor();

    bool autoSetOutlineColor = true;
};

}  // namespace pundo
