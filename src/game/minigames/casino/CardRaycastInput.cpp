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
    const RayHit hit = Physics::Raycast(player->dialogueCameraComponent->ScreenRay(input.PointerPosition()), kReach);
    if (!hit) return;
    if (const auto card = hit.object->Get<MatchCardObject>()) return card->Press();
    if (const auto card = hit.object->Get<CasiyesCardObject>()) card->Press();
}

}  // namespace pundo
