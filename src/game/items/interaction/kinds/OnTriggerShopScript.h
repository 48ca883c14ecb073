#pragma once

#include "game/items/interaction/TriggerEventBaseClass.h"

namespace pundo {

enum class OneTimePopUpTypeEnum;

// A shop's counter. The first time it may explain itself before the shop opens.
class OnTriggerShopScript : public TriggerEventBaseClass {
public:
    static void Describe(Type<OnTriggerShopScript>& type);

    void Execute() override;

private:
    void OpenShop();

    // TODO(shops): Ref<StoreData> storeData with its field, passed to OpenShopScreen
    std::optional<OneTimePopUpTypeEnum> oneTimePopupTypeEnum;
};

}  // namespace pundo
