#pragma once

#include "engine/ui/UiElement.h"

namespace pundo {

// Fades, locks or lets the pointer through its object and all below it. Groups inside groups multiply. A group that
// is faded out wholly costs nothing and catches no pointer.
class UiGroup final : public UiElement {
public:
    static void Describe(Type<UiGroup>& type);

    float Alpha() const { return alpha; }
    void SetAlpha(float newAlpha) { SetLook(alpha, Clamp01(newAlpha)); }
    Tween TweenAlpha(float to, float seconds);
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }
    bool BlocksPointer() const { return blocks; }
    void SetBlocksPointer(bool on) { blocks = on; }

    void PrepareBrush(Brush& brush, const Area& area) override;
    bool IgnoresPointer() const override { return !blocks; }
    bool HidesAll() const override { return alpha <= 0; }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocks = true;
};

// Cuts its children off at the edge of its rectangle.
class UiClip final : public UiElement {
public:
    static void Describe(Type<UiClip>& type);

    std::optional<float> ClipRadius() const override { return radius; }

private:
    float radius = 0;
};

}  // namespace pundo
