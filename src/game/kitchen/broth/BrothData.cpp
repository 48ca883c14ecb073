/*
 * Holds the recipe and days of a broth item, and turns them into a text and back. Days read from a
 * text go through SetContentAmount, so the count shown for the held item follows.
 */
#include "game/kitchen/broth/BrothData.h"

#include "engine/core/Format.h"
#include "engine/data/Type.h"
#include "game/kitchen/broth/KuahRecipe.h"
#include "game/player/hands/PickupPlaceScript.h"

namespace pundo {

void BrothData::Describe(Type<BrothData>& type) {
    type.Field("recipeData", &BrothData::recipeData).Required();
    type.Field("dayUsage", &BrothData::dayUsage);
}

void BrothData::SetContentAmount(int days) {
    dayUsage = days;
    PickupPlaceScript::ShowCountOfHeld(days, *this);
}

std::string BrothData::GetItemProperties() const {
    return fmt::format("{}|{}", dayUsage, recipeData->recipeID);
}

void BrothData::SetItemProperties(const std::string& properties) {
    if (properties.empty()) return;
    const std::vector<std::string> fields = Split(properties, "|");
    // Days alone, or an id that no recipe answers to, leave the recipe as it was.
    if (const auto recipe = fields.size() > 1 ? KuahRecipe::OfItem(fields[1]) : nullptr) recipeData = recipe;
    SetContentAmount(ParseInt(fields[0]).value_or(0));
}

}  // namespace pundo
