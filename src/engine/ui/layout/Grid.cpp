/*
 * Measures and places equal cells. The height and the placing both take their columns and rows
 * from Shape, so for the same width the measured height fits the rows that are placed.
 */
#include "engine/ui/layout/Grid.h"

#include "engine/ui/Rect.h"

namespace pundo {

void Grid::Describe(Type<Grid>& type) {
    type.Base<Layout>();
    type.Field("cell", &Grid::cell);
    type.Field("columns", &Grid::columns);
    type.Field("gap", &Grid::gap);
    type.Field("align", &Grid::align);
}

std::optional<float> Grid::PreferredWidth() {
    if (cell.x <= 0 || columns <= 0) return std::nullopt;
    return static_cast<float>(columns) * (cell.x + gap.x) - gap.x + padding.Total().x;
}

std::optional<float> Grid::PreferredHeight(float width) {
    if (cell.y <= 0) return std::nullopt;
    const int rows = Shape(static_cast<int>(Items().size()), width - padding.Total().x).y;
    // With no rows the sum would be minus one gap.
    return std::max(static_cast<float>(rows) * (cell.y + gap.y) - gap.y, 0.f) + padding.Total().y;
}

void Grid::Arrange(const Area& inner, std::span<const Ref<Rect>> items) {
    if (items.empty()) return;
    const glm::ivec2 shape = Shape(static_cast<int>(items.size()), inner.Size().x);
    // Three columns in a width of 320 with gaps of 10 get 330 / 3 - 10 = 100 each.
    const Vec2 shared = (inner.Size() + gap) / Vec2(shape) - gap;
    const Vec2 size(cell.x > 0 ? cell.x : shared.x, cell.y > 0 ? cell.y : shared.y);
    const Vec2 total = Vec2(shape) * (size + gap) - gap;
    // y points up, so the first cell's corner lies in the top row.
    const Vec2 first = inner.min + (inner.Size() - total) * AnchorFraction(align) + Vec2(0, total.y - size.y);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const Vec2 corner = first + Vec2(i % shape.x, -(i / shape.x)) * (size + gap);
        items[i]->PlaceOn({corner, corner + size});
    }
}

glm::ivec2 Grid::Shape(int count, float width) const {
    // The last cell needs no gap, and 0.01 makes up for rounding.
    const int fitting = cell.x > 0 ? FloorToInt((width + gap.x + 0.01f) / (cell.x + gap.x)) : count;
    const int across = std::max(columns > 0 ? columns : fitting, 1);
    return {across, (count + across - 1) / across};
}

}  // namespace pundo
