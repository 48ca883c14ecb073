/*
 * Instantiates the 'Game' template, and a Game component marks its object as kept when it is
 * created; a missing template is only logged.
 */
#include "game/player/controller/Game.h"

#include "engine/data/Resources.h"
#include "engine/scene/Scenes.h"

namespace pundo {

void Game::Describe(Type<Game>& type) {
    type.Register();
}

void Game::OnCreate() {
    Scenes::Keep(Object());
}

void GameInit::Init() {
    if (const Ref<SceneObject> game = Resources::Load<SceneObject>("Game"))
        Instantiate(game);
    else
        Log::Error("The template 'Game' was not found");
}

}  // namespace pundo
