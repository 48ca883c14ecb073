#include "game/ui/hud/SpellingHint.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/TextField.h"
#include "game/framework/input/InputManager.h"

namespace pundo {
namespace {

constexpr float kEdge = 24;       // units from the screen's left edge
constexpr float kClearance = 72;  // units left of the field, for the frame of the window that holds it

}  // namespace

void SpellingHint::Describe(Type<SpellingHint>& type) {
    type.Field("line", &SpellingHint::line).Required();
    type.Field("besideHeight", &SpellingHint::besideHeight);
}

void SpellingHint::OnLateFrame() {
    Ref<TextField> field = World<UiSystem>().editedField;
    if (const Ref<Widget> focused = Ui::Focused(); !field && focused) field = focused->Object()->Get<TextField>();
    const bool shown = field && InputManager::HintDevice() == InputDevice::Gamepad;
    line->SetActive(shown);
    if (shown) StandClearOf(*field);
}

// Over the hotbar in the middle as a rule, but beside a field in the right half of the screen, such as the phone's,
// on its left, so that the words run across no frame of the window that holds it.
void SpellingHint::StandClearOf(TextField& field) {
    const Ref<Rect> rect = Object()->Get<Rect>();
    const Ref<Rect> fieldRect = field.Object()->Get<Rect>();
    if (!rect || !fieldRect || !rect->GetCanvas()) return;
    if (!homeOffset) {
        homeOffset = rect->Offset();
        homeSize = rect->Size();
    }
    const Area area = fieldRect->ScreenArea();
    const float left = area.min.x / Canvas::ScreenScale() - kClearance;
    const bool beside = !area.IsEmpty() && left - kEdge > rect->GetCanvas()->Size().x / 2;
    rect->SetAnchor(beside ? Anchor::BottomLeft : Anchor::Bottom);
    rect->SetOffset(beside ? Vec2(kEdge, homeOffset->y) : *homeOffset);
    rect->SetSize(beside ? Vec2(std::min(homeSize.x, left - kEdge), besideHeight) : homeSize);
}

}  // namespace pundo
