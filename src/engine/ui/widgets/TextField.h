#pragma once

#include <string>

#include "engine/ui/widgets/Widget.h"

namespace pundo {

class Text;
struct Keystroke;

// A character about to go into a text field. A validator changes it, or sets it to 0 to refuse it.
struct TypedCharacter {
    const std::string& text;
    int index;
    char32_t character;
};

// One line of text to type. With a gamepad, up and down turn the last character and right and left add and remove one.
class TextField : public Widget {
public:
    static void Describe(Type<TextField>& type);

    const std::string& GetText() const { return text; }
    // Notifies on a change.
    void SetText(std::string newText);
    void SetTextSilently(std::string newText);
    Ref<Text> Placeholder() const { return placeholder; }
    void SetMaxLength(int characters) { maxLength = characters; }
    void MoveCaretToEnd();

    bool IsEditing() const { return editing; }
    void BeginEdit();
    void EndEdit();
    // Takes this frame's typing; called by the UI.
    void ReadKeys();

    void OnPointerClick(const PointerEvent& event) override;
    void PaintOverChildren(Brush& brush, const Area& area) override;

    Callback<TypedCharacter&> validator;
    Event<std::string> onChanged;
    Event<std::string> onBeginEdit;
    Event<std::string> onEndEdit;  // however the editing ends
    Event<std::string> onSubmit;   // by Enter

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool SinksWhenPressed() const override { return false; }

private:
    void Apply(const Keystroke& stroke);
    void Insert(char32_t character);
    void Erase(int index);
    void Spell(glm::ivec2 step);
    void Submit();
    void MoveCaret(int index);
    void ShowText();
    int Length() const;

    std::string text;
    Ref<Text> label;
    Ref<Text> placeholder;
    int maxLength = 0;  // characters; 0 is no limit
    bool digitsOnly = false;

    bool editing = false;
    int caret = 0;
    float caretMovedAt = 0;  // real seconds
    bool caretShown = false;
};

}  // namespace pundo
