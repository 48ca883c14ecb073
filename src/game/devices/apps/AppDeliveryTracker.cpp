/*
 * Lists the delivery orders as arrived or still coming, and shortens the wait in return for a
 * rewarded advert. Opening the app sorts the orders afresh and fills pooled rows from them; while
 * it stays open, only the advert's reward sorts them again. The icon's button works apart from the
 * app, keeping its counters up to date through the delivery system's events and each time it is
 * enabled. Both read the system through Existing and cope with there being none.
 */
#include "game/devices/apps/AppDeliveryTracker.h"

#include "engine/ui/Image.h"
#include "engine/ui/widgets/Slider.h"
#include "game/devices/delivery/DeliverySystem.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/items/definitions/BuildItem.h"
#include "game/rewards/adverts/VelmarindoAdsManager.h"

namespace pundo {
namespace {

constexpr int kDaysForAdvert = 99;

}  // namespace

void ItemArrivedEntry::Describe(Type<ItemArrivedEntry>& type) {
    type.Field("itemIcon", &ItemArrivedEntry::itemIcon).Required();
    type.Field("itemName", &ItemArrivedEntry::itemName).Required();
}

// Uses the icon and the name without a null test, which is why Describe marks both as Required.
// The order must have an item too.
void ItemArrivedEntry::InitializeEntry(const DeliveryOrder& order) {
    itemIcon->SetSprite(order.item->ItemSprite());
    itemName->SetStringIDText(order.item->itemNameID);
}

void ItemOnDeliveryEntry::Describe(Type<ItemOnDeliveryEntry>& type) {
    type.Base<ItemArrivedEntry>();
    type.Field("progressBar", &ItemOnDeliveryEntry::progressBar).Required();
    type.Field("progressText", &ItemOnDeliveryEntry::progressText).Required();
}

// The base call fills in the icon and the name, and the rest shows progress. An order with a
// deliveryTime of 5 and a currentDuration of 2 puts the bar at 2 out of 5 and gives the text 3,
// the days left.
void ItemOnDeliveryEntry::InitializeEntry(const DeliveryOrder& order) {
    ItemArrivedEntry::InitializeEntry(order);
    // The maximum goes in before the value, so the value is set against this order's range and not
    // that of the order a reused row showed before.
    progressBar->SetMax(static_cast<float>(order.deliveryTime));
    progressBar->SetValue(static_cast<float>(order.currentDuration));
    progressText->SetStringIDText("app-delivery-tracker-counter",
                                  {{"{#}", order.deliveryTime - order.currentDuration}});
}

void AppDeliveryTracker::Describe(Type<AppDeliveryTracker>& type) {
    using Self = AppDeliveryTracker;
    type.Base<PcApp>();
    type.Field("noDeliveryInfo", &Self::noDeliveryInfo).Required();
    type.Field("deliveryTracker", &Self::deliveryTracker).Required();
    type.Field("arrivedEntry", &Self::arrivedEntry).Required();
    type.Field("itemArrivedEntryRoot", &Self::itemArrivedEntryRoot).Required();
    type.Field("noItemArrivedInfo", &Self::noItemArrivedInfo).Required();
    type.Field("onDeliveryEntry", &Self::onDeliveryEntry).Required();
    type.Field("itemOnDeliveryEntryRoot", &Self::itemOnDeliveryEntryRoot).Required();
    type.Field("noItemOnDeliveryPanel", &Self::noItemOnDeliveryPanel).Required();
    type.Field("instantButton", &Self::instantButton).Required();
    type.Operation("OnClickAdsInstant", &Self::OnClickAdsInstant);
}

void AppDeliveryTracker::OpenMenu() {
    PcApp::OpenMenu();
    UpdateTrackingStatus();
}

void AppDeliveryTracker::UpdateTrackingStatus() {
    std::vector<DeliveryOrderPtr> arrived;
    std::vector<DeliveryOrderPtr> coming;
    // Without a delivery system both lists stay empty, and the app shows its panel for no
    // deliveries.
    if (const auto deliveries = DeliverySystem::Existing()) {
        for (const DeliveryOrderPtr& order : deliveries->Orders())
            (order->isArrived ? arrived : coming).push_back(order);
    }
    // The outer panels depend on there being any order at all, the inner ones on each list alone.
    // With two arrived and none coming, the tracker shows two rows beside the panel for nothing on
    // delivery, and the advert button is hidden because there is no wait to shorten.
    const bool hasOrders = !arrived.empty() || !coming.empty();
    noDeliveryInfo->SetActive(!hasOrders);
    deliveryTracker->SetActive(hasOrders);
    noItemArrivedInfo->SetActive(arrived.empty());
    noItemOnDeliveryPanel->SetActive(coming.empty());
    instantButton->SetActive(!coming.empty());
    arrivedRows.Show(Count(arrived), arrivedEntry, itemArrivedEntryRoot,
                     [&](int i, ItemArrivedEntry& row) { row.InitializeEntry(*arrived[i]); });
    // These rows are handled as the base entry type. InitializeEntry is virtual, so a prefab that
    // is an ItemOnDeliveryEntry still fills in its progress bar and counter.
    onDeliveryRows.Show(Count(coming), onDeliveryEntry, itemOnDeliveryEntryRoot,
                        [&](int i, ItemArrivedEntry& row) { row.InitializeEntry(*coming[i]); });
}

// The click itself changes no order. DeliverEverything is handed over as a callback, and the
// change happens when the adverts manager calls it.
void AppDeliveryTracker::OnClickAdsInstant() {
    VelmarindoAdsManager::Instance()->ShowRewarded({this, &AppDeliveryTracker::DeliverEverything});
}

void AppDeliveryTracker::DeliverEverything() {
    DeliverySystem::Instance()->DecreaseDeliveryDuration(kDaysForAdvert);
    // The lists are copies sorted by each order's state, so they must be built again once the
    // durations have changed.
    UpdateTrackingStatus();
}

void AppDeliveryTrackerButton::Describe(Type<AppDeliveryTrackerButton>& type) {
    using Self = AppDeliveryTrackerButton;
    type.Field("arriveIndicator", &Self::arriveIndicator).Required();
    type.Field("deliverIndicator", &Self::deliverIndicator).Required();
    type.Field("arriveCounter", &Self::arriveCounter).Required();
    type.Field("deliverCounter", &Self::deliverCounter).Required();
}

// One handler serves all three events, as it reads both counts anew whichever event came. If there
// is no delivery system at this moment nothing is subscribed, and the counters are then refreshed
// only by OnEnable.
void AppDeliveryTrackerButton::OnCreate() {
    const auto deliveries = DeliverySystem::Existing();
    if (!deliveries) return;
    for (auto* event : {&deliveries->onOrderArrived, &deliveries->onOrderPickUp, &deliveries->onOrderDelivery}) {
        event->Add(this, &AppDeliveryTrackerButton::UpdateStatus);
    }
}

void AppDeliveryTrackerButton::UpdateStatus() {
    const auto deliveries = DeliverySystem::Existing();
    if (!deliveries) return;
    deliverIndicator->SetActive(deliveries->ItemOnDelivery() > 0);
    arriveIndicator->SetActive(deliveries->ItemReadyToPickup() > 0);
    deliverCounter->SetText(std::to_string(deliveries->ItemOnDelivery()));
    arriveCounter->SetText(std::to_string(deliveries->ItemReadyToPickup()));
}

}  // namespace pundo
