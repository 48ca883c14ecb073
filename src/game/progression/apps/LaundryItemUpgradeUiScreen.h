#pragma once

#include "game/progression/BusinessFeatureIDEnum.h"
#include "game/progression/apps/PurchaseApp.h"

namespace pundo {

class LaundryItemUpgradeUiGrid;

// The app in which the tiers of the unlocked features are bought.
class LaundryItemUpgradeUiScreen : public PurchaseApp {
public:
    static void Describe(Type<LaundryItemUpgradeUiScreen>& type);

    void OpenMenu() override;
    void Init();
    void ClickUpgradeFeature(BusinessFeatureIDEnum featureID);
    void OnClickBuy();

private:
    std::vector<Ref<LaundryItemUpgradeUiGrid>> grids;
    std::optional<BusinessFeatureIDEnum> currentFeature;
};

}  // namespace pundo
