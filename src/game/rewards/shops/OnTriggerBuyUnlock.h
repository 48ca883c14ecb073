#pragma once

#include <vector>

#include "game/items/interaction/TriggerEventBaseClass.h"

namespace pundo {

class Collider;

// Something bought once for good, such as a door or a sign: what stood before goes, what comes after shows. The key
// is kept in the saved list of bought unlocks, which the exclusive store shares.
class OnTriggerBuyUnlock : public TriggerEventBaseClass {
public:
    static void Describe(Type<OnTriggerBuyUnlock>& type);

    void Execute() override;
    std::optional<InteractionPrice> ShownPrice() const override;
    bool IsUnlocked() const;
    void SetActiveObjects(bool unlocked);

    std::string unlockableID;
    MoneyType moneyType = MoneyType::Lp;
    float price = 0;  // in the money of moneyType
    std::vector<Ref<SceneObject>> activeBeforeUnlocked;
    std::vector<Ref<SceneObject>> activeAfterUnlocked;
    Event<> OnUnlocked;

protected:
    void OnCreate() override;

private:
    void ShowSavedState();

    Ref<Collider> coll;
};

}  // namespace pundo
