/*
 * Keeps the stock of one ingredient at a station and shows it on the tray, jar or pot in the
 * world. AddStock and TakeStock change the number and then call UpdateVisual, which sets the
 * models and the label to match. Code that writes currentStock or maxStock directly must call
 * UpdateVisual itself.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "game/kitchen/assembling/AssemblingIngredientObject.h"
#include "game/progression/UnlockRequirement.h"

namespace pundo {

// A station's stock of one ingredient.
template <class T>
struct AssemblingIngredient {
    // maxStock is not described here, so it has to be set from code.
    static void Describe(Type<AssemblingIngredient>& type) {
        using Self = AssemblingIngredient;
        type.Field("ingredient", &Self::ingredient);
        type.Field("interaction", &Self::interaction);
        type.Field("alwaysAvailable", &Self::alwaysAvailable);
        type.Field("baypassDisableInteraction", &Self::baypassDisableInteraction);
        type.Field("unlockRequirements", &Self::unlockRequirements);
        type.Field("hasPercetageVisual", &Self::hasPercetageVisual);
        type.Field("currentStock", &Self::currentStock);
    }

    // With no requirements this is true, so such an ingredient is unlocked from the start.
    bool IsUnlock() const { return std::ranges::all_of(unlockRequirements, &UnlockRequirement::IsSatisfied); }
    bool IsOutOfStock() const { return !alwaysAvailable && currentStock <= 0; }
    bool IsStockFull() const { return currentStock >= maxStock; }

    // The stock may go beyond its limit.
    void AddStock(int stock) {
        // Negative amounts are ignored, and an ingredient that is always available keeps no count.
        if (stock < 0 || alwaysAvailable) return;
        currentStock += stock;
        UpdateVisual();
    }

    void TakeStock(int amount) {
        if (alwaysAvailable) return;
        // Taking 5 from a stock of 2 leaves 0, never a negative number.
        currentStock = std::max(currentStock - amount, 0);
        UpdateVisual();
    }

    void UpdateVisual() const {
        if (!interaction) return;
        // With a half-full model, full means more than half the limit. At a limit of 10, a stock
        // of 6 gives 12 > 10 and shows full, 5 shows half full, and 0 shows neither. Without that
        // model, any stock shows full, and so does an ingredient that is always available.
        const bool full = hasPercetageVisual ? currentStock * 2 > maxStock : !IsOutOfStock();
        if (interaction->fullVisual) interaction->fullVisual->SetActive(full);
        if (hasPercetageVisual && interaction->halfFullVisual) {
            interaction->halfFullVisual->SetActive(!full && currentStock > 0);
        }
        if (interaction->iconCanvas) interaction->iconCanvas->UpdateCounter(currentStock, maxStock);
    }

    Ref<T> ingredient;
    bool alwaysAvailable = false;
    bool baypassDisableInteraction = false;  // stays clickable when all are disabled
    Ref<AssemblingIngredientObject<T>> interaction;
    std::vector<UnlockRequirement> unlockRequirements;
    bool hasPercetageVisual = false;  // it also has a half-full model
    int maxStock = 0;                 // portions
    int currentStock = 0;             // portions
};

}  // namespace pundo
