/*
 * Reads the bindings of a set into its actions and keeps the player's rebindings. Once loaded, a
 * set names its bindings and attaches itself to Input, which calls BeginFrame once a frame and
 * then Update as often as controls change. Update takes the strongest binding or on-screen value
 * for an action and leaves press and release to InputAction. Rebindings are saved by action name
 * and binding id, so both must stay the same for a saved one to be found again.
 */
#include "engine/input/InputActionSet.h"

#include <algorithm>
#include <span>

#include "engine/core/World.h"
#include "engine/data/Json.h"
#include "engine/data/Type.h"
#include "engine/input/ControlValues.h"
#include "engine/input/Input.h"

namespace pundo {
namespace {

struct SavedOverride {
    static void Describe(Type<SavedOverride>& type) {
        type.Field("action", &SavedOverride::action);
        type.Field("id", &SavedOverride::id);
        type.Field("path", &SavedOverride::path);
    }

    std::string action;
    std::string id;
    std::string path;
};

struct SavedOverrides {
    static void Describe(Type<SavedOverrides>& type) { type.Field("bindings", &SavedOverrides::bindings); }

    std::vector<SavedOverride> bindings;
};

Vec2 DirectionOf(BindingPart part) {
    switch (part) {
        case BindingPart::Up: return {0, 1};
        case BindingPart::Down: return {0, -1};
        case BindingPart::Left: return {-1, 0};
        case BindingPart::Right: return {1, 0};
        default: return {};
    }
}

// Sums the parts directly behind a composite, up to the first binding that is not a part. Up and
// Right give (1, 1), scaled to about (0.71, 0.71), so a diagonal is no faster; Up and Down cancel
// out.
Vec2 ReadComposite(std::span<const InputBinding> following, const ControlValues& controls) {
    Vec2 sum{};
    for (const InputBinding& binding : following) {
        if (!binding.IsPart()) break;
        if (controls.IsDown(binding.Effective())) sum += DirectionOf(binding.part);
    }
    return Normalized(sum);
}

Vec2 Stronger(Vec2 a, Vec2 b) {
    return Length(b) > Length(a) ? b : a;
}

}  // namespace

void InputActionSet::Describe(Type<InputActionSet>& type) {
    type.Field("maps", &InputActionSet::maps);
}

void InputActionSet::OnLoaded() {
    // Ids must exist before LoadOverrides runs, as it finds bindings by them.
    for (InputAction* action : AllActions()) action->NameBindings();
    World<Input>().Attach(*this);
}

// Searches the maps in order, so the first of two actions with the same name wins.
InputAction* InputActionSet::FindAction(std::string_view name) {
    for (InputActionMap& map : maps)
        for (InputAction& action : map.actions)
            if (action.name == name) return &action;
    return nullptr;
}

InputActionMap* InputActionSet::FindMap(std::string_view name) {
    const auto found = std::ranges::find(maps, name, &InputActionMap::name);
    return found == maps.end() ? nullptr : &*found;
}

InputActionMap* InputActionSet::MapOf(const InputAction& action) {
    for (InputActionMap& map : maps)
        for (const InputAction& member : map.actions)
            if (&member == &action) return &map;
    return nullptr;
}

// The pointers go straight into the maps' vectors and hold until one of those is resized.
std::vector<InputAction*> InputActionSet::AllActions() {
    std::vector<InputAction*> all;
    for (InputActionMap& map : maps)
        for (InputAction& action : map.actions) all.push_back(&action);
    return all;
}

void InputActionSet::SetEnabled(bool on) {
    for (InputActionMap& map : maps) map.SetEnabled(on);
}

void InputActionSet::Override(InputAction& action, int bindingIndex, Control control) {
    InputBinding& binding = action.bindings.at(bindingIndex);
    // Choosing the default again stores no override, so OverridesAsJson leaves the binding out. An
    // index out of range has already thrown in at().
    binding.overridden = control == binding.path ? Control() : control;
    onBindingsChanged.Raise();
}

std::string InputActionSet::OverridesAsJson() const {
    SavedOverrides saved;
    for (const InputActionMap& map : maps)
        for (const InputAction& action : map.actions)
            for (const InputBinding& binding : action.bindings)
                if (binding.overridden) saved.bindings.push_back({action.name, binding.id, binding.overridden.Path()});
    return ToJson(saved);
}

void InputActionSet::LoadOverrides(std::string_view json) {
    SavedOverrides saved;
    // Text that cannot be read leaves the present overrides as they are.
    if (!FromJson(json, saved)) return;

    // Bindings that the saved text does not mention go back to their defaults.
    for (InputAction* action : AllActions())
        for (InputBinding& binding : action->bindings) binding.overridden = {};
    for (const SavedOverride& entry : saved.bindings) {
        InputAction* action = FindAction(entry.action);
        const int index = action ? action->FindBinding(entry.id) : -1;
        const Control control = Control::FromPath(entry.path);
        // Entries whose action, id or path is unknown are passed over, and the rest still load.
        if (index >= 0 && control) action->bindings[index].overridden = control;
    }
    onBindingsChanged.Raise();
}

void InputActionSet::BeginFrame() {
    for (InputActionMap& map : maps)
        for (InputAction& action : map.actions) action.pressed = action.released = false;
}

void InputActionSet::Update(const ControlValues& controls, const OnScreenValues& onScreen) {
    for (InputActionMap& map : maps) {
        for (InputAction& action : map.actions) {
            const auto fed = onScreen.find(action.name);
            action.Update(Stronger(Read(action, controls), fed == onScreen.end() ? Vec2() : fed->second));
        }
    }
}

// Scales each binding's value before comparing, so the strongest is chosen by what the action
// would receive. With a scale of 0.5 a button gives (0.5, 0), or the full (1, 0) while the
// unscaledWith action is actuated.
Vec2 InputActionSet::Read(const InputAction& action, const ControlValues& controls) {
    const std::span bindings = action.bindings;
    Vec2 strongest{};
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const InputBinding& binding = bindings[i];
        // Parts have already been counted by the composite before them.
        if (binding.IsPart()) continue;
        const Vec2 value =
            binding.composite ? ReadComposite(bindings.subspan(i + 1), controls) : controls[binding.Effective()];
        if (value == Vec2()) continue;
        const InputAction* modifier = binding.unscaledWith.empty() ? nullptr : FindAction(binding.unscaledWith);
        // Uses actuated rather than held, so a disabled modifier works too. A modifier later in
        // the set still shows its state from the previous update here.
        strongest = Stronger(strongest, modifier && modifier->actuated ? value : value * binding.scale);
    }
    return strongest;
}

}  // namespace pundo
