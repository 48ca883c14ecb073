/*
 * Keeps three lists of named holds, for the pause, for running time and for escape. Both lists
 * that bear on time change through one helper, which compares the outcome before and after and
 * sets the time scale only when it flips. Escape has no such effect: its list is merely asked.
 */
#include "game/ui/ScreenHolds.h"

#include "engine/core/Time.h"
#include "engine/data/Type.h"

namespace pundo {

void ScreenHolds::Describe(Type<ScreenHolds>& type) {
    type.Register();
}

void ScreenHolds::SetPause(SourceList& list, bool held, std::string_view source) {
    const auto holds = Instance();
    const bool stood = holds->Stands();
    list.Set(held, source);
    // With the pause held, a first hold on running time turns Stands from true to false and sets
    // 1; releasing it sets 0 again. A second pause hold flips nothing.
    if (holds->Stands() != stood) Time::SetScale(stood ? 1 : 0);
}

void ScreenHolds::HoldPause(std::string_view source) {
    SetPause(Instance()->pause, true, source);
}

void ScreenHolds::ReleasePause(std::string_view source) {
    SetPause(Instance()->pause, false, source);
}

void ScreenHolds::HoldTimeRunning(std::string_view source) {
    SetPause(Instance()->timeRunning, true, source);
}

void ScreenHolds::ReleaseTimeRunning(std::string_view source) {
    SetPause(Instance()->timeRunning, false, source);
}

void ScreenHolds::HoldEscape(std::string_view source) {
    SetEscapeHeld(true, source);
}

void ScreenHolds::ReleaseEscape(std::string_view source) {
    SetEscapeHeld(false, source);
}

void ScreenHolds::SetEscapeHeld(bool held, std::string_view source) {
    Instance()->escape.Set(held, source);
}

bool ScreenHolds::Stands() const {
    return pause.IsHeld() && !timeRunning.IsHeld();
}

bool ScreenHolds::IsPauseHeld() {
    const auto holds = Existing();
    return holds && holds->pause.IsHeld();
}

bool ScreenHolds::IsEscapeHeld() {
    const auto holds = Existing();
    return holds && holds->escape.IsHeld();
}

}  // namespace pundo
