/*
 * Answers what the player is doing and how to name an action's binding on the device in use.
 * InitializeAwake looks up the actions in generalInputActions and switches them on; the getters
 * then read those pointers. The label methods ask for the last device on each call, while OnFrame
 * compares it with the one last announced and raises the events on a change. A text built from
 * BindingLabel or BindingPicture has to be built again when onHintDeviceChanged is raised.
 */
#include "game/framework/input/InputManager.h"

#include "engine/data/Type.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/TouchControls.h"
#include "game/framework/input/ControlLabel.h"
#include "game/ui/hud/GameHud.h"

namespace pundo {
namespace {

// The usual picture on the HUD's on-screen button that feeds the action, hidden or not, whatever it shows for the
// moment. Empty when there is none.
std::string TouchButtonPicture(std::string_view actionName) {
    const Ref<GameHud> hud = GameHud::Existing();
    if (!hud) return "";
    std::vector<Ref<ScreenButton>> buttons;
    for (const Ref<SceneObject>& place : {hud->mobileControls, hud->topRightButtons}) {
        if (place)
            std::ranges::move(place->GetAllInChildren<ScreenButton>(Search::WithInactive), back_inserter(buttons));
    }
    for (const Ref<ScreenButton>& button : buttons) {
        if (button->Action() != actionName) continue;
        // The resting icon is tried first, so a button that shows something else for the moment
        // still gives its usual picture. If neither part has a named sprite, the search goes on to
        // the next button for the action.
        for (const char* part : {"Resting Icon", "Icon"}) {
            const Ref<SceneObject> icon = button->Object()->FindChild(part);
            const Ref<Image> image = icon ? icon->Get<Image>() : nullptr;
            if (image && !image->GetSprite().name.empty()) {
                return fmt::format(R"(<sprite="{}">)", image->GetSprite().name);
            }
        }
    }
    return "";
}

}  // namespace

void InputManager::Describe(Type<InputManager>& type) {
    type.Field("generalInputActions", &InputManager::generalInputActions).Required();
    type.Field("mobileUiInputActions", &InputManager::mobileUiInputActions).Required();
    type.Field("invertVerticalLook", &InputManager::invertVerticalLook);
    type.Field("OnControlDeviceChanged", &InputManager::OnControlDeviceChanged);
}

bool InputManager::IsGamepad() {
    return World<Input>().LastDevice() == InputDevice::Gamepad;
}

std::string InputManager::BindingLabel(std::string_view actionName) const {
    const InputAction* action = generalInputActions->FindAction(actionName);
    if (!action) return "";
    if (IsGamepad()) return ControlLabel(action->FirstControl(InputDevice::Gamepad));
    const Control key = action->FirstControl(InputDevice::Keyboard);
    // Touch ends up here too: without a gamepad the keyboard's binding wins and the mouse's is the
    // fallback.
    return ControlLabel(key ? key : action->FirstControl(InputDevice::Mouse));
}

InputDevice InputManager::HintDevice() {
    const InputDevice device = World<Input>().LastDevice();
    return device == InputDevice::Mouse ? InputDevice::Keyboard : device;
}

std::string InputManager::BindingPicture(std::string_view actionName) const {
    const InputAction* action = generalInputActions->FindAction(actionName);
    // A finger presses the button that shows this picture, not a key.
    if (World<Input>().LastDevice() == InputDevice::Touchscreen) {
        if (std::string picture = TouchButtonPicture(actionName); !picture.empty()) return picture;
    }
    const std::string label = BindingLabel(actionName);
    // A gamepad's labels are pictures already.
    if (label.empty() || IsGamepad()) return label;

    // An unknown action gave an empty label and has returned by now, so action is not null below.
    const auto cap = [](const std::string& key) { return fmt::format(R"(<sprite="key:{}">)", key); };
    std::string directions;
    // The order sets how the caps read: parts on W, A, S and D come out as W A S D. A part without
    // a binding is skipped, and an action without any parts gets the one cap of its label.
    for (const BindingPart part : {BindingPart::Up, BindingPart::Left, BindingPart::Down, BindingPart::Right}) {
        const InputBinding* binding = FindBy(action->Bindings(), &InputBinding::part, part);
        if (binding) directions += cap(ControlLabel(binding->Effective()));
    }
    return directions.empty() ? cap(label) : directions;
}

Vec2 InputManager::GetLookInput(bool useInvert, bool bypassDisableMouseLook) const {
    if (disableMouseLook && !bypassDisableMouseLook) return {};
    // The stick counts only while the mouse gives zero: mouse (0, 0) and stick (0.5, 0.2) give the
    // stick, mouse (3, 0) gives the mouse.
    const Vec2 mouse = GetMouseLookInput();
    return Inverted(mouse != Vec2() ? mouse : GetControllerLookInput(), useInvert);
}

float InputManager::GetItemChangeInput() const {
    // Right is tested first, so with both pressed the result is -1.
    if (itemChangeRightAction->Pressed()) return -1;
    if (itemChangeLeftAction->Pressed()) return 1;
    return itemChangeAction->Axis();
}

int InputManager::GetSelectItemInput() const {
    int number = 1;
    // The place in this list is the number, and the lowest pressed wins: items 2 and 4 together
    // give 2.
    for (const InputAction* action : {item1Select, item2Select, item3Select, item4Select, item5Select}) {
        if (action->Pressed()) return number;
        ++number;
    }
    return -1;
}

Vec2 InputManager::GetInvestigateRotationInput(bool useInvert) const {
    return Inverted(investigateRotationAction->Vector(), useInvert);
}

void InputManager::SwitchActionMap(ActionMapEnum) {
    SetMapEnabled("Main", true);
    SetMapEnabled("UI", true);
}

void InputManager::SwitchActionMapBuildMode(bool isBuildMode) {
    SetMapEnabled("Build Mode", isBuildMode);
    SetMapEnabled("Interactive Mode", !isBuildMode);
}

void InputManager::RefreshUiInputModule() {
    World<Input>().SetMenuActions(*mobileUiInputActions);
}

void InputManager::InitializeAwake() {
    // The pointers are null until this lookup, and SetActiveAllControls follows them without a
    // check.
    LookUpActions(*generalInputActions);
    SetActiveAllControls(true);
}

void InputManager::OnFrame() {
    // Going from keyboard to touch raises this event alone; from keyboard to gamepad raises both,
    // this one first.
    if (hintDevice != HintDevice()) {
        hintDevice = HintDevice();
        onHintDeviceChanged.Raise();
    }
    if (isGamepad == IsGamepad()) return;
    isGamepad = !isGamepad;
    OnControlDeviceChanged.Raise(isGamepad);
}

void InputManager::SetMapEnabled(std::string_view name, bool on) {
    // A map that the asset lacks is passed over silently.
    if (InputActionMap* map = generalInputActions->FindMap(name)) map->SetEnabled(on);
}

Vec2 InputManager::Inverted(Vec2 look, bool useInvert) const {
    // Both switches must be on: (3, 2) then becomes (3, -2), and otherwise stays as it is.
    return {look.x, invertVerticalLook && useInvert ? -look.y : look.y};
}

}  // namespace pundo
