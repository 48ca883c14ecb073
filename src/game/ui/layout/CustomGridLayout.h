#pragma once

#include <vector>

#include "engine/ui/layout/Layout.h"

namespace pundo {

// A grid, filled from the top left, in which each row and column may have a cap and a padding of its own.
class CustomGridLayout final : public Layout {
public:
    static void Describe(Type<CustomGridLayout>& type);

    // Children for which the caps leave no room stay where they are.
    void Arrange(const Area& inner, std::span<const Ref<Rect>> items) override;

private:
    int GetMaxColumnForRow(int row) const;
    int GetMaxRowForColumn(int column) const;
    Insets GetRowPadding(int row) const;
    Insets GetColumnPadding(int column) const;
    bool IsColumnFull(int column) const;
    void BuildGrid(std::span<const Ref<Rect>> items);
    void SetCells(Vec2 topLeft) const;

    Vec2 cellSize{100};
    Vec2 spacing{10};
    int defaultMaxColumnPerRow = 0;            // columns in a row that has no override
    int defaultMaxRowPerColumn = 0;            // 0 is no limit
    std::vector<int> maxColumnPerRowOverride;  // by row; 0 keeps the default
    std::vector<int> maxRowPerColumnOverride;  // by column
    std::vector<Insets> rowPaddingOverride;
    std::vector<Insets> columnPaddingOverride;

    std::vector<std::vector<Ref<Rect>>> grid;
};

}  // namespace pundo
