#pragma once

#include <string>

#include "engine/ui/Sprite.h"
#include "game/framework/localisation/SubstituteText.h"

// The short way to the banner at the top of the screen. A refusal of what the player tried is `Refuse`, once, with
// the sound; where its rule shows it without the sound, `silent` says so at the call. `Notify` is for news.
//
//     if (closed) return Refuse("cant-open-business-night");
//     if (holding) return Refuse("popup-hand-inventory-full", {.silent = true});
//     Refuse("staff-drink-is-using-refrigerator", {.rest = &_sfxOnCooldown});
//     Notify("popup-rank-needed", {.substituteText = {{"{value}", rank}}});
namespace pundo {

enum class PopUpType { Default, PermanentNormal, PermanentWarning, Warning };

// The sound of a refusal that a held button repeats at once: it sounds, then rests that long while the notice still
// shows each time. Its owner keeps one for each of its refusals that rest together.
struct SoundRest {
    float seconds = 1;  // game seconds
    float until = 0;    // the game time from which it sounds again
};

// How a notice differs from the usual one.
struct NoticeOptions {
    Substitutions substituteText;
    std::string SubtextID;  // a second line
    bool useTextID = true;  // false shows both lines as they are
    Sprite messageIcon;
    float duration = 3;  // real seconds between sliding in and sliding out
    PopUpType type = PopUpType::Default;
    bool bypassStopNotify = false;  // shown even while the HUD is hidden
    bool silent = false;            // a refusal without the sound "Duck Fail"
    std::string raisedOn;           // a refusal's screen, current as it was raised: the notice goes when it closes
    SoundRest* rest = nullptr;      // a refusal's sound that rests between quick repeats
};

class OpenClosePopUp;

// Does nothing in a scene without the banner.
void Notify(const std::string& textID, NoticeOptions options = {});

// Says why an action is not allowed: the notice, and the sound "Duck Fail" unless it is silent. What was tried on a
// screen is answered on it: the notice goes when that screen closes, and does not linger over the one below.
void Refuse(const std::string& textID, NoticeOptions options = {});
// The sound alone, where the rule gives no reason or the screen shows it already.
void Refuse();
// The same with a panel of its own, such as "not enough money": the sound, then the panel opens.
void RefuseWith(OpenClosePopUp& popup);

// Lets the icon of something gained rise on the HUD.
void NotifyObtained(Sprite icon);

}  // namespace pundo
