/*
 * Locks the cursor, plays the opening and then the closing animations, and loads the scene after
 * the active one in build order.
 */
#include "game/framework/menu/SplashScreenScript.h"

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {

void SplashScreenScript::Describe(Type<SplashScreenScript>& type) {
    type.Field("animOpen", &SplashScreenScript::animOpen).Required();
    type.Field("animClose", &SplashScreenScript::animClose).Required();
}

void SplashScreenScript::OnFirstFrame() {
    World<Input>().SetCursorLocked(true);
    AnimationOpenClose::OpenAll(animOpen);
    // Closing starts at 60% of the first opening animation's length: after 1.2 seconds if it lasts
    // 2. The list must not be empty.
    Delay(0.6f * animOpen.at(0)->AnimOpenDur(), &SplashScreenScript::Close);
}

void SplashScreenScript::Close() {
    AnimationOpenClose::CloseAll(animClose, {this, &SplashScreenScript::LoadNextScene});
}

void SplashScreenScript::LoadNextScene() {
    const std::vector<std::string> order = Scenes::BuildOrder();
    // Another scene must follow this one, since at() throws past the end.
    Scenes::Load(order.at(IndexOf(order, Scenes::ActiveName()) + 1));
}

}  // namespace pundo
