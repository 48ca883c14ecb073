/*
 * Forwards each question or call about the player to a function pointer in one shared table, which
 * Answer fills by copying the whole struct. A pointer is tested before it is called, so an entry
 * left null makes a call do nothing and a question fall back to false, null, nullopt or an empty
 * list.
 */
#include "game/framework/ThePlayer.h"

#include "engine/scene/SceneObject.h"

namespace pundo {
namespace {

// Given by a static initialiser, before the application exists; never changed after.
PlayerAnswers& Answers() {
    // A function-local static is built on first use, so a static initialiser in another source
    // file can store its answers whatever the order in which files are initialised.
    static PlayerAnswers answers;
    return answers;
}

}  // namespace

bool ThePlayer::Answer(PlayerAnswers answers) {
    Answers() = answers;
    // The constant result lets a namespace-scope variable be initialised by this call, which is
    // how it runs at start-up.
    return true;
}

bool ThePlayer::Exists() {
    return Answers().exists && Answers().exists();
}

Ref<SceneObject> ThePlayer::Body() {
    return Answers().body ? Answers().body() : nullptr;
}

void ThePlayer::PlaceAt(Vec3 position, Vec3 eulerAngles, bool fixStandingHeight) {
    if (Answers().placeAt) Answers().placeAt(position, eulerAngles, fixStandingHeight);
}

void ThePlayer::SetPointerMode(bool on) {
    if (Answers().setPointerMode) Answers().setPointerMode(on);
}

std::optional<bool> ThePlayer::IsCursorEnabled() {
    // Existence is asked first, so that an empty result is not mistaken for a cursor that is off.
    if (!Exists() || !Answers().isCursorEnabled) return std::nullopt;
    return Answers().isCursorEnabled();
}

void ThePlayer::SetInDialogue(bool inDialogue) {
    if (Answers().setInDialogue) Answers().setInDialogue(inDialogue);
}

bool ThePlayer::IsAtCashier() {
    return Answers().isAtCashier && Answers().isAtCashier();
}

bool ThePlayer::IsBuilding() {
    return Answers().isBuilding && Answers().isBuilding();
}

void ThePlayer::SetFree(bool isFree) {
    if (Answers().setFree) Answers().setFree(isFree);
}

void ThePlayer::RefreshHeldItem() {
    if (Answers().refreshHeldItem) Answers().refreshHeldItem();
}

std::vector<Ref<Camera>> ThePlayer::Cameras() {
    return Answers().cameras ? Answers().cameras() : std::vector<Ref<Camera>>{};
}

void ThePlayer::SetFieldOfView(float degrees) {
    if (Answers().setFieldOfView) Answers().setFieldOfView(degrees);
}

void ThePlayer::SetLookSensitivity(float sensitivity) {
    if (Answers().setLookSensitivity) Answers().setLookSensitivity(sensitivity);
}

void ThePlayer::SetInvertedLook(bool inverted) {
    if (Answers().setInvertedLook) Answers().setInvertedLook(inverted);
}

}  // namespace pundo
