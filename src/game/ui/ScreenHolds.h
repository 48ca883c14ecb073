#pragma once

#include <string_view>

#include "game/framework/Singleton.h"
#include "game/framework/utility/SourceList.h"

namespace pundo {

// The screen stack's say over the time scale and the escape key. The stack holds the pause for its own screens; what
// else shows over the game and must have it stand still, or must keep escape from the pause panel (a window, a
// claim, a station's view, a minigame's round, a saving loader), holds them here under a name of its own, and nothing
// else sets the time scale for a screen or keeps escape back. A release under a name lets go of that name's hold, made
// once or more; the game runs again, and escape opens the pause again, only once the last hold has gone, in whatever
// order they go. The holds live and die with the scene, as the things that make them do.
//
//     ScreenHolds::HoldEscape("fishing");     // as the player takes the rod
//     ScreenHolds::ReleaseEscape("fishing");  // as the player puts it away
class ScreenHolds : public SceneInstance<ScreenHolds> {
public:
    static void Describe(Type<ScreenHolds>& type);

    // The game stands still (time scale 0) from the first hold of the pause, and runs at full speed (1) once the last
    // has gone. The scale is set only then, so that what else sets it meanwhile, as a slowdown, keeps its own.
    static void HoldPause(std::string_view source);
    static void ReleasePause(std::string_view source);
    // A cutscene that plays beneath a pausing screen, as the shop's crate opening: time runs while it holds, whatever
    // holds the pause, and stands again when it lets go.
    static void HoldTimeRunning(std::string_view source);
    static void ReleaseTimeRunning(std::string_view source);
    // Escape opens the pause panel, and leaves the minigames that listen for it, only while nothing holds it.
    static void HoldEscape(std::string_view source);
    static void ReleaseEscape(std::string_view source);
    static void SetEscapeHeld(bool held, std::string_view source);

    static bool IsPauseHeld();
    static bool IsEscapeHeld();

private:
    static void SetPause(SourceList& list, bool held, std::string_view source);
    bool Stands() const;

    SourceList pause;
    SourceList timeRunning;
    SourceList escape;
};

}  // namespace pundo
