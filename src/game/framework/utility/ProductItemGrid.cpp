/*
 * Cuts the box between two corner objects into equal cells and stores each cell's centre, so that
 * a slot is later found by its index alone. GenerateGrid fills the list once, GetGridPos reads it,
 * and DestroyGrid must come before a grid of another size.
 */
#include "game/framework/utility/ProductItemGrid.h"

#include "game/framework/utility/GenericAreaBoundaryScript.h"

namespace pundo {

void ProductItemGrid::Describe(Type<ProductItemGrid>& type) {
    type.Field("boundary", &ProductItemGrid::boundary);
    type.Field("rows", &ProductItemGrid::_rows);
    type.Field("columns", &ProductItemGrid::_columns);
    type.Field("height", &ProductItemGrid::_height);
    type.Field("offset", &ProductItemGrid::_offset);
}

void ProductItemGrid::GenerateGrid(int rows, int columns, int heights) {
    if (!boundary || !boundary->HasCorners()) {
        Log::Error("No boundary assigned!");
        return;
    }
    // Set only after the boundary test, so a call that failed for want of corners can be repeated.
    if (generated) return;
    generated = true;
    _rows = rows;
    _columns = columns;
    _height = heights;

    const Vec3 botRight = boundary->areaBoundaryBotRight->LocalPosition();
    Vec3 cell = glm::abs(botRight - boundary->areaBoundaryTopLeft->LocalPosition()) / Vec3(columns, heights, rows);
    // A single layer lies at the height of the bottom right corner, not half way up the box.
    if (heights == 1) cell.y = 0;
    for (int layer = 0; layer < heights; ++layer) {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                // The bottom right corner has the larger x, so columns run towards smaller x while
                // rows and layers run upwards in z and y. With corners (0, 1, 2) and (4, 0, 0), 2
                // rows, 4 columns and 1 layer, a cell is (1, 0, 1) and slot 0 lies at (3.5, 0,
                // 0.5) before the offset. Column changes fastest, so slot 4 starts the second row.
                _slotPositions.push_back(botRight + cell * Vec3(-(column + 0.5f), layer + 0.5f, row + 0.5f) + _offset);
            }
        }
    }
}

void ProductItemGrid::DestroyGrid() {
    generated = false;
    _slotPositions.clear();
}

Vec3 ProductItemGrid::GetGridPos(int index) const {
    // With no slots the bound is -1, and at throws for it as for any negative index.
    return _slotPositions.at(std::min(index, Count(_slotPositions) - 1));
}

void ItemGridConfiguration::Describe(Type<ItemGridConfiguration>& type) {
    type.Field("rowSize", &ItemGridConfiguration::rowSize);
    type.Field("columnSize", &ItemGridConfiguration::columnSize);
    type.Field("heightSize", &ItemGridConfiguration::heightSize);
    type.Field("itemRotation", &ItemGridConfiguration::itemRotation);
    type.Field("itemPosOffset", &ItemGridConfiguration::itemPosOffset);
}

}  // namespace pundo
