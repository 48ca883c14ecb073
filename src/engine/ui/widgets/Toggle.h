#pragma once

#include "engine/ui/widgets/Widget.h"

namespace pundo {

// A switch or check box. An exclusive one switches its exclusive siblings off, and a click cannot switch it off.
class Toggle : public Widget {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return on; }
    // Notifies on a change.
    void SetOn(bool newOn);
    void SetOnSilently(bool newOn);

    void OnPointerClick(const PointerEvent& event) override;

    Event<bool> onChanged;

protected:
    void OnEnable() override;

private:
    void Switch(bool newOn, bool notify);
    void ShowState();

    bool on = false;
    bool exclusive = false;
    std::vector<Ref<SceneObject>> whenOn;
    std::vector<Ref<SceneObject>> whenOff;
};

}  // namespace pundo
