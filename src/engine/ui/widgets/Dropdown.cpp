/*
 * Shows the chosen option in a label and builds a list to choose from when clicked. Open creates
 * the list as a scene object of its own, with a backdrop that closes it and a scrolling sheet with
 * one row per option. Choosing a row closes the list and then sets the value. The list exists only
 * while it is open, so its reference doubles as the open state.
 */
#include "engine/ui/widgets/Dropdown.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"

namespace pundo {
namespace {

constexpr int kListOrder = 10000;
constexpr int kRowsShown = 6;
constexpr float kRowHeight = 44;
constexpr float kListPadding = 8;

}  // namespace

void Dropdown::Describe(Type<Dropdown>& type) {
    type.Base<Widget>();
    type.Field("options", &Dropdown::options);
    type.Field("value", &Dropdown::value);
    type.Field("label", &Dropdown::label).Required();
    type.Field("listColor", &Dropdown::listColor);
    type.Field("chosenColor", &Dropdown::chosenColor);
    type.Field("onChanged", &Dropdown::onChanged);
    type.Operation("SetValue", &Dropdown::SetValue);
}

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
    // The rows of an open list hold indices into the old options, so it has to go first.
    Close();
    options = std::move(newOptions);
    SetValueSilently(value);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueSilently(index);
    // Compared after clamping, so asking for 9 when the last of 5 options is already chosen raises
    // nothing.
    if (value != before) onChanged.Raise(value);
}

void Dropdown::SetValueSilently(int index) {
    // Keeps the value a valid index, or 0 without options. A value of 4 becomes 2 when three
    // options are left.
    value = options.empty() ? 0 : Clamp(index, 0, static_cast<int>(options.size()) - 1);
    label->SetText(options.empty() ? "" : options[value]);
}

void Dropdown::Open() {
    if (list || options.empty() || !IsActiveAndEnabled()) return;
    list = SceneObject::Create("Dropdown List");
    list->Add<Canvas>()->SetOrder(kListOrder);
    const Ref<Button> backdrop = SceneObject::Create("Backdrop", list)->Add<Button>();
    // Keeps the focus among the rows.
    backdrop->SetFocusable(false);
    backdrop->onClick.Add(this, &Dropdown::Close);

    // Being the sheet's first child makes this the content that its ScrollView moves. It grows
    // with its rows while the sheet keeps its height.
    const Ref<SceneObject> rows = SceneObject::Create("Rows", AddSheet());
    rows->Add<Column>()->SetPadding({kListPadding, kListPadding, kListPadding, kListPadding});
    rows->Get<Rect>()->SetAnchor(Anchor::Top);
    rows->Get<Rect>()->SetFit(ContentFit::Height);
    for (int index = 0; index < static_cast<int>(options.size()); ++index) AddOption(rows, index);
    // Rows were added in the order of the options, so the value is also the index of the chosen
    // row.
    rows->GetInParents<ScrollView>()->Reveal(*rows->Child(value)->Get<Rect>());
    rows->Child(value)->Get<Button>()->Focus();
}

void Dropdown::Close() {
    if (!list) return;
    list->SetActive(false);
    // Emptying the reference makes a second Close do nothing.
    Destroy(std::exchange(list, {}));
    Focus();
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    if (event.IsPrimary() && IsInteractable()) Open();
}

void Dropdown::OnEnable() {
    Widget::OnEnable();
    SetValueSilently(value);
}

void Dropdown::OnDisable() {
    // The list has no parent, so it would not go away together with the dropdown.
    Close();
    Widget::OnDisable();
}

// The list closes only after every other frame script has run, so that its backdrop still covers the widgets
// underneath and the key that closes it cannot also press a close button or a shortcut behind it.
void Dropdown::OnFrame() {
    cancelled = list && World<Input>().MenuCancelPressed();
}

void Dropdown::OnLateFrame() {
    // The flag is cleared even if a click has closed the list since, and Close then returns at
    // once.
    if (std::exchange(cancelled, false)) Close();
}

// Below the dropdown when there is room, and otherwise above it.
Ref<SceneObject> Dropdown::AddSheet() {
    const Area onScreen = GetRect()->ScreenArea();
    // Screen pixels are divided by the scale because the sheet is placed in canvas units.
    const Area own{onScreen.min / Canvas::ScreenScale(), onScreen.max / Canvas::ScreenScale()};
    // Half a row more hints that the list scrolls. Ten options give 6.5 * 44 + 16 = 302 units,
    // three give 148.
    const float rows = options.size() > kRowsShown ? kRowsShown + 0.5f : static_cast<float>(options.size());
    const float height = rows * kRowHeight + 2 * kListPadding;
    const bool below = own.min.y > height + kListPadding;

    const Ref<SceneObject> sheet = SceneObject::Create("Sheet", list);
    const Ref<Rect> rect = sheet->Add<Rect>();
    rect->SetAnchor(Anchor::BottomLeft);
    rect->SetSize({own.Size().x, height});
    rect->SetOffset({own.min.x, below ? own.min.y - height - kListPadding : own.max.y + kListPadding});
    const Ref<Image> paper = sheet->Add<Image>();
    paper->SetColor(listColor);
    paper->SetRadius(16);
    paper->SetBorder(2, chosenColor);
    paper->SetShadow(12);
    sheet->Add<ScrollView>();
    return sheet;
}

void Dropdown::AddOption(Ref<SceneObject> rows, int index) {
    const Ref<SceneObject> row = SceneObject::Create(options[index], rows);
    row->Add<Rect>()->SetHeight(kRowHeight);
    const Ref<Image> box = row->Add<Image>();
    box->SetColor(index == value ? chosenColor : listColor);
    box->SetRadius(10);
    row->Add<Button>()->onClick.Add(this, [this, index] {
        // Closing first hands the focus back before onChanged is raised, so a listener that moves
        // the focus keeps it.
        Close();
        SetValue(index);
    });

    const Ref<Text> words = SceneObject::Create("Label", row)->Add<Text>();
    words->GetRect()->SetMargin({10, 0, 10, 0});
    words->SetText(options[index]);
    words->SetFontSize(label->FontSize());
    words->SetAlign(Anchor::Left);
}

}  // namespace pundo
