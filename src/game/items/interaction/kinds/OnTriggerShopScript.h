#pragma once

#include "game/items/interaction/TriggerEventBaseClass.h"

namespace pundo {

enum class OneTimePopUpTypeEnum;
class StoreData;

// A shop's counter. The first time it may explain itself before the shop opens.
class OnTriggerShopScript : public TriggerEventBaseClass {
public:
    static void Describe(Type<OnTriggerShopScript>& type);

    void Execute() override;

private:
    void OpenShop();

    Ref<StoreData> storeData;
    std::optional<OneTimePopUpTypeEnum> oneTimePopupTypeEnum;
};

}  // namespace pundo
