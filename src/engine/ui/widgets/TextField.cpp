/*
 * Edits one line of UTF-8 text by keyboard, gamepad and click. BeginEdit claims the UI system's
 * single editedField, ReadKeys then turns the frame's input into insertions, erasures and caret
 * moves, and EndEdit gives the claim up. Typed changes pass through SetText, which stores the
 * text, clamps the caret, refreshes the label and raises onChanged. Caret positions and maxLength
 * count decoded characters, not bytes.
 */
#include "engine/ui/widgets/TextField.h"

#include "engine/input/Input.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/paint/Brush.h"
#include "engine/ui/text/Utf8.h"

namespace pundo {
namespace {

constexpr std::u32string_view kDigits = U"0123456789";
constexpr std::u32string_view kAlphabet = U"abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr float kBlinkSeconds = 1;

}  // namespace

void TextField::Describe(Type<TextField>& type) {
    type.Base<Widget>();
    type.Field("text", &TextField::text);
    type.Field("label", &TextField::label).Required();
    type.Field("placeholder", &TextField::placeholder);
    type.Field("maxLength", &TextField::maxLength);
    type.Field("digitsOnly", &TextField::digitsOnly);
    type.Field("onChanged", &TextField::onChanged);
    type.Field("onBeginEdit", &TextField::onBeginEdit);
    type.Field("onEndEdit", &TextField::onEndEdit);
    type.Field("onSubmit", &TextField::onSubmit);
    type.Operation("SetText", &TextField::SetText);
    type.Operation("BeginEdit", &TextField::BeginEdit);
}

void TextField::SetText(std::string newText) {
    if (newText == text) return;
    SetTextSilently(std::move(newText));
    onChanged.Raise(text);
}

void TextField::SetTextSilently(std::string newText) {
    text = std::move(newText);
    // Looks redundant, but clamps the old caret to the new text: a caret at 5 moves to 3 when the
    // text shrinks to three characters.
    MoveCaret(caret);
    ShowText();
}

void TextField::MoveCaretToEnd() {
    MoveCaret(Length());
}

void TextField::BeginEdit() {
    if (editing || !IsActiveAndEnabled() || !IsInteractable()) return;
    // The other field must end first: its EndEdit empties editedField, which would wipe out this
    // field's claim if it ran after the assignment.
    if (const Ref<TextField> other = World<UiSystem>().editedField) other->EndEdit();
    World<UiSystem>().editedField = this;
    editing = true;
    onBeginEdit.Raise(text);
    // Comes after the event, so the caret ends up behind any text that a listener has just set.
    MoveCaretToEnd();
}

void TextField::EndEdit() {
    // The exchange turns a repeated call into a no-op, so onEndEdit is raised once for each edit
    // and OnDisable can call this without checking.
    if (!std::exchange(editing, false)) return;
    World<UiSystem>().editedField = {};
    Repaint();
    onEndEdit.Raise(text);
}

void TextField::ReadKeys() {
    const Input& input = World<Input>();
    for (const Keystroke& stroke : input.Keystrokes()) {
        // Checked for each stroke, because Enter, Escape or Tab may end the editing halfway
        // through the list. The strokes after it are then dropped.
        if (editing) Apply(stroke);
    }
    if (editing && input.LastDevice() == InputDevice::Gamepad) {
        Spell(input.MenuStep());
        if (input.MenuSubmitPressed()) Submit();
        if (input.MenuCancelPressed()) EndEdit();
    }
    // Shown for the first half of each second since the caret last moved: at 1.3 s the remainder
    // is 0.3 and it shows, at 1.7 s it is 0.7 and it hides. A moving caret therefore stays
    // visible.
    SetLook(caretShown, Repeat(Time::RealNow() - caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2);
}

void TextField::OnPointerClick(const PointerEvent& event) {
    if (!event.IsPrimary()) return;
    if (!editing) return BeginEdit();
    const std::optional<Vec2> point = label->GetRect()->ScreenToLocal(event.position);
    if (!point) return;
    const auto distanceAt = [&](int index) { return std::abs(label->CaretPosition(index).x - point->x); };
    // Walks right while the next position is strictly closer, which relies on positions growing
    // along the line. A click exactly between two positions takes the left one.
    int nearest = 0;
    while (nearest < Length() && distanceAt(nearest + 1) < distanceAt(nearest)) ++nearest;
    MoveCaret(nearest);
}

void TextField::PaintOverChildren(Brush& brush, const Area& area) {
    if (editing && caretShown) {
        // The caret's place is known in the label's space but painted in this widget's, so it goes
        // through the canvas. If that cannot be undone, the centre of the area is used.
        const Vec2 onCanvas = label->GetRect()->CanvasPlacement().Apply(label->CaretPosition(caret));
        const Vec2 center = GetRect()->CanvasPlacement().Undo(onCanvas).value_or(area.Center());
        brush.Fill(Area::Around(center, {2, label->FontSize() * 1.1f}), label->GetColor().ToVec4());
    }
}

void TextField::OnEnable() {
    Widget::OnEnable();
    ShowText();
}

void TextField::OnDisable() {
    EndEdit();
    Widget::OnDisable();
}

void TextField::Apply(const Keystroke& stroke) {
    for (char32_t character : DecodeUtf8(stroke.text)) Insert(character);
    switch (stroke.key) {
        case Key::Backspace: return Erase(caret - 1);
        case Key::Delete: return Erase(caret);
        case Key::Left: return MoveCaret(caret - 1);
        case Key::Right: return MoveCaret(caret + 1);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaretToEnd();
        case Key::Enter:
        case Key::NumpadEnter: return Submit();
        case Key::Escape:
        case Key::Tab: return EndEdit();
        default: return;
    }
}

void TextField::Insert(char32_t character) {
    // The digit test sees the character as typed, before the validator may replace it.
    if ((maxLength > 0 && Length() >= maxLength) || (digitsOnly && kDigits.find(character) == kDigits.npos)) return;
    TypedCharacter typed{text, caret, character};
    validator(typed);
    // Catches the validator's 0 as well as control characters such as tab and newline.
    if (typed.character < ' ') return;
    // The argument is evaluated before the call, so the caret already stands behind the new
    // character when SetText clamps it against the longer text.
    SetText(EncodeUtf8(DecodeUtf8(text).insert(caret++, 1, typed.character)));
}

void TextField::Erase(int index) {
    if (index < 0 || index >= Length()) return;
    // Serves both keys: with the caret at 2, Backspace passes 1 and the caret steps back, while
    // Delete passes 2 and it stays.
    caret = index;
    SetText(EncodeUtf8(DecodeUtf8(text).erase(index, 1)));
}

// Gamepad typing, always at the end of the text. It gathers the characters the validator would
// accept, then removes the last character, appends the first choice, or swaps the last character
// for a neighbour in the list.
void TextField::Spell(glm::ivec2 step) {
    if (step == glm::ivec2(0)) return;
    MoveCaretToEnd();
    std::u32string choices(digitsOnly ? kDigits : kAlphabet);
    std::erase_if(choices, [&](char32_t choice) {
        TypedCharacter typed{text, caret, choice};
        validator(typed);
        return typed.character == 0;
    });
    // Handled before the check for empty choices, so removing works even when the validator
    // refuses everything.
    if (step.x < 0) return Erase(caret - 1);
    if (choices.empty()) return;
    if (step.x > 0 || text.empty()) return Insert(choices.front());

    // A last character outside the choices makes find return npos, which is cut down to the last
    // index.
    const size_t last = std::min(choices.find(DecodeUtf8(text).back()), choices.size() - 1);
    // Erasing first makes room under maxLength. Listeners of onChanged hear of the shortened text
    // before the replacement.
    Erase(caret - 1);
    // Wraps both ways. With ten digits, a step of 1 from index 9 gives 20 % 10 = 0, and a step of
    // -1 from index 0 gives 9 % 10 = 9; the added size keeps the sum from falling below zero.
    Insert(choices[(last + choices.size() + step.y) % choices.size()]);
}

void TextField::Submit() {
    // Ending first means onEndEdit is raised before onSubmit.
    EndEdit();
    onSubmit.Raise(text);
}

void TextField::MoveCaret(int index) {
    SetLook(caret, Clamp(index, 0, Length()));
    caretMovedAt = Time::RealNow();
}

void TextField::ShowText() {
    label->SetReadsTags(false);
    label->SetText(text);
    if (placeholder) placeholder->SetActive(text.empty());
}

int TextField::Length() const {
    // Counts code points: an é stored in two bytes is one character.
    return static_cast<int>(DecodeUtf8(text).size());
}

}  // namespace pundo
