#pragma once

#include "game/items/inventory/IItemProperties.h"
#include "game/player/tools/base/MultiInteractablePickableWithRaycastBaseClass.h"

namespace pundo {

class BoxItemContentCanvasManager;
class BuildItem;
class ProductItemGrid;

// A carton of one product, whose items stand visibly inside. Its two actions repeat while their button is held. Its
// properties are "FALSE|TRUE|7": whether it is empty, whether it is open, and the count. Without any it starts full.
class BaseStockBox : public MultiInteractablePickableWithAnimRaycastBaseClass, public IItemProperties {
public:
    static void Describe(Type<BaseStockBox>& type);
    static std::string PropertiesFor(int count, bool isOpen);

    int ContentAmount() const { return _contentAmount; }
    void SetContentAmount(int amount);
    int StockMaxCount() const { return row * column * height; }
    bool IsBoxEmpty() const { return _contentAmount == 0; }
    bool IsBoxFull() const { return _contentAmount >= StockMaxCount(); }
    // The last item of a box that is not empty.
    Ref<SceneObject> GetItemToStore() const { return productItemRoot->Child(_contentAmount - 1); }
    // The last item, or none. It first corrects the count by what is inside.
    Ref<SceneObject> GetItemOnDisplay();

    void OpenBox();
    void CloseBox();

    void Interact() override;
    void SecondaryInteract() override;
    void ReleaseInteract() override { EndPress(isInteracting); }
    void ReleaseSecondaryInteract() override { EndPress(_isSecondaryInteracting); }
    void CheckRaycastAndInteract() override;
    void SecondaryCheckRaycastAndInteract() override;

    // Lets an item of a row hop in.
    void PutItemToBox(Ref<SceneObject> obj);
    // Puts a new one in. False when the box refuses.
    bool AddItem(Ref<BuildItem> item);
    virtual void PutItem(Ref<SceneObject> heldItem);
    virtual void TakeItem();
    void IndividualTakeOrPutItem();
    void SetContentLocalScale(Vec3 scale);

    std::string GetItemProperties() const override;
    void SetItemProperties(const std::string& properties) override;

    Ref<BuildItem> content;

protected:
    // The target is of the box's own type.
    virtual void OnPrimaryRaycastInteract(TargetInteractablePickableBaseClass& target) {}
    virtual void OnSecondaryRaycastInteract(TargetInteractablePickableBaseClass& target) {}

private:
    static constexpr float _updateInterval = 0.025f;  // seconds between the repeats of a held press

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override { _hasPressedThisFrame = false; }
    void BeginPress(bool& action);
    void EndPress(bool& action);
    void Fill(int count);
    Vec3 NextCell() const;
    void SpawnItemOnDisplay(Ref<SceneObject> obj);
    void SetActiveIconCanvas();
    void DeactiveIconCanvas();
    void OnLayerRestored();

    Ref<SceneObject> productItemRoot;  // its children are the items, in the order of their cells
    int row = 1;                       // cells
    int column = 1;                    // cells
    int height = 1;                    // layers of items
    Vec3 itemRotation{0};              // degrees
    Ref<ProductItemGrid> grid;
    Ref<BoxItemContentCanvasManager> iconManager;

    int _contentAmount = 0;  // pieces
    float _timer = 0;        // seconds until the next repeat
    bool _hasPressedThisFrame = false;
    bool releasedEarly = false;
    bool _isBoxOpen = false;
    bool _isLoadedBox = false;  // it has been given its content, be that nothing
};

// Fills the rows of a fridge and the drinks staff's tray, and takes drinks back from a row.
class DrinkStockBox : public BaseStockBox {
public:
    static void Describe(Type<DrinkStockBox>& type);

private:
    void OnPrimaryRaycastInteract(TargetInteractablePickableBaseClass& target) override;
    void OnSecondaryRaycastInteract(TargetInteractablePickableBaseClass& target) override;
};

// Lets an interaction take single items out of a box, or put them back.
class StockBoxTakePutIndividualItem : public Component {
public:
    static void Describe(Type<StockBoxTakePutIndividualItem>& type);

    void IndividualTakeOrPutItem();

private:
    void OnFirstFrame() override;

    Ref<BaseStockBox> stockBox;  // the nearest above unless set
};

}  // namespace pundo
