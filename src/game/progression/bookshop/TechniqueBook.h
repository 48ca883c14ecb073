#pragma once

#include "game/framework/activation/ObjectsToActivateDeactivate.h"
#include "game/items/interaction/TriggerEventBaseClass.h"
#include "game/progression/bookshop/TokoBukuTeknikManager.h"

namespace pundo {

// A book on sale. It shows the price of its own level, and buys whichever level of its technique is next.
class OnTriggerBuyTokoBukuTeknik : public TriggerEventBaseClass {
public:
    static void Describe(Type<OnTriggerBuyTokoBukuTeknik>& description);

    void Init(TokoBukuTeknikTypeEnum bookType, int level);
    void Execute() override;
    std::optional<InteractionPrice> ShownPrice() const override;

private:
    TokoBukuTeknikTypeEnum type{};
    TokoBukuTeknikLevelContainer teknik;
};

// Shows a book once the level before it is owned, and its owned look once it is bought.
class TokoBukuTeknikObjectActivator : public Component {
public:
    static void Describe(Type<TokoBukuTeknikObjectActivator>& description);

private:
    void OnFirstFrame() override;
    void Initialize();
    // True when the book is owned.
    bool ShowObjects() const;

    TokoBukuTeknikTypeEnum type{};
    int level = 1;  // a technique level
    ObjectsToActivateDeactivate objectsWhenLevelUnlocked;
    ObjectsToActivateDeactivate objectsWhenPreviousLevelUnlocked;
    Ref<OnTriggerBuyTokoBukuTeknik> interactionTrigger;
};

}  // namespace pundo
