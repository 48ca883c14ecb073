#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// The building kit's plain way of getting about: W, A, S, D and the mouse, on a dynamic body with a camera below it.
class PlayerController : public Component {
public:
    static void Describe(Type<PlayerController>& type);

    // Takes the menu's collapse event: the view turns only while the menu is out of the way.
    void BlockCamera(bool val) { stopCamRotation = !val; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void Move();
    void Turn();

    float camAngle = 20;  // the most pitch, in degrees
    float MoveSpeed = 7;  // metres a second
    float RotSpeed = 5;   // degrees for each unit of the mouse's move
    Ref<SceneObject> cam;
    bool stopCamRotation = false;
};

}  // namespace pundo
