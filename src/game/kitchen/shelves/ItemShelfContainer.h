#pragma once

#include <vector>
#include "engine/core/Event.h"
#include "game/kitchen/shelves/ProductItemTag.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

class BaseStockBox;
class BuildItem;
class ProductItemGrid;

// How a row lays out some kinds of product.
struct ShelfGridConfiguration {
    static void Describe(Type<ShelfGridConfiguration>& type);

    ProductTags itemType;   // none stands for all
    int rowSize = 2;        // cells
    int colSize = 10;       // cells
    int heightSize = 1;     // layers of items
    Vec3 itemRotation{0};   // degrees
    Vec3 itemPosOffset{0};  // from a cell to where a hop into it ends
};

// One row of a shelf or a fridge. It holds items of one product, which fill its cells from the first and leave from
// the last.
class ItemShelfContainer : public Component {
public:
    static void Describe(Type<ItemShelfContainer>& type);

    int currentItemAmount() const { return _currentItemAmount; }
    int MaxItemDisplay() const;
    bool ItemMaxed() const { return _currentItemAmount >= MaxItemDisplay(); }
    // Whether it names that product, even with none left.
    bool Names(const BuildItem& item) const;
    // The last item, or none. It first corrects the count by what is on show.
    Ref<SceneObject> GetItemOnDisplay();

    // Moves an item of the held box onto the row.
    void AddItem(Ref<BuildItem> item, Ref<SceneObject> itemObj, Ref<BaseStockBox> box);
    // Puts a new one there. False when the row refuses.
    bool AddItem(Ref<BuildItem> item);
    virtual void PutItem(Ref<SceneObject> heldItem);
    virtual void TakeIndividualItem();
    void IndividualTakeOrPutItem();
    void TakeItemToBox();
    // Uses up that many, or none when there are fewer.
    bool TakeItem(int count = 1);
    // Hands the last item over as it is, still without physics.
    Ref<SceneObject> TakeItemFromShelf();
    bool ClearRowAndTakeBox();
    void LoadRowContent(Ref<BuildItem> product, int amount);
    void SetContainerContent(Ref<BuildItem> item) { content = item; }

    void StaffStartPuttingStock();
    void StaffPutStock(Ref<BuildItem> item, Ref<SceneObject> obj);
    void StaffDonePutStock();
    bool IsShelfMaxedForStaff(Ref<SceneObject> obj);
    bool isProductCountSufficient(int requireAmount) const { return _currentItemAmount >= requireAmount; }

    void DisableRowInteraction(bool disable);
    void SetUsedByStaff(bool isUsed);
    void EnableStocking(bool enable) { _isStockingEnable = enable; }
    bool IsStockingEnable() const { return _isStockingEnable; }

    Ref<BuildItem> content;  // stays after the last item has gone
    ProductTags allowedItem;
    Ref<SceneObject> restockInteractions;
    Event<int> onItemCountChange;
    Event<Ref<BuildItem>> onSetContent;
    Event<> onRemoveContent;
    bool IsStocking = false;
    bool IsUsedByStaff = false;

private:
    static constexpr float FAIL_SFX_COOLDOWN = 1;  // seconds

    void OnCreate() override;
    void OnDestroy() override;
    ShelfGridConfiguration LayoutFor(const SceneObject& obj) const;
    void GenerateGrid(const SceneObject& obj);
    // Tells the player why not.
    bool Admit(Ref<BuildItem> item, const SceneObject& sample);
    bool SwitchProduct(Ref<BuildItem> item);
    void ChangeCount(int change);
    void PlaceOnNextCell(Ref<SceneObject> obj);
    void HopOntoLastCell(Ref<SceneObject> obj);
    void RemoveLastItems(int count);
    void ShowMessage(const std::string& textID);
    void PlayPlaceSound() const;

    ShelfGridConfiguration defaultGrid;
    std::vector<ShelfGridConfiguration> gridSizeConfigs;
    Ref<ProductItemGrid> grid;
    Ref<SceneObject> productItemRoot;  // its children are the items, in the order of their cells
    Ref<Collider> takeItemInteractTrigger;
    Vec3 _worldPopupOffset{0, 0, 0.35f};

    Ref<Collider> coll;
    ShelfGridConfiguration _shelfGridConfig;  // that of the present grid
    int _currentItemAmount = 0;               // pieces
    bool _isStockingEnable = true;
    SoundRest _sfxOnCooldown{FAIL_SFX_COOLDOWN};  // a held button asks forty times a second
};

}  // namespace pundo
