/*
 * Serves rows and columns with one set of steps, told apart by `axis`. Widths are found before
 * heights, since an item's height can depend on its width. Measuring adds up lengths along the
 * line and takes the longest across it; placing gets both lengths of each item from Lengths, which
 * leaves the line's own direction to ShareLine.
 */
#include "engine/ui/layout/LineLayout.h"

#include "engine/ui/Rect.h"

namespace pundo {
namespace {

// The length that an item asks for, without its margins; none when it has neither size nor content.
std::optional<float> Wanted(Rect& item, int axis, float width) {
    // An own size is taken as it is; the content's size is put within the limits.
    if (const std::optional<float> own = item.OwnSize(axis, width)) return own;
    const std::optional<float> content = item.ContentSize(axis, width);
    return content ? std::optional(item.Limited(axis, *content)) : std::nullopt;
}

// There are no widths yet while the widths themselves are being found.
float WidthAt(std::span<const float> widths, size_t index) {
    return widths.empty() ? 0 : widths[index];
}

}  // namespace

void LineLayout::Describe(Type<LineLayout>& type) {
    type.Base<Layout>();
    type.Field("gap", &LineLayout::gap);
    type.Field("align", &LineLayout::align);
}

void Row::Describe(Type<Row>& type) {
    type.Base<LineLayout>();
}

void Column::Describe(Type<Column>& type) {
    type.Base<LineLayout>();
}

std::optional<float> LineLayout::PreferredWidth() {
    return Preferred(Items(), 0, {}) + padding.Total().x;
}

std::optional<float> LineLayout::PreferredHeight(float width) {
    const std::vector<Ref<Rect>> items = Items();
    return Preferred(items, 1, Lengths(items, 0, width - padding.Total().x, {})) + padding.Total().y;
}

void LineLayout::Arrange(const Area& inner, std::span<const Ref<Rect>> items) {
    const std::vector<float> widths = Lengths(items, 0, inner.Size().x, {});
    const std::vector<float> heights = Lengths(items, 1, inner.Size().y, widths);
    const auto outerSize = [&](size_t i) { return Vec2(widths[i], heights[i]) + items[i]->Margin().Total(); };

    // Starts one gap short, because the loop adds a gap for the last item too.
    float total = -gap;
    for (size_t i = 0; i < items.size(); ++i) total += outerSize(i)[axis] + gap;
    const Vec2 alignment = AnchorFraction(align);
    const float lineStart = inner.min[axis] + (inner.Size()[axis] - total) * alignment[axis];

    float travelled = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const Vec2 outer = outerSize(i);
        Vec2 corner = inner.min + (inner.Size() - outer) * alignment;
        // y points up, so a column is counted down from its top: heights of 30 and 20 with a gap
        // of 10 make 60, and the lower corners lie at 30 and 0.
        corner[axis] = lineStart + (axis == 0 ? travelled : total - travelled - outer.y);
        items[i]->PlaceOn(Area{corner, corner + outer}.Inset(items[i]->Margin()));
        travelled += outer[axis] + gap;
    }
}

std::vector<float> LineLayout::Lengths(std::span<const Ref<Rect>> items, int along, float room,
                                       std::span<const float> widths) const {
    if (along == axis) return ShareLine(items, room, widths);
    std::vector<float> lengths;
    for (size_t i = 0; i < items.size(); ++i) {
        Rect& item = *items[i];
        const float stretched = item.Limited(along, room - item.Margin().Total()[along]);
        lengths.push_back(item.OwnSize(along, WidthAt(widths, i)).value_or(stretched));
    }
    return lengths;
}

std::vector<float> LineLayout::ShareLine(std::span<const Ref<Rect>> items, float room,
                                         std::span<const float> widths) const {
    std::vector<float> lengths(items.size());
    std::vector<float> growth(items.size());
    std::vector<float> give(items.size());
    float left = room + gap;
    for (size_t i = 0; i < items.size(); ++i) {
        Rect& item = *items[i];
        const float least = item.Limited(axis, 0);
        // A flexible item starts from its least length, even if it has an own size or content.
        const std::optional<float> wanted = item.Flex() > 0 ? std::nullopt : Wanted(item, axis, WidthAt(widths, i));
        lengths[i] = wanted.value_or(least);
        if (!wanted) growth[i] = item.Flex() > 0 ? item.Flex() : 1;
        // Items with an own size give nothing; those sized by content can shrink to their least
        // length.
        if (wanted && !item.OwnSize(axis, WidthAt(widths, i))) give[i] = *wanted - least;
        left -= lengths[i] + item.Margin().Total()[axis] + gap;
    }

    // When room is short, `left` is negative and takes from the items. Contents of 60 and 40,
    // without gaps or least lengths, miss 20 in a room of 80 and become 48 and 32.
    const std::vector<float>& shares = left >= 0 ? growth : give;
    const float allShares = std::accumulate(shares.begin(), shares.end(), 0.f);
    for (size_t i = 0; allShares > 0 && i < items.size(); ++i) {
        // What a limit cuts off here is not shared out again.
        lengths[i] = items[i]->Limited(axis, lengths[i] + left * shares[i] / allShares);
    }
    return lengths;
}

float LineLayout::Preferred(std::span<const Ref<Rect>> items, int along, std::span<const float> widths) const {
    float total = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        Rect& item = *items[i];
        const float length =
            Wanted(item, along, WidthAt(widths, i)).value_or(item.Limited(along, 0)) + item.Margin().Total()[along];
        total = along == axis ? total + length + (i > 0 ? gap : 0) : std::max(total, length);
    }
    return total;
}

}  // namespace pundo
