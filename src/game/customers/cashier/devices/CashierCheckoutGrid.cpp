/*
 * Adds a used flag to each slot of the base grid, so that items on a counter do not overlap. The
 * flags exist once GenerateGrid has run, and a reservation lasts until FreeSlotByIndex is called
 * with the same run.
 */
#include "game/customers/cashier/devices/CashierCheckoutGrid.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"

namespace pundo {

void CashierCheckoutGrid::Describe(Type<CashierCheckoutGrid>& type) {
    type.Base<ProductItemGrid>();
}

void CashierCheckoutGrid::GenerateGrid(int rows, int columns, int heights) {
    // A repeated call must not wipe the flags of slots in use.
    if (IsGenerated()) return;
    ProductItemGrid::GenerateGrid(rows, columns, heights);
    _isSlotUsed.assign(MaxItem(), false);
}

Vec3 CashierCheckoutGrid::GetSequentialPosition(int startIndex, int slotCount) {
    if (!IsGenerated() || !HasIndex(_isSlotUsed, startIndex) || slotCount < 1) return Vec3(0);
    Vec3 sum(0);
    for (int slot = startIndex; slot < startIndex + slotCount; ++slot) {
        if (!HasIndex(_isSlotUsed, slot)) {
            Log::Warning("{} melebihi batas grid", startIndex);
            return Vec3(0);
        }
        if (_isSlotUsed.at(slot)) {
            Log::Warning("index {} sudah terisi", slot);
            return Vec3(0);
        }
        sum += GetGridPos(slot);
    }
    // Marked after the whole run has been checked, so a failure midway reserves nothing. Slots at
    // x 1, 2 and 3 give a middle of 2.
    std::fill_n(_isSlotUsed.begin() + startIndex, slotCount, true);
    return sum / static_cast<float>(slotCount);
}

void CashierCheckoutGrid::FreeSlotByIndex(int index, int slotCount) {
    for (int slot = index; slot < index + slotCount; ++slot) {
        if (HasIndex(_isSlotUsed, slot)) _isSlotUsed.at(slot) = false;
    }
}

}  // namespace pundo
