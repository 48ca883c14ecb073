#pragma once

#include "engine/ui/layout/Layout.h"

namespace pundo {

// Sets its children in equal cells, row by row.
class Grid final : public Layout {
public:
    static void Describe(Type<Grid>& type);

    Vec2 Gap() const { return gap; }
    void SetColumns(int count) { SetMeasure(columns, count); }
    void SetCellSize(Vec2 size) { SetMeasure(cell, size); }

    std::optional<float> PreferredWidth() override;
    std::optional<float> PreferredHeight(float width) override;
    void Arrange(const Area& inner, std::span<const Ref<Rect>> items) override;

private:
    // The columns and rows that `count` cells take in that width.
    glm::ivec2 Shape(int count, float width) const;

    Vec2 cell{0};     // a side of 0 shares the room
    int columns = 0;  // 0 is as many as fit
    Vec2 gap{0};
    Anchor align = Anchor::Top;
};

}  // namespace pundo
