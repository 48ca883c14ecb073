#include "game/minigames/casino/CardRaycastInput.h"

#include "engine/data/Type.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiQueries.h"
#include "game/minigames/casino/Casiyes.h"
#include "game/minigames/casino/MatchingCards.h"
#include "game/player/PlayerScript.h"

namespace pundo {

namespace {

constexpr float kReach = 100;

}  // namespace

void CardRaycastInput::Describe(Type<CardRaycastInput>& type) {
    type.Register();
}

void CardRaycastInput::OnFrame() {
    const Input& input = World<Input>();
    if (!input.Pressed(MouseButton::Left) || Ui::ObjectAt(input.PointerPosition())) return;
    const auto player = PlayerScript::Existing();
    if (!player || !player->dialogueCameraComponent) return;
    // The seat's trigger, where the player sat down, lies between the table's view and the near cards: the nearest
    // card along the ray is the one pressed.
    const Ray ray = player->dialogueCameraComponent->ScreenRay(input.PointerPosition());
    for (const RayHit& hit : Physics::RaycastAll(ray, kReach)) {
        if (hit.collider->IsTrigger()) continue;
        if (const auto card = hit.object->Get<MatchCardObject>()) return card->Press();
        if (const auto card = hit.object->Get<CasiyesCardObject>()) return card->Press();
        return;
    }
}

}  // namespace pundo
