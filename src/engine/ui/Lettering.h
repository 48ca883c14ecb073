#pragma once

#include <memory>
#include <string>

#include "engine/render/PictureView.h"
#include "engine/ui/Area.h"

namespace pundo {

class Camera;
class DrawList;

// Words and symbols painted on a sign, in the object's x-y plane. They read rightly from both sides.
class Lettering : public Component, public PicturePainter {
public:
    static void Describe(Type<Lettering>& type);
    Lettering();
    ~Lettering() override;

    const std::string& GetText() const { return text; }
    void SetText(std::string newText);
    Color GetColor() const { return color; }
    void SetColor(Color newColor);

    void PaintFor(const Camera& camera, DrawList& list);
    void PaintPicture(DrawList& list) override;
    void OnFieldsChanged() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PaintSeenFrom(Vec3 eye, DrawList& list);
    void Repaint();

    std::string text;
    float size = 0.3f;  // metres from one line to the next
    Color color = kWhite;
    std::optional<Vec2> within;  // metres; the text wraps and shrinks to stay inside
    Anchor align = Anchor::Center;
    float outline = 0;  // as a share of the size
    Color outlineColor{0.23f, 0.13f, 0.08f, 1};
    bool lit = true;  // otherwise it shines at night

    std::unique_ptr<DrawList> picture;
    int atlasGeneration = 0;
};

}  // namespace pundo
