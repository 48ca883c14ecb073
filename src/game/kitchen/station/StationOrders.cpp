/*
 * Decides whether a dish can be made and lets a cook make a series of them. AutoAssemble takes one
 * bowl from the pile, and CookOrder fills and serves it for each ticket in turn, since
 * ServeWorkingBowl empties it every time.
 */
#include "game/kitchen/station/PundoAssemblingSystem.h"

#include "game/kitchen/bowl/MangkukPundo.h"
#include "game/kitchen/recipes/CraftingSystem.h"
#include "game/staff/StaffWork.h"

namespace pundo {

bool PundoAssemblingSystem::CanOrderBeMade(Ref<BuildItem> order) const {
    return MaxPundoBowlIngredientSlot() >= CraftingSystem::Instance()->GetRecipeIngredientCount(order);
}

bool PundoAssemblingSystem::CanAssembleOrder(Ref<BuildItem> order) const {
    const Ref<CraftingRecipe> recipe = CraftingSystem::Instance()->FindRecipe(order);
    return recipe && std::ranges::all_of(recipe->ingredient, [this](const RecipeIngredient& entry) {
               return IsIngredientStockAvailable(entry.Item, entry.Amount);
           });
}

bool PundoAssemblingSystem::AutoAssemble(std::vector<OrderTicketPtr> orders) {
    if (!_mangkukOnPile) return false;

    StaffTakeMangkuk();
    // Stops at the first ticket that fails; an empty list counts as served.
    const bool servedAll = std::ranges::all_of(orders, [this](const auto& ticket) { return CookOrder(ticket); });
    if (servedAll) StaffWork::AskRestocker();
    ResetMangkukInteraction(false);
    return servedAll;
}

bool PundoAssemblingSystem::CookOrder(const OrderTicketPtr& ticket) {
    const Ref<CraftingRecipe> recipe = CraftingSystem::Instance()->FindRecipe(ticket->order);
    if (!recipe) return false;

    // A short stock still fills the bowl, but only what was really taken may go back if the bowl is not served.
    BowlContent missing;
    for (const auto& [item, amount] : recipe->ingredient) {
        // Measured before the stock is taken. If a recipe needs 3 and the tray holds 1, missing is
        // 2: an unserved bowl returns 3, and taking 2 off again leaves the original 1.
        missing[item] = std::max(amount - GetCurrentIngredientStock(item), 0);
        _pundoBowl->AddIngredient(item, amount);
        TakeIngredientStock(item, amount);
    }
    if (ServeWorkingBowl(ticket, true)) return true;

    for (const auto& [item, amount] : missing) TakeIngredientStock(item, amount);
    return false;
}

}  // namespace pundo
