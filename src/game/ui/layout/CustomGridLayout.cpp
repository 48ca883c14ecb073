/*
 * Places items of one fixed cell size in rows, under caps and paddings that may differ by row and
 * column. Arrange first has BuildGrid deal the items out into grid, then has SetCells turn that
 * grid into areas. Both steps read the caps or paddings by index, with a fallback where a list is
 * too short.
 */
#include "game/ui/layout/CustomGridLayout.h"

#include "engine/core/Lists.h"
#include "engine/ui/Rect.h"

namespace pundo {
namespace {

// An override counts only if it is above 0. With overrides {3, 0} and a usual cap of 5, index 0
// gives 3, while index 1 and index 2, which is past the end, give 5.
int Cap(const std::vector<int>& overrides, int index, int usual) {
    return HasIndex(overrides, index) && overrides[index] > 0 ? overrides[index] : usual;
}

}  // namespace

void CustomGridLayout::Describe(Type<CustomGridLayout>& type) {
    using Self = CustomGridLayout;
    type.Base<Layout>();
    type.Field("cellSize", &Self::cellSize);
    type.Field("spacing", &Self::spacing);
    type.Field("defaultMaxColumnPerRow", &Self::defaultMaxColumnPerRow);
    type.Field("defaultMaxRowPerColumn", &Self::defaultMaxRowPerColumn);
    type.Field("maxColumnPerRowOverride", &Self::maxColumnPerRowOverride);
    type.Field("maxRowPerColumnOverride", &Self::maxRowPerColumnOverride);
    type.Field("rowPaddingOverride", &Self::rowPaddingOverride);
    type.Field("columnPaddingOverride", &Self::columnPaddingOverride);
}

int CustomGridLayout::GetMaxColumnForRow(int row) const {
    return Cap(maxColumnPerRowOverride, row, defaultMaxColumnPerRow);
}

int CustomGridLayout::GetMaxRowForColumn(int column) const {
    return Cap(maxRowPerColumnOverride, column, defaultMaxRowPerColumn);
}

Insets CustomGridLayout::GetRowPadding(int row) const {
    return HasIndex(rowPaddingOverride, row) ? rowPaddingOverride[row] : Insets{};
}

Insets CustomGridLayout::GetColumnPadding(int column) const {
    return HasIndex(columnPaddingOverride, column) ? columnPaddingOverride[column] : Insets{};
}

bool CustomGridLayout::IsColumnFull(int column) const {
    const int cap = GetMaxRowForColumn(column);
    // Counts the finished rows that reach this column; the row being filled is not in grid yet.
    // With a cap of 2, column 2 is full once two rows hold three or more items.
    return cap > 0 && std::ranges::count_if(grid, [&](const auto& row) { return Count(row) > column; }) >= cap;
}

void CustomGridLayout::Arrange(const Area& inner, std::span<const Ref<Rect>> items) {
    BuildGrid(items);
    SetCells(inner.At({0, 1}));
}

void CustomGridLayout::BuildGrid(std::span<const Ref<Rect>> items) {
    grid.clear();
    auto next = items.begin();
    while (next != items.end()) {
        std::vector<Ref<Rect>> row;
        // Here a cap of 0 gives the row no columns at all, unlike the cap on rows, where 0 is no
        // limit.
        for (int column = 0; column < GetMaxColumnForRow(Count(grid)) && next != items.end(); ++column) {
            // A full column takes no item, so the same one is offered to the next column.
            if (!IsColumnFull(column)) row.push_back(*next++);
        }
        // Nothing could be placed, so the rest is left out. Without this return the loop would
        // never end, as next no longer moves on.
        if (row.empty()) return;
        grid.push_back(std::move(row));
    }
}

void CustomGridLayout::SetCells(Vec2 topLeft) const {
    float y = topLeft.y;
    for (int row = 0; row < Count(grid); ++row) {
        const Insets rowPadding = GetRowPadding(row);
        float x = topLeft.x + rowPadding.left;
        for (int column = 0; column < Count(grid[row]); ++column) {
            const Insets columnPadding = GetColumnPadding(column);
            // The corner is the lower left one, since y grows upwards. With cells of 100, spacing
            // of 10 and no padding, a grid from (0, 0) has its first cell from (0, -100) to (100,
            // 0), and the second row starts at y = -110.
            const Vec2 corner{x + columnPadding.left, y - rowPadding.top - columnPadding.top - cellSize.y};
            grid[row][column]->PlaceOn({corner, corner + cellSize});
            x += cellSize.x + spacing.x + columnPadding.Total().x;
        }
        y -= cellSize.y + spacing.y + rowPadding.bottom + 2 * rowPadding.top;
    }
}

}  // namespace pundo
