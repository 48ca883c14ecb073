#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/Asset.h"
#include "engine/input/InputAction.h"

namespace pundo {

class ControlValues;

// What on-screen controls are feeding, by action name.
using OnScreenValues = std::map<std::string, Vec2, std::less<>>;

// An asset of action maps. Once loaded it follows the devices; its actions start disabled. It lasts as long as the
// application, so pointers to its actions may be kept.
class InputActionSet : public Asset {
public:
    static void Describe(Type<InputActionSet>& type);

    InputActionSet() = default;
    explicit InputActionSet(std::vector<InputActionMap> maps) : maps(std::move(maps)) {}
    void OnLoaded() override;

    // Null when there is none.
    InputAction* FindAction(std::string_view name);
    InputActionMap* FindMap(std::string_view name);
    InputActionMap* MapOf(const InputAction& action);
    std::vector<InputAction*> AllActions();
    void SetEnabled(bool on);

    // The empty control brings the default back.
    void Override(InputAction& action, int bindingIndex, Control control);
    std::string OverridesAsJson() const;
    // Replaces all overrides. Entries that name nothing known are passed over, and so is a text that is not JSON.
    void LoadOverrides(std::string_view json);

    Event<> onBindingsChanged;

private:
    friend class Input;

    void BeginFrame();
    void Update(const ControlValues& controls, const OnScreenValues& onScreen);
    Vec2 Read(const InputAction& action, const ControlValues& controls);

    std::vector<InputActionMap> maps;
};

}  // namespace pundo
