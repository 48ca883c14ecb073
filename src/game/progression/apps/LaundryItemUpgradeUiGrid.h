#pragma once

#include "engine/scene/Component.h"
#include "game/progression/BusinessFeatureIDEnum.h"
#include "game/progression/apps/UnlockReqGrid.h"
#include "game/staff/BasicUpgradeUIGrid.h"

namespace pundo {

struct BusinessFeatureUpgradeTier;
class Button;
class Image;
class LaundryItemUpgradeUiScreen;

// One feature in the upgrade app: its tier beside the next one.
class LaundryItemUpgradeUiGrid : public Component {
public:
    static void Describe(Type<LaundryItemUpgradeUiGrid>& type);

    void RefreshUI(Ref<LaundryItemUpgradeUiScreen> screen);

private:
    void ShowOffer(const BusinessFeatureUpgradeTier& next, Ref<LaundryItemUpgradeUiScreen> screen);

    BusinessFeatureIDEnum featureID{};
    Ref<LanguageText> featureName;
    Ref<LanguageText> featureDesc;
    std::vector<Ref<Image>> featureImg;
    Ref<Button> upgradeBtn;
    Ref<LanguageText> upgradeBtnText;
    Ref<SceneObject> maxUpgradeIndicator;
    Ref<SceneObject> upgradeBtnLockedPanel;
    Ref<LanguageText> upgradeBtnReqDescText;
    BasicUpgradeUIGrid basicUpgradeGridLeft;
    Ref<SceneObject> basicUpgradeArrow;
    BasicUpgradeUIGrid basicUpgradeGridRight;
    Ref<SceneObject> lockedPanel;
    std::vector<UnlockReqGrid> unlockReq;  // the rank, then the rooms and cells
};

// A small display of one feature's tier, filled when its event calls for it.
class HoverableLaundryFeatureStat : public Component {
public:
    static void Describe(Type<HoverableLaundryFeatureStat>& type);

    void SetDisplay();

private:
    BusinessFeatureIDEnum featureID{};
    BasicUpgradeUIGrid featureStat;
};

}  // namespace pundo
