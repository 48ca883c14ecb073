/*
 * Lets the user pick a colour by hue and shade. Pointer and gamepad input both end in Pick, which
 * derives the colour from them and notifies. A colour set from outside goes the other way, through
 * ReadColor. Hue and shade are kept beside the colour because black and greys cannot give them
 * back.
 */
#include "engine/ui/widgets/ColorPicker.h"

#include "engine/ui/Rect.h"
#include "engine/ui/paint/Brush.h"

namespace pundo {
namespace {

constexpr float kStripHeight = 28;
constexpr float kStripGap = 12;
constexpr float kHueStep = 1 / 24.f;
// Saturation and value pairs in the order in which presses step through them.
constexpr Vec2 kSteppedShades[] = {{1, 1}, {1, 0.6f}, {0, 0}, {0, 1}, {0.45f, 1}};

Area FieldOf(const Area& area) {
    return area.Inset({.bottom = kStripHeight + kStripGap});
}

Area StripOf(const Area& area) {
    return {area.min, {area.max.x, area.min.y + kStripHeight}};
}

Vec4 PureHue(float hue) {
    return Color::FromHsv(Repeat(hue, 1), 1, 1).ToVec4();
}

void PaintKnob(Brush& brush, Vec2 center, Vec4 color) {
    const RoundedArea knob(Area::Around(center, Vec2(26)), 13);
    brush.Glow(knob, 4, {0, 0, 0, 0.5f}, true);
    brush.Fill(knob, color);
    brush.Frame(knob, 4, Vec4(1));
}

}  // namespace

void ColorPicker::Describe(Type<ColorPicker>& type) {
    type.Base<Widget>();
    type.Field("color", &ColorPicker::color);
    type.Field("onChanged", &ColorPicker::onChanged);
    type.Operation("SetColor", &ColorPicker::SetColor);
}

void ColorPicker::SetColor(Color newColor) {
    if (newColor == color) return;
    SetLook(color, newColor);
    ReadColor();
    onChanged.Raise(color);
}

bool ColorPicker::TakeStep(glm::ivec2 direction) {
    if (direction.x == 0) return false;
    // On a grey or black the hue cannot be seen, so the step also jumps to the full shade, where
    // it shows.
    const bool showsHue = shade.x > 0 && shade.y > 0;
    Pick(Repeat(hue + static_cast<float>(direction.x) * kHueStep, 1), showsHue ? shade : Vec2(1));
    return true;
}

void ColorPicker::OnPointerDown(const PointerEvent& event) {
    Widget::OnPointerDown(event);
    if (!IsPressed()) return;
    if (event.byFocus) {
        // A shade that is not in the table gives an index past the end, and so starts again at the
        // first, as the last one does.
        const auto next = std::ranges::find(kSteppedShades, shade) - kSteppedShades + 1;
        return Pick(hue, kSteppedShades[next < std::ssize(kSteppedShades) ? next : 0]);
    }
    const std::optional<Vec2> point = GetRect()->ScreenToLocal(event.position);
    // Decided once per press, at the middle of the gap, so a drag that strays from the strip into
    // the field goes on turning the hue.
    pickingHue = point && point->y < FieldOf(GetRect()->LocalArea()).min.y - kStripGap / 2;
    OnDrag(event);
}

void ColorPicker::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> point = GetRect()->ScreenToLocal(event.position);
    const Area field = FieldOf(GetRect()->LocalArea());
    if (!IsPressed() || !point || field.IsEmpty()) return;
    // The strip is as wide as the field, so one fraction serves both. Clamping lets a drag go on
    // outside the edges.
    const Vec2 fraction = glm::clamp((*point - field.min) / field.Size(), 0.f, 1.f);
    Pick(pickingHue ? fraction.x : hue, pickingHue ? shade : fraction);
}

void ColorPicker::Paint(Brush& brush, const Area& area) {
    brush.state.brightness = 0;
    const RoundedArea field(FieldOf(area), 12);
    brush.Fill(field, {Vec4(1), PureHue(hue), true});
    // Black laid over the blend from white to the hue darkens it by value, so the two fills
    // together show the HSV shades.
    brush.Fill(field, {Vec4(0), Vec4(0, 0, 0, 1), false});
    brush.Frame(field, 2, {0, 0, 0, 0.15f});

    const Area strip = StripOf(area);
    const Brush::State unclipped = brush.state;
    brush.ClipTo({strip, 8});
    // Between neighbouring sixths of the hue circle one channel changes, and evenly, so six plain
    // gradients draw it exactly.
    for (float sixth = 0; sixth < 6; ++sixth) {
        brush.Fill(Area{strip.At({sixth / 6, 0}), strip.At({(sixth + 1) / 6, 1})},
                   {PureHue(sixth / 6), PureHue((sixth + 1) / 6), true});
    }
    brush.state = unclipped;
    brush.Frame(RoundedArea(strip, 8).Grown(1), 2, Vec4(1));
    PaintKnob(brush, strip.At({hue, 0.5f}), PureHue(hue));
    PaintKnob(brush, field.area.At(shade), color.WithAlpha(1).ToVec4());
}

void ColorPicker::OnEnable() {
    Widget::OnEnable();
    ReadColor();
}

// The hue is stored unwrapped, so a knob dragged to the right end, at 1, stays there although its
// colour is that of 0.
void ColorPicker::Pick(float newHue, Vec2 newShade) {
    SetLook(hue, newHue);
    SetLook(shade, newShade);
    const Color picked = Color::FromHsv(Repeat(hue, 1), shade.x, shade.y);
    if (std::exchange(color, picked) != picked) onChanged.Raise(color);
}

// A grey has no hue, and keeps the one that was chosen.
void ColorPicker::ReadColor() {
    const auto [least, most] = std::minmax({color.r, color.g, color.b});
    const float spread = most - least;
    shade = {most > 0 ? spread / most : 0, most};
    if (spread <= 0) return;
    // The strongest channel picks the third of the circle: (1, 0.5, 0) gives 0.5 sixths, a hue of
    // 1/12. (1, 0, 0.5) gives -0.5, which wraps to 11/12.
    const float sixths = most == color.r   ? (color.g - color.b) / spread
                         : most == color.g ? (color.b - color.r) / spread + 2
                                           : (color.r - color.g) / spread + 4;
    hue = Repeat(sixths / 6, 1);
}

}  // namespace pundo
