#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/save/records/GlobalRecord.h"
#include "game/ui/IUIScreen.h"

namespace pundo {

class ControlButtonEditEntry;
class Slider;

using ControlLayout = std::vector<ControlButtonSaveData>;

// The editor in which the player moves and resizes copies of the on-screen controls.
class ControlSetupMenu : public Component, public IUIScreen {
public:
    static void Describe(Type<ControlSetupMenu>& type);

    // Only the first call does anything.
    void LoadControl(const ControlLayout& saved);
    // The default layout until there is another.
    const ControlLayout& SaveControl() const;

    void OpenMenu() override;
    void CloseMenu() override;

    void SetCurrentSelectedControlButton(Ref<ControlButtonEditEntry> control);
    void OnSliderValueChanged(float value);
    void ResetControlSetup_BtnClicked();

    Event<const ControlLayout&> onControlButtonEntryChanged;

private:
    ControlLayout ShownLayout() const;
    void SetPresetControlSetup(const ControlLayout& layout);

    std::vector<Ref<ControlButtonEditEntry>> _listControlButtonEntry;
    Ref<SceneObject> _sliderParentGO;
    Ref<Slider> _sizeSlider;
    Vec2 _sliderMinMaxValue{0.5f, 1.5f};
    ControlLayout _listDefaultControlButtonEntry;  // unless given, where the controls stand at first

    ControlLayout _currListControlButtonEntry;
    Ref<ControlButtonEditEntry> _currSelectedControlButton;
    bool hasLoaded = false;
};

}  // namespace pundo
