#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace pundo {

// The red mark on a good that the player has not looked at yet. Once its tab is opened the good is seen for good.
class NewItemNotifier : public Component {
public:
    static void Describe(Type<NewItemNotifier>& type);

    void CheckForIndicatorState();
    void SetToDefaultItem();
    void SetActiveRedNotif(bool on);
    bool IsNewItem() const { return isNewItem; }
    void SetNewItem(bool on) { isNewItem = on; }

    std::string notifyID;
    Event<Ref<NewItemNotifier>> OnSetAsNewItem;
    Event<Ref<NewItemNotifier>> OnSetToDefault;

private:
    void OnEnable() override;

    Ref<SceneObject> parentObject;  // the good's; the mark only checks while it is on
    Ref<SceneObject> redNotif;
    bool showRedNotif = true;
    bool isNewItem = false;
};

// A tab of the exclusive store and the new goods on it.
struct ExclusiveStoreTab {
    static void Describe(Type<ExclusiveStoreTab>& type);

    void InitializeTab(Ref<Component> owner);
    void CheckAllIndicatorState();
    void CheckForNewItems();
    void AddNewItemCounter(Ref<NewItemNotifier> notifier);
    void RemoveNewItemCounter(Ref<NewItemNotifier> notifier);
    // Opening the tab: its goods are seen, when it says so.
    void DeactivateIndicator();
    int ActiveItemCount() const { return static_cast<int>(_activeIndicator.size()); }

    int tabIndex = 0;  // index of the store's tab
    Ref<SceneObject> tabIndicator;
    std::vector<Ref<NewItemNotifier>> itemsIndicator;
    bool autoSetItemToDefault = true;
    bool HasNewItem = false;
    std::vector<Ref<NewItemNotifier>> _activeIndicator;
};

// The tabs of the exclusive store, and the mark on the button that opens it.
class ExclusiveStoreProductList : public Component {
public:
    static void Describe(Type<ExclusiveStoreProductList>& type);

    void InitialCheckAllProductTab();
    void CheckForNewItemInStore();
    void UpdateIndicatorState();
    ExclusiveStoreTab* GetTab(int index);
    bool IsNewIndicatorActive() const;

private:
    void OnCreate() override;

    Ref<SceneObject> shopIndicatorButton;
    std::vector<ExclusiveStoreTab> exclusiveStoreTab;
};

}  // namespace pundo
