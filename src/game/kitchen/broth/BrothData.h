#pragma once

#include "engine/scene/Component.h"
#include "game/items/inventory/IItemProperties.h"

namespace pundo {

class KuahRecipe;

// Makes an item a broth, good for some business days. Its properties are "3|broth-chicken", or the days alone.
class BrothData : public Component, public IItemProperties {
public:
    static void Describe(Type<BrothData>& type);

    int ContentAmount() const { return dayUsage; }
    void SetContentAmount(int days);
    std::string GetItemProperties() const override;
    void SetItemProperties(const std::string& properties) override;

    Ref<KuahRecipe> recipeData;
    int dayUsage = 0;  // days
};

}  // namespace pundo
