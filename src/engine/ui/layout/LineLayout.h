#pragma once

#include "engine/ui/layout/Layout.h"

namespace pundo {

// Sets children one after another. Along the line a child has its own size, else that of its content, else a share
// of what is left; across it, its own size or all the room. Children sized by content give way when room is short.
class LineLayout : public Layout {
public:
    static void Describe(Type<LineLayout>& type);

    void SetGap(float newGap) { SetMeasure(gap, newGap); }

    std::optional<float> PreferredWidth() override;
    std::optional<float> PreferredHeight(float width) override;
    void Arrange(const Area& inner, std::span<const Ref<Rect>> items) override;

protected:
    LineLayout(int axis, Anchor align) : axis(axis), align(align) {}

private:
    std::vector<float> ShareLine(std::span<const Ref<Rect>> items, float room, std::span<const float> widths) const;
    std::vector<float> Lengths(std::span<const Ref<Rect>> items, int along, float room,
                               std::span<const float> widths) const;
    float Preferred(std::span<const Ref<Rect>> items, int along, std::span<const float> widths) const;

    const int axis;  // 0 is x
    float gap = 0;
    Anchor align;
};

// Sets its children from left to right.
class Row final : public LineLayout {
public:
    static void Describe(Type<Row>& type);
    Row() : LineLayout(0, Anchor::Left) {}
};

// Sets its children from top to bottom.
class Column final : public LineLayout {
public:
    static void Describe(Type<Column>& type);
    Column() : LineLayout(1, Anchor::Top) {}
};

}  // namespace pundo
