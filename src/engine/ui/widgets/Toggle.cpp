/*
 * Holds an on/off state and shows it by activating one list of objects and deactivating another.
 * Clicks and both setters meet in Switch, which also turns exclusive siblings off; enabling only
 * reapplies the picture.
 */
#include "engine/ui/widgets/Toggle.h"

namespace pundo {

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Widget>();
    type.Field("on", &Toggle::on);
    type.Field("exclusive", &Toggle::exclusive);
    type.Field("whenOn", &Toggle::whenOn);
    type.Field("whenOff", &Toggle::whenOff);
    type.Field("onChanged", &Toggle::onChanged);
    type.Operation("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool newOn) {
    Switch(newOn, true);
}

void Toggle::SetOnSilently(bool newOn) {
    Switch(newOn, false);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    // An exclusive toggle asks for on at every click, so clicking one that is already on changes
    // nothing.
    if (event.IsPrimary() && IsInteractable()) SetOn(exclusive || !on);
}

void Toggle::OnEnable() {
    Widget::OnEnable();
    ShowState();
}

void Toggle::Switch(bool newOn, bool notify) {
    // The state is stored before the siblings are visited, so their listeners already see this one
    // on. Siblings are switched to false, which skips the loop below and ends the recursion. Their
    // notifications come before this one's.
    if (std::exchange(on, newOn) == newOn) return;
    if (on && exclusive && Object()->Parent()) {
        for (const Ref<SceneObject>& sibling : Object()->Parent()->Children()) {
            const Ref<Toggle> other = sibling->Get<Toggle>();
            if (other && other != this && other->exclusive) other->Switch(false, notify);
        }
    }
    ShowState();
    if (notify) onChanged.Raise(on);
}

void Toggle::ShowState() {
    for (const Ref<SceneObject>& object : whenOn) {
        if (object) object->SetActive(on);
    }
    for (const Ref<SceneObject>& object : whenOff) {
        if (object) object->SetActive(!on);
    }
}

}  // namespace pundo
