#pragma once

#include <string>
#include <vector>

#include "engine/ui/widgets/Widget.h"

namespace pundo {

class Text;

// Shows one of several options, and opens a list of them all over everything else.
class Dropdown : public Widget {
public:
    static void Describe(Type<Dropdown>& type);

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> newOptions);
    int Value() const { return value; }
    // Clamps, and notifies on a change.
    void SetValue(int index);
    void SetValueSilently(int index);

    bool IsOpen() const { return static_cast<bool>(list); }
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent& event) override;

    Event<int> onChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFrame() override;
    void OnLateFrame() override;
    Ref<SceneObject> AddSheet();
    void AddOption(Ref<SceneObject> rows, int index);

    std::vector<std::string> options;
    int value = 0;
    Ref<Text> label;
    Color listColor{1, 0.98f, 0.94f, 1};
    Color chosenColor{1, 0.85f, 0.55f, 1};

    Ref<SceneObject> list;
    bool cancelled = false;
};

}  // namespace pundo
