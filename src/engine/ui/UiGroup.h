#pragma once

#include "engine/ui/UiElement.h"

namespace pundo {

// Fades, locks or lets the pointer through its object and all below it. Groups inside groups multiply. A group that
// is faded out wholly costs nothing and catches no pointer. One that is leaving, as a panel while it fades out, takes
// neither the pointer nor the pad's focus whatever its own settings say, so that they go at once to what it uncovers;
// its settings stand again as it stops leaving or is switched off.
class UiGroup final : public UiElement {
public:
    static void Describe(Type<UiGroup>& type);

    float Alpha() const { return alpha; }
    void SetAlpha(float newAlpha) {
        const bool hid = HidesAll();
        SetLook(alpha, Clamp01(newAlpha));
        if (hid != HidesAll()) Reshow();
    }
    Tween TweenAlpha(float to, float seconds);
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }
    bool BlocksPointer() const { return blocks; }
    void SetBlocksPointer(bool on) { blocks = on; }
    bool IsLeaving() const { return leaving; }
    void SetLeaving(bool on) { leaving = on; }
    bool TakesInput() const { return interactable && !leaving; }

    void PrepareBrush(Brush& brush, const Area& area) override;
    bool IgnoresPointer() const override { return !blocks || leaving; }
    bool HidesAll() const override { return alpha <= 0; }

private:
    void OnDisable() override;

    float alpha = 1;
    bool interactable = true;
    bool blocks = true;
    bool leaving = false;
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
