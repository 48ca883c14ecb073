#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/input/Control.h"
#include "engine/scene/Component.h"

namespace pundo {

class InputAction;
class Text;

// One binding on the controls screen: it shows the key, waits for another, and resets it.
class RebindActionUI : public Component {
public:
    static void Describe(Type<RebindActionUI>& type);

    void SetActionReference(std::string actionName);
    void SetBindingId(std::string id);

    void StartInteractiveRebind();
    // Escape, or a button of another device than the binding's, does this too.
    void CancelRebind();
    bool IsWaiting() const { return m_RebindOperation.has_value(); }
    // Whatever has taken the default key meanwhile gets this binding's key in exchange.
    void ResetToDefault();

    void UpdateBindingDisplay();
    void UpdateActionLabel();

    // The row, the display string, the device's name and the control's path.
    Event<Ref<RebindActionUI>, std::string, std::string, std::string> m_UpdateBindingUIEvent;
    Event<Ref<RebindActionUI>> m_RebindStartEvent;
    Event<Ref<RebindActionUI>> m_RebindStopEvent;

private:
    // The binding that waits for a key.
    struct Operation {
        InputAction* action = nullptr;
        int bindingIndex = 0;            // index into the action's bindings
        bool allCompositeParts = false;  // the following parts are asked for in turn
    };

    void OnEnable() override;
    void OnDisable() override;

    InputAction* Action() const;
    // The index of the row's binding in its action. An unknown id is logged.
    std::optional<int> ResolveActionAndBinding() const;
    void PerformInteractiveRebind(Operation operation);
    void OnControlPressed(Control control);
    void EndRebind();
    bool SwapResetBindings(InputAction& action, int bindingIndex);

    std::string m_Action;
    std::string m_BindingId;
    Ref<Text> m_ActionLabel;
    Ref<Text> m_BindingText;
    Ref<Text> m_RebindText;
    Ref<Text> m_RebindText2;
    Ref<SceneObject> m_RebindOverlay;
    Ref<SceneObject> m_DuplicateOverlay;
    std::optional<Operation> m_RebindOperation;
};

}  // namespace pundo
