#include "game/ui/hud/SpellingHint.h"

#include "engine/ui/UiQueries.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/TextField.h"
#include "game/player/input/InputManager.h"

namespace pundo {

void SpellingHint::Describe(Type<SpellingHint>& type) {
    type.Field("line", &SpellingHint::line).Required();
}

void SpellingHint::OnLateFrame() {
    const Ref<Widget> focused = Ui::Focused();
    const bool atField = World<UiSystem>().editedField || (focused && focused->Object()->Get<TextField>());
    line->SetActive(atField && InputManager::HintDevice() == InputDevice::Gamepad);
}

}  // namespace pundo
