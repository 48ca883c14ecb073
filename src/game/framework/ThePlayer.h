#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace pundo {

class Camera;
class SceneObject;

// What the kits ask of the player in the scene, without naming the player's folder. The player's own component
// gives the answers once (player/PlayerScript.cpp), and each looks for the player when asked: while there is none, a
// call does nothing and a question has its answer for no player.
struct PlayerAnswers {
    bool (*exists)() = nullptr;
    Ref<SceneObject> (*body)() = nullptr;
    void (*placeAt)(Vec3 position, Vec3 eulerAngles, bool fixStandingHeight) = nullptr;
    void (*setPointerMode)(bool on) = nullptr;
    bool (*isCursorEnabled)() = nullptr;
    void (*setInDialogue)(bool inDialogue) = nullptr;
    bool (*isAtCashier)() = nullptr;
    bool (*isBuilding)() = nullptr;
    void (*setFree)(bool isFree) = nullptr;
    void (*refreshHeldItem)() = nullptr;
    std::vector<Ref<Camera>> (*cameras)() = nullptr;
    void (*setFieldOfView)(float degrees) = nullptr;
    void (*setLookSensitivity)(float sensitivity) = nullptr;
    void (*setInvertedLook)(bool inverted) = nullptr;
};

namespace ThePlayer {

// For a static initialiser beside the player's component.
bool Answer(PlayerAnswers answers);

bool Exists();
Ref<SceneObject> Body();
// Teleports the player there, turned so, and sets the standing height anew when asked.
void PlaceAt(Vec3 position, Vec3 eulerAngles, bool fixStandingHeight);
// Frees the pointer from looking about, for a screen or a window, or gives it back.
void SetPointerMode(bool on);
// Empty while there is no player.
std::optional<bool> IsCursorEnabled();
// The cameras show what a talk shows, or the world again.
void SetInDialogue(bool inDialogue);
bool IsAtCashier();
bool IsBuilding();
// Lets the player walk and look about, or holds both, as a change of scene does.
void SetFree(bool isFree);
// Shows again what the hands hold, as after a change of scene.
void RefreshHeldItem();
// The player's cameras, the first showing the world; none while there is no player.
std::vector<Ref<Camera>> Cameras();
// The settings of the view: the field of view in degrees, the look's sensitivity (the mouse's; a gamepad turns
// faster), and whether looking up and down is turned over.
void SetFieldOfView(float degrees);
void SetLookSensitivity(float sensitivity);
void SetInvertedLook(bool inverted);

}  // namespace ThePlayer

}  // namespace pundo
