#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace pundo {

// Text with colour tags and inline sprites, which wraps and shrinks to fit its rectangle.
class Text : public Graphic {
public:
    static void Describe(Type<Text>& type);
    Text();
    ~Text() override;

    const std::string& GetText() const { return text; }
    void SetText(std::string newText);
    // What the player reads: the text without its tags.
    std::string PlainText();
    float FontSize() const { return size; }
    void SetFontSize(float newSize);
    void SetAlign(Anchor newAlign) { SetLook(align, newAlign); }
    void SetReadsTags(bool on);

    // For typing a text out: tags do not count, and the lines stay where the whole text puts them.
    int CharacterCount();
    void SetVisibleCharacters(int count) { SetLook(visibleCharacters, count); }  // negative shows all

    // The size that the text has been shrunk to, and whether it is too large even so.
    float ShownFontSize();
    bool Overflows();
    Area InkArea();  // where the lines lie, around the object's origin
    // Where a caret before that character of the first line stands.
    Vec2 CaretPosition(int index);

    std::optional<float> PreferredWidth() override;
    std::optional<float> PreferredHeight(float width) override;
    void Paint(Brush& brush, const Area& area) override;
    bool CatchesPointer() const override { return blocks.value_or(false); }
    void OnFieldsChanged() override;

private:
    struct Typeset;
    Typeset& Read();
    Typeset& FitInto(Vec2 room);

    std::string text;
    float size = 22;
    std::optional<float> minSize;  // 60% of the size unless given
    Anchor align = Anchor::Center;
    bool bold = true;
    bool wrap = true;
    bool tags = true;
    float lineHeight = 1.25f;  // times the size
    float outline = 0;
    Color outlineColor{0.23f, 0.13f, 0.08f, 1};
    float shadow = 0;  // how far below the letters it falls

    int visibleCharacters = -1;
    std::unique_ptr<Typeset> typeset;
};

}  // namespace pundo
