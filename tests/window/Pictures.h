#pragma once

#include "support/driver/Driver.h"

namespace pundo {

// Nothing on screen is on its way: no camera is blending from one view to another, no fade is under way, no panel on
// the screen is opening, closing or sliding, the screen that is open has come to rest, every notice that is up has
// faded in, and no icon of a gain is rising.
bool IsPictureSettled();

// Waits until the picture has settled and its texts stand still, so that it shows the settled state whatever the frame
// rate. Throws, saying so, once the limit is up.
void WaitForPicture(Driver& driver, float limitSeconds = 5);
// The same, and this panel, which need not be a screen, is shown and has come to rest. What it shows may go on moving,
// as rays turn behind a prize.
void WaitForPicture(Driver& driver, const Target& panel, float limitSeconds = 5);
// The same, and nothing that the panel holds moves either: no card turns, no score fades in.
void WaitForStillPicture(Driver& driver, const Target& panel, float limitSeconds = 5);

// Steps until the player stands: in the same place two frames running.
void WaitForThePlayerToLand(Driver& driver);

// The signs over people and things that are drawn keep clear: none lies under the HUD, and no two cover much of one
// another. Returns how many are drawn.
int ExpectSignsClearOfTheHudAndOfOneAnother(const std::string& picture);

// Nothing in it or below it is fading, sliding or turning.
bool NothingMovesWithin(Ref<SceneObject> root);

}  // namespace pundo
