#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// A line around the models of its object and of those below, which fades in and out. It is enabled only while some of
// the line shows.
class Outline : public Component {
public:
    static void Describe(Type<Outline>& type);

    void FadeIn() { SetShown(true); }
    void FadeOut() { SetShown(false); }
    void SetShown(bool on);
    bool IsShown() const { return shown; }
    float CurrentWidth() const { return width * amount; }

    Color color{1, 0.96f, 0.8f};
    float width = 4;             // pixels on a screen 720 high
    float fadeDuration = 0.12f;  // real seconds
    bool throughWalls = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    bool shown = false;
    float amount = 0;  // 0..1
};

}  // namespace pundo
