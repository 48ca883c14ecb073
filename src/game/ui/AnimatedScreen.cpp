/*
 * Switches the screen and its animated parts on before the opening animations start, and hides the
 * screen again only through the callback given to the closing ones.
 */
#include "game/ui/AnimatedScreen.h"

namespace pundo {

void AnimatedScreen::Describe(Type<AnimatedScreen>& type) {
    type.Field("anims", &AnimatedScreen::anims);
    type.Operation("OpenMenu", [](AnimatedScreen& screen) { screen.OpenMenu(); });
    type.Operation("CloseMenu", [](AnimatedScreen& screen) { screen.CloseMenu(); });
    type.Operation("CloseUI", [](AnimatedScreen& screen) { screen.CloseUI(); });
}

void AnimatedScreen::OpenMenu() {
    SetActive(true);
    for (const auto& anim : anims) anim->SetActive(true);
    AnimationOpenClose::OpenAll(anims);
}

void AnimatedScreen::CloseMenu() {
    // Hiding at once would cut the closing animations off.
    AnimationOpenClose::CloseAll(anims, {this, [this] { SetActive(false); }});
}

}  // namespace pundo
