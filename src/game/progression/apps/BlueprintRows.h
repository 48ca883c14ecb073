#pragma once

#include "engine/scene/Component.h"
#include "game/progression/BusinessFeatureIDEnum.h"
#include "game/progression/apps/UnlockReqGrid.h"
#include "game/progression/upgrades/BusinessRoomIDEnum.h"

namespace pundo {

class Button;
class Image;
struct ItemPrice;
class LaundryUpgradeBlueprintUiScript;

// The base of a row in the blueprint app.
class BlueprintUIGrid : public Component {
public:
    using Screen = Ref<LaundryUpgradeBlueprintUiScript>;

    static void Describe(Type<BlueprintUIGrid>& type);

    virtual void RefreshUI(Screen screen) = 0;
    void SetSelected(bool selected);

protected:
    void ShowBought();
    // Without an action the button only shows the price.
    void ShowOffer(const ItemPrice& price, Callback<> buy);
    void ShowUnlockable(const BusinessUnlockable& unlockable, Callback<> buy, Callback<> select);

    Ref<LanguageText> nameText;
    Ref<LanguageText> descText;

private:
    void ShowRequirements(const BusinessUnlockable& unlockable);

    Ref<Button> selectButton;
    Ref<SceneObject> selectedIndicator;
    std::vector<Ref<SceneObject>> objectsToActivateWhenSelected;
    std::vector<Ref<SceneObject>> objectsToDeactivateWhenBought;
    Ref<Button> buyButton;
    Ref<LanguageText> buyButtonText;
    Ref<SceneObject> unlockedIndicator;
    Ref<SceneObject> lockedPanel;
    Ref<SceneObject> comingSoonText;
    std::vector<UnlockReqGrid> unlockReq;  // the rank, then the rooms and cells
};

// The row of a room.
class BlueprintUIRoomGrid : public BlueprintUIGrid {
public:
    static void Describe(Type<BlueprintUIRoomGrid>& type);
    void RefreshUI(Screen screen) override;

private:
    BusinessRoomIDEnum roomID{};
};

// The row of a feature.
class BlueprintUIFeatureGrid : public BlueprintUIGrid {
public:
    static void Describe(Type<BlueprintUIFeatureGrid>& type);
    void RefreshUI(Screen screen) override;

private:
    BusinessFeatureIDEnum featureID{};
    std::vector<Ref<Image>> featureImg;
};

// The row of a floor's next cell.
class RoomGridUiGrid : public BlueprintUIGrid {
public:
    static void Describe(Type<RoomGridUiGrid>& type);
    static std::string NameID(RoomGridFloor floor);
    void RefreshUI(Screen screen) override;

private:
    RoomGridFloor floor{};
};

}  // namespace pundo
