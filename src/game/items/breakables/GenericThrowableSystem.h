#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace pundo {

// How many of an item a target wants, and has had.
struct GenericThrowableRequiredItem {
    static void Describe(Type<GenericThrowableRequiredItem>& type);

    std::string requiredItem;
    int requiredAmount = 1;  // pieces
    int thrownAmount = 0;    // pieces
};

// A volume that wants certain items thrown into it, and remembers what it has had.
class GenericThrowableSystem : public Component {
public:
    static void Describe(Type<GenericThrowableSystem>& type);

    Event<> OnThrownComplete;  // also for every wanted item after the last one needed
    Event<> OnLoadedThrownComplete;

private:
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void Init();
    void CheckRequiredItems(bool isCallOnLoad);
    void SaveCounts() const;

    std::string throwableID;
    std::vector<GenericThrowableRequiredItem> requiredItems;
    std::string popupNotRequiredItem;  // the notice for other items, if any
};

}  // namespace pundo
