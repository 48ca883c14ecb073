/*
 * Passes an activation to the first buff of the asked kind and counts the listed buffs down each
 * frame.
 */
#include "game/player/buffs/PlayerBuffManager.h"

#include "game/framework/scenes/SceneLoadManager.h"

namespace pundo {

void PlayerBuffManager::Describe(Type<PlayerBuffManager>& type) {
    type.Field("buffsList", &PlayerBuffManager::buffsList);
}

void PlayerBuffManager::ActivateBuff(PlayerBuffTypeEnum type, float duration) {
    const auto* buff = FindIf(buffsList, [type](const auto& candidate) { return candidate->type == type; });
    if (buff) (*buff)->ActivateBuff(duration);
}

void PlayerBuffManager::OnFrame() {
    // Time spent behind a loading screen does not use up a buff.
    if (SceneLoadManager::IsLoadingScreenUp()) return;
    for (const Ref<PlayerBuffBaseClass>& buff : buffsList) buff->CountDown(Time::Delta());
}

}  // namespace pundo
