/*
 * Opens the configured shop after the base interaction, either directly or by way of a one-time
 * pop-up when one is set.
 */
#include "game/items/interaction/kinds/OnTriggerShopScript.h"

#include "engine/data/Type.h"
#include "game/rewards/shops/GenericShopLootboxScript.h"
#include "game/rewards/shops/StoreData.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/tips/OneTimePopUpManagers.h"

namespace pundo {

void OnTriggerShopScript::Describe(Type<OnTriggerShopScript>& type) {
    type.Base<TriggerEventBaseClass>();
    type.Field("storeData", &OnTriggerShopScript::storeData).Required();
    type.Field("oneTimePopupTypeEnum", &OnTriggerShopScript::oneTimePopupTypeEnum);
}

void OnTriggerShopScript::Execute() {
    TriggerEventBaseClass::Execute();
    if (!oneTimePopupTypeEnum) return OpenShop();
    const Callback<> openShop{this, &OnTriggerShopScript::OpenShop};
    // The same callback is passed for both arguments, so whichever of the two TryShowPopUp calls,
    // the shop opens.
    OneTimePopUpManagers::Instance()->TryShowPopUp(*oneTimePopupTypeEnum, openShop, openShop);
}

void OnTriggerShopScript::OpenShop() {
    GenericShopLootboxScript::Open(storeData);
}

}  // namespace pundo
