#pragma once

#include "game/devices/pc/PcApp.h"
#include "game/framework/pools/PooledComponent.h"

namespace pundo {

class Image;
class LanguageText;
class Slider;
class Text;
struct DeliveryOrder;

// Goods that have arrived, in the tracker's list.
class ItemArrivedEntry : public Component {
public:
    static void Describe(Type<ItemArrivedEntry>& type);

    virtual void InitializeEntry(const DeliveryOrder& order);

private:
    Ref<Image> itemIcon;
    Ref<LanguageText> itemName;
};

// Goods on their way, with the days that are left.
class ItemOnDeliveryEntry : public ItemArrivedEntry {
public:
    static void Describe(Type<ItemOnDeliveryEntry>& type);

    void InitializeEntry(const DeliveryOrder& order) override;

private:
    Ref<Slider> progressBar;
    Ref<LanguageText> progressText;
};

// The app that lists the deliveries, and brings them all in for an advert.
class AppDeliveryTracker : public PcApp {
public:
    static void Describe(Type<AppDeliveryTracker>& type);

    void OpenMenu() override;
    void OnClickAdsInstant();

private:
    void UpdateTrackingStatus();
    void DeliverEverything();

    Ref<SceneObject> noDeliveryInfo;
    Ref<SceneObject> deliveryTracker;
    Ref<ItemArrivedEntry> arrivedEntry;
    Ref<SceneObject> itemArrivedEntryRoot;
    Ref<SceneObject> noItemArrivedInfo;
    Ref<ItemArrivedEntry> onDeliveryEntry;
    Ref<SceneObject> itemOnDeliveryEntryRoot;
    Ref<SceneObject> noItemOnDeliveryPanel;
    Ref<SceneObject> instantButton;
    PooledComponent<ItemArrivedEntry> arrivedRows;
    PooledComponent<ItemArrivedEntry> onDeliveryRows;
};

// The two counters on the tracker's icon.
class AppDeliveryTrackerButton : public Component {
public:
    static void Describe(Type<AppDeliveryTrackerButton>& type);

private:
    void OnCreate() override;
    void OnEnable() override { UpdateStatus(); }
    void UpdateStatus();

    Ref<SceneObject> arriveIndicator;
    Ref<SceneObject> deliverIndicator;
    Ref<Text> arriveCounter;
    Ref<Text> deliverCounter;
};

}  // namespace pundo
