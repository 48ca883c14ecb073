#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace pundo {

class BuildItem;
class Image;
class IUIScreen;
class LanguageText;
class StoreScreen;

enum class PurchaseStep { Added, SummaryShown, CheckedOut, Purchased };

// What one store does beyond what they all do. It stands on the object of its StoreScreen.
class StoreBehaviour : public Component {
public:
    virtual void OnOpened() {}
    virtual void OnTabSelected(int tab, bool changed) {}
    virtual void OnStep(PurchaseStep step) {}

protected:
    StoreScreen& Screen() const;
};

// Leads the player through buying the first chair and the first table.
class UIAppDIY : public StoreBehaviour {
public:
    static void Describe(Type<UIAppDIY>& type);

    void OnOpened() override;
    void OnTabSelected(int tab, bool changed) override;
    void OnStep(PurchaseStep step) override;
};

// Leads the player through buying the first stock, and later to the drinks and the crackers.
class UIAppSayurCrate : public StoreBehaviour {
public:
    static void Describe(Type<UIAppSayurCrate>& type);

    void OnOpened() override;
    void OnTabSelected(int tab, bool changed) override;
    void OnStep(PurchaseStep step) override;
};

// Opens the window of upgrades that lies on the hobbies store's second page.
class UIAppHobbies : public StoreBehaviour {
public:
    static void Describe(Type<UIAppHobbies>& type);

    void OnOpened() override;

private:
    Ref<IUIScreen> upgradeUiScreen;
};

// On the washers' page the menu filters by what they wash; on the other pages it sorts.
class UIAmazin : public StoreBehaviour {
public:
    static void Describe(Type<UIAmazin>& type);

    void OnTabSelected(int tab, bool changed) override;
    // 0 shows all, and 1 to 4 the washers for cloth, suits, sheets or costumes.
    void SetFilter(int target);

private:
    void ApplyFilter(int target);

    std::vector<std::string> filterStringIDs;  // by target
    std::string sortItemFilterID;
    Ref<LanguageText> currentFilterText;
    Ref<SceneObject> filterOptions;
    Ref<SceneObject> sortOptions;
    int _currentFilter = 0;  // index of the sort option in use
};

// A shelf on the minimart's second page.
class UIMinimartUpgradeEntry : public Component {
public:
    static void Describe(Type<UIMinimartUpgradeEntry>& type);

    Ref<BuildItem> shelf;

private:
    void OnEnable() override;

    Ref<Image> itemIcon;
    Ref<LanguageText> itemName;
    Ref<LanguageText> unlockButtonText;
};

// Marks the supplies by type, and sells shelves one at a time without the cart.
class UIMinimart : public StoreBehaviour {
public:
    static void Describe(Type<UIMinimart>& type);

    void OnOpened() override;
    void OnTabSelected(int tab, bool changed) override;
    void UnlockShelfConfirm(Ref<UIMinimartUpgradeEntry> selectedEntry);

private:
    void UnlockShelf(Ref<BuildItem> shelf);

    std::vector<Sprite> typeIcons;  // by MinimartProductType
    std::string itemCountStringID;
    Ref<SceneObject> cartButton;
};

}  // namespace pundo
