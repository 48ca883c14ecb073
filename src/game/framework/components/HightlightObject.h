#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class Outline;

// Draws a line around its object that shows through walls. It is enabled only while it does.
class HightlightObject : public Component {
public:
    static void Describe(Type<HightlightObject>& type);

    void Highlight(bool flag);

private:
    void OnCreate() override;
    void OnDisable() override { UpdateMaterialProperties(false); }
    void UpdateMaterialProperties(bool flag);

    Color highlightColor = kWhite;
    float durationAnimation = 1;  // seconds to fade in or out
    Ref<Outline> outline;
};

}  // namespace pundo
