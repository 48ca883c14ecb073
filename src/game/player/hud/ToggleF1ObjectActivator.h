#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

// Hides and shows some objects together with the HUD.
class ToggleF1ObjectActivator : public Component {
public:
    static void Describe(Type<ToggleF1ObjectActivator>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void ToggleF1Listener(bool isActive);

    std::vector<Ref<SceneObject>> toggleObjects;
};

}  // namespace pundo
