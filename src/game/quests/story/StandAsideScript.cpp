#include "game/quests/story/StandAsideScript.h"

#include <algorithm>

namespace pundo {

void StandAsideScript::Describe(Type<StandAsideScript>& type) {
    type.Field("person", &StandAsideScript::person).Required();
    type.Field("sameElsewhere", &StandAsideScript::sameElsewhere).Required();
}

void StandAsideScript::OnLateFrame() {
    const bool elsewhere =
        std::ranges::any_of(sameElsewhere, [](const Ref<SceneObject>& copy) { return copy && copy->IsActive(); });
    if (elsewhere && person->IsActiveSelf()) {
        // His own story may bring him out again meanwhile (a morning, a step's end): he keeps standing aside.
        person->SetActive(false);
        isAside = true;
    } else if (!elsewhere && isAside) {
        isAside = false;
        person->SetActive(true);
    }
}

}  // namespace pundo
