#pragma once

#include "game/framework/utility/ProductItemGrid.h"

namespace pundo {

// A grid of slots on a counter, of which callers reserve runs for the items that they put down.
class CashierCheckoutGrid : public ProductItemGrid {
public:
    static void Describe(Type<CashierCheckoutGrid>& type);

    void GenerateGrid(int rows, int columns, int heights) override;
    // Reserves the run and gives its middle; or zero, with nothing reserved, when it does not fit or is not free.
    Vec3 GetSequentialPosition(int startIndex, int slotCount);
    void FreeSlotByIndex(int index, int slotCount);

private:
    std::vector<bool> _isSlotUsed;
};

}  // namespace pundo
