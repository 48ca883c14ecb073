/*
 * Runs three props that the player can use: a television, a jukebox and a writable board. The
 * television changes its screen material from a timer and keeps its state only in memory. The
 * jukebox and the board turn their state into a string and back, and apply it at once in
 * SetItemProperties, so restoring an item and changing it by hand end in the same display or sound
 * code.
 */
#include "game/customisation/decor/DecorProps.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/Model.h"
#include "engine/ui/Lettering.h"
#include "game/framework/audio/AudioManager.h"
#include "game/ui/UIUtilityManager.h"

namespace pundo {
namespace {

// Which picture a television shows is a look, so it leaves the game's draws alone.
RandomStream& Channels() {
    return World<RandomStream>();
}

}  // namespace

void InteractableTvScript::Describe(Type<InteractableTvScript>& type) {
    using Self = InteractableTvScript;
    type.Base<TriggerEventBaseClass>();
    type.Field("mesh", &Self::mesh).Required();
    type.Field("screenMatIdx", &Self::screenMatIdx);
    type.Field("imgChangeDur", &Self::imgChangeDur);
    type.Field("offMat", &Self::offMat);
    type.Field("tvMatList", &Self::tvMatList);
}

void InteractableTvScript::OnFirstFrame() {
    TriggerEventBaseClass::OnFirstFrame();
    // Goes through TurnTV so that the flag and the screen material start out in agreement.
    TurnTV(false);
}

void InteractableTvScript::ShowPicture(const Material& material) {
    mesh->SetMaterial(screenMatIdx, material);
}

void InteractableTvScript::TurnTV(bool turnOn) {
    isOn = turnOn;
    if (AudioManager::HasInstance()) AudioManager::Instance()->PlaySFXAtPoint(isOn ? "Tv On" : "Tv Off", Position());
    if (!isOn) return ShowPicture(offMat);
    // With no pictures listed, the screen keeps the material it has.
    if (!tvMatList.empty()) ShowPicture(tvMatList[Channels().Int(0, Count(tvMatList))]);
}

void InteractableTvScript::OnFrame() {
    // With one picture there is nothing to change to, so the timer does not run.
    if (!isOn || tvMatList.size() <= 1) return;
    timer += Time::Delta();
    if (timer < imgChangeDur) return;
    // Restarts from zero and drops any overshoot: with a duration of 4 and frames of 0.3 seconds,
    // the change comes at 4.2 and the next one 4.2 later.
    timer = 0;
    ShowPicture(tvMatList[Channels().Int(0, Count(tvMatList))]);
}

void InteractableTvScript::Execute() {
    TriggerEventBaseClass::Execute();
    TurnTV(!isOn);
}

void JukeboxScript::Describe(Type<JukeboxScript>& type) {
    type.Field("isOn", &JukeboxScript::isOn);
    type.Field("audio", &JukeboxScript::audio);
    type.Operation("ToggleOnOff", &JukeboxScript::ToggleOnOff);
    type.Operation("TurnOff", &JukeboxScript::TurnOff);
}

void JukeboxScript::SetItemProperties(const std::string& properties) {
    // Only the exact text "ON" switches it on; an empty string or "on" means off.
    isOn = properties == "ON";
    SetAudioSource();
}

void JukeboxScript::SetAudioSource() {
    // Without an assigned source, one is looked up through the component and kept. If there is
    // none either, the flag still changes and is still reported by GetItemProperties.
    if (!audio) audio = Get<AudioSource>();
    if (!audio) return;
    isOn ? audio->Play() : audio->Stop();
}

void JukeboxScript::ToggleOnOff() {
    isOn = !isOn;
    SetAudioSource();
}

void JukeboxScript::TurnOff() {
    isOn = false;
    SetAudioSource();
}

void PlankScript::Describe(Type<PlankScript>& type) {
    type.Field("displayText", &PlankScript::displayText).Required();
    type.Field("currText", &PlankScript::currText);
    type.Operation("Interact", &PlankScript::Interact);
}

void PlankScript::SetItemProperties(const std::string& properties) {
    currText = properties;
    SetDisplayText();
}

void PlankScript::SetDisplayText() {
    displayText->SetText(currText);
}

void PlankScript::Interact() {
    PlaySFX("Papan");
    // The box opens with the present words filled in, and OK leads to SetItemProperties, which
    // stores the new text and redraws the board.
    UIUtilityManager::Instance()->ShowPopUpWindowTextBox({
        .titleStringID = "plank-popup-title",
        .contentStringID = "plank-popup-content",
        .inputFillText = currText,
        .OnOkBtnClicked = {this, &PlankScript::SetItemProperties},
        .okBtnStringID = "general_ok",
        .cancelBtnStringID = "general-cancel",
        .lockInputAndPauseGame = true,
    });
}

}  // namespace pundo
