/*
 * Opens and shuts the door to a hidden room by day, hour and number of purchases, and runs what
 * happens inside. CheckIsOn combines _isDay, _isTime and _itemPurchasedCount, so whatever changes
 * one of them calls it afterwards. Purchases raise the count; going over the limit shuts the door
 * and sets the creatures patrolling, and a caught player is fined and teleported out after the
 * dialogue. SetUp has to come before the saved count is loaded, since loading may already open the
 * door and reset the creatures.
 */
#include "game/events/backroom/EasterEggBackroom.h"

#include <charconv>

#include "engine/audio/AudioSource.h"
#include "game/business_day/clock/DayNightLightningPreset.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/business_day/statistics/BusinessStatTrackingSystem.h"
#include "game/events/backroom/BackroomCreatureParent.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/scenes/UnstuckUtilitiy.h"
#include "game/player/TeleportPlayerScript.h"
#include "game/quests/QuestsHud.h"
#include "game/rewards/shops/OnTriggerBuyBuildItem.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"
#include "game/save/records/BusinessStatTypeEnum.h"

namespace pundo {

void EasterEggBackroom::Describe(Type<EasterEggBackroom>& type) {
    using Self = EasterEggBackroom;
    type.Field("_backroom", &Self::_backroom).Required();
    type.Field("_doorToBackroom", &Self::_doorToBackroom).Required();
    type.Field("_unstuckPos", &Self::_unstuckPos);
    type.Field("_daysMultipleOf", &Self::_daysMultipleOf);
    type.Field("isAvailableAllTheTime", &Self::isAvailableAllTheTime);
    type.Field("timeStartAvailable", &Self::timeStartAvailable);
    type.Field("timeStopAvailable", &Self::timeStopAvailable);
    type.Field("_lightingPreset", &Self::_lightingPreset);
    type.Field("_backroomBGM", &Self::_backroomBGM).Names("sound");
    type.Field("_sfxPurchaseOverLimit", &Self::_sfxPurchaseOverLimit).Names("sound");
    type.Field("_sfxPlayerCaught", &Self::_sfxPlayerCaught).Names("sound");
    type.Field("_teleportPlayer", &Self::_teleportPlayer).Required();
    type.Field("_teleportToBackroom", &Self::_teleportToBackroom).Required();
    type.Field("_teleportOutBackroom", &Self::_teleportOutBackroom).Required();
    type.Field("_triggerPurchases", &Self::_triggerPurchases);
    type.Field("_limitPurchase", &Self::_limitPurchase);
    type.Field("_lpCaughtPunishment", &Self::_lpCaughtPunishment);
    type.Field("_creatures", &Self::_creatures);
    type.Field("onEasterEggOn", &Self::onEasterEggOn);
    type.Field("onEasterEggOff", &Self::onEasterEggOff);
    type.Field("onPurchaseOverLimit", &Self::onPurchaseOverLimit);
    type.Operation("Interact_TeleportToBackRoom", &Self::Interact_TeleportToBackRoom);
    type.Operation("Interact_TeleportOutBackroom", &Self::Interact_TeleportOutBackroom);
}

bool EasterEggBackroom::IsOnDay(int day, int daysMultipleOf) {
    // The zero test also guards the remainder below against division by zero. With a multiple of
    // 3, day 6 passes and day 7 does not.
    if (day == 0 || daysMultipleOf == 0) return false;
    if (daysMultipleOf == -1) return true;
    return day % daysMultipleOf == 0;
}

int EasterEggBackroom::getCurrentDay() const {
    const auto stats = BusinessStatTrackingSystem::Existing();
    // Without statistics the day is 0, which IsOnDay refuses, so the door stays shut.
    return stats ? stats->CurrentDay() : 0;
}

std::string EasterEggBackroom::GetSaveString() const {
    // The prefix already ends in the separator, so a count of 2 gives "EGBroom|2", the form that
    // Load takes apart.
    return fmt::format("{}{}", ITEM_PURCHASE_COUNT_ID, _itemPurchasedCount);
}

void EasterEggBackroom::GatherInto(std::vector<std::string>& dailyStringList) const {
    const auto entry = std::ranges::find_if(
        dailyStringList, [](const std::string& each) { return each.starts_with(ITEM_PURCHASE_COUNT_ID); });
    // Replacing the entry keeps a single count in the list; Load stops at the first one it finds.
    if (entry != dailyStringList.end()) {
        *entry = GetSaveString();
    } else {
        dailyStringList.push_back(GetSaveString());
    }
}

void EasterEggBackroom::OnFirstFrame() {
    SetUp();
}

void EasterEggBackroom::SetUp() {
    // Both the first frame and OnGameInitialized call this. A second run would append the callback
    // below to each creature again, and a catch would then be fined twice.
    if (std::exchange(_hasSetUp, true)) return;
    _backroom->SetActive(false);
    if (_unstuckPos) _unstuckPos->SetActive(false);
    for (const Ref<OnTriggerBuyBuildItem>& trigger : _triggerPurchases) {
        if (!trigger) continue;
        // Removing this owner first leaves one handler per trigger, even if the same trigger is
        // listed twice.
        trigger->onItemBoughtTrigger.RemoveOwner(this);
        trigger->onItemBoughtTrigger.Add(this, &EasterEggBackroom::OnItemBoughtTriggerCallback);
    }
    for (const Ref<BackroomCreatureParent>& creature : _creatures) {
        if (!creature) continue;
        // The parent's own first frame may come later, and a creature that is not initialized
        // ignores state changes.
        creature->InitializeCreature();
        if (const auto npc = creature->CreatureNPC()) {
            npc->onFinishDialogueCaught.emplace_back(this, &EasterEggBackroom::OnCreatureFinishDialogueCaughtCallback);
        }
    }
}

// Called by the game's start-up, once the saved game is in the scene.
void EasterEggBackroom::OnGameInitialized() {
    SetUp();
    const auto clock = DayNightManager::Existing();
    if (isAvailableAllTheTime) {
        // A room open at all hours has this flag set here for good and does not listen to the
        // clock.
        _isTime = true;
    } else if (clock) {
        clock->timeChanged.Add(this, &EasterEggBackroom::OnTimeChangedCallback);
        _listensToTime = true;
        // Only the flag is set here. The door waits for Load, when the day and the count are known
        // too.
        CheckTime(clock->timeOfDay, true);
    }
    if (clock) clock->OnChangeDay.Add(this, &EasterEggBackroom::OnDayChangedCallback);
    _isDay = IsOnDay(getCurrentDay());
    _itemPurchasedCount = 0;
    if (_unstuckPos) {
        if (const auto unstuck = UnstuckUtilitiy::Existing();
            unstuck && !Contains(unstuck->safePosition, _unstuckPos)) {
            // The spot is listed with the safe positions once, and is switched on and off together
            // with the room.
            unstuck->safePosition.push_back(_unstuckPos);
        }
    }
    Load();
}

void EasterEggBackroom::OnDestroy() {
    const auto clock = DayNightManager::Existing();
    if (!clock) return;
    // The time handler exists only if the room keeps hours, whereas the day handler is added
    // whenever there is a clock.
    if (_listensToTime) clock->timeChanged.RemoveOwner(this);
    clock->OnChangeDay.RemoveOwner(this);
}

// A count that does not read is no purchase.
void EasterEggBackroom::Load() {
    int count = 0;
    for (const std::string& entry : OfflineDataManager::Instance()->dailyStringList) {
        if (!entry.starts_with(ITEM_PURCHASE_COUNT_ID)) continue;
        // The second of the parts between the separators.
        std::string_view number = std::string_view(entry).substr(entry.find(ITEM_PURCHASE_SEPERATOR) + 1);
        // For "EGBroom|2" this leaves "2", as it would for "EGBroom|2|x"; with no further
        // separator the rest is taken whole.
        number = number.substr(0, number.find(ITEM_PURCHASE_SEPERATOR));
        const char* end = number.data() + number.size();
        // The whole part has to be a number: "2a" reads as 2 but stops before the end, so the
        // count goes back to 0.
        if (const auto read = std::from_chars(number.data(), end, count); read.ec != std::errc{} || read.ptr != end) {
            count = 0;
        }
        break;
    }
    _itemPurchasedCount = count;
    // Forced, because the flag starts as off: a door that should be shut would otherwise not be
    // hidden, nor onEasterEggOff raised, after loading.
    CheckIsOn(true);
}

// Written as the record was last gathered: the count goes into it with the next save that gathers everything.
void EasterEggBackroom::Save() {
    OfflineDataManager::Instance()->SaveAllData({.gather = false});
}

void EasterEggBackroom::CheckTime(float timeOfDay, bool bypassTriggerActiveCheck) {
    if (isAvailableAllTheTime) return;
    const float start = timeStartAvailable;
    const float stop = timeStopAvailable;
    // The start is included and the stop is not. A window from 20 to 4 runs over midnight: 23 and
    // 2 are inside, 12 is outside. Equal hours take the second branch and cover the whole day.
    const bool inside = start < stop ? start <= timeOfDay && timeOfDay < stop : timeOfDay >= start || timeOfDay < stop;
    if (bypassTriggerActiveCheck || inside != _isTime) _isTime = inside;
}

void EasterEggBackroom::CheckIsOn(bool bypassDoubleCheck) {
    // The limit itself is still allowed: with a limit of 1, counts of 0 and 1 keep the door open
    // and 2 shuts it.
    if (_isDay && _isTime && _limitPurchase >= _itemPurchasedCount) {
        // Every time change comes through here, so an open door returns early; otherwise the
        // creatures would be reset and onEasterEggOn raised each time.
        if (!bypassDoubleCheck && _isBackroomOn) return;
        _isBackroomOn = true;
        PrepareBackroomOn();
        _doorToBackroom->SetActive(true);
        onEasterEggOn.Raise();
        return;
    }
    if (!bypassDoubleCheck && !_isBackroomOn) return;
    _isBackroomOn = false;
    _doorToBackroom->SetActive(false);
    onEasterEggOff.Raise();
}

void EasterEggBackroom::PrepareBackroomOn() {
    // Undoes what PurchaseOverLimit did: the creatures are idle at their first waypoints again and
    // the goods are back.
    CreaturesAction([](BackroomCreatureParent& creature) { creature.ResetCreature(); });
    TriggerPurchasesAction([](OnTriggerBuyBuildItem& trigger) { trigger.Object()->SetActive(true); });
}

void EasterEggBackroom::OnTimeChangedCallback(int hour, int minute, float timeOfDay) {
    CheckTime(timeOfDay);
    CheckIsOn();
}

// The door follows the day at once, so that it opens on its day without a reload and shuts on the next.
void EasterEggBackroom::OnDayChangedCallback() {
    _isDay = IsOnDay(getCurrentDay());
    // The count has to be cleared before the check, or a door shut by too many purchases would
    // stay shut on a day that allows it.
    _itemPurchasedCount = 0;
    CheckIsOn();
}

void EasterEggBackroom::Interact_TeleportToBackRoom() {
    EnterBackroom();
}

void EasterEggBackroom::Interact_TeleportOutBackroom() {
    ExitBackroom();
}

void EasterEggBackroom::EnterBackroom() {
    _teleportPlayer->CustomTeleport(_teleportToBackroom, {this, [this] {
                                                              const auto clock = DayNightManager::Existing();
                                                              if (!_lightingPreset || !clock) return;
                                                              // The earlier preset is remembered only if the
                                                              // room's own is not already in place; otherwise a
                                                              // second entry would store the room's lighting as
                                                              // the one to go back to.
                                                              if (clock->lightPreset != _lightingPreset)
                                                                  _currPreset = clock->lightPreset;
                                                              clock->lightPreset = _lightingPreset;
                                                          }});
    // The room is shown right after the teleport is requested, whereas on leaving it is hidden
    // from a callback of the teleport.
    SetActiveBackroom(true, true);
    QuestsHud::ClearMarkedQuestHUD();
    QuestsHud::ClearMarkedTutorialHud();
}

void EasterEggBackroom::ExitBackroom() {
    _teleportPlayer->CustomTeleport(_teleportOutBackroom,
                                    {this,
                                     [this] {
                                         const auto clock = DayNightManager::Existing();
                                         // Taking the preset out clears it, so it is put back
                                         // once; with none remembered the lighting is left alone.
                                         if (clock && _currPreset)
                                             clock->lightPreset = std::exchange(_currPreset, nullptr);
                                     }},
                                    {this, [this] { SetActiveBackroom(false, true); }});
}

void EasterEggBackroom::SetActiveBackroom(bool active, bool setBGM) {
    _backroom->SetActive(active);
    if (_unstuckPos) _unstuckPos->SetActive(active);
    if (setBGM) SetBGMHorror(active);
}

void EasterEggBackroom::SetBGMHorror(bool on) {
    const auto game = GameManager::Existing();
    const Ref<AudioSource> radio = game ? game->bgm3D : nullptr;
    if (on) {
        // Remembers whether the radio was playing, so that leaving the room does not start one
        // that was silent before.
        isRadioPlayingBefore = radio && radio->IsPlaying();
        if (isRadioPlayingBefore) radio->Pause();
        if (!_backroomBGM.empty()) AudioManager::Instance()->PlayBGM(_backroomBGM);
        return;
    }
    AudioManager::Instance()->StopBGM(1);
    // The radio is looked up anew on each call, so it may be missing now even if it was paused on
    // the way in.
    if (isRadioPlayingBefore && radio) radio->Unpause();
}

void EasterEggBackroom::OnItemBoughtTriggerCallback(Ref<OnTriggerBuyBuildItem> trigger) {
    ++_itemPurchasedCount;
    Save();
    // With a limit of 1 the first purchase passes and the second sets the creatures off.
    if (_limitPurchase < _itemPurchasedCount) PurchaseOverLimit();
}

void EasterEggBackroom::PurchaseOverLimit() {
    TriggerPurchasesAction([](OnTriggerBuyBuildItem& trigger) { trigger.Object()->SetActive(false); });
    CreaturesAction([](BackroomCreatureParent& creature) {
        creature.SetCreatureState(BackroomCreatureNPC::BackroomCreatureNPCState::Patrol);
    });
    // The count must already be over the limit here: the check then shuts the door and leaves the
    // creatures patrolling. Within the limit, the forced check could open the door and reset them.
    CheckIsOn(true);
    AudioManager::Instance()->StopBGM(1);
    if (!_sfxPurchaseOverLimit.empty()) AudioManager::Instance()->PlaySFX(_sfxPurchaseOverLimit);
    onPurchaseOverLimit.Raise();
    Save();
}

void EasterEggBackroom::OnCreatureCaughtPlayer(Ref<BackroomCreatureParent> caught) {
    CreaturesAction([&](BackroomCreatureParent& creature) {
        // The catcher is left out because CatchPlayer has already made it idle and turned it to
        // the player.
        if (&creature != caught.Get()) creature.SetCreatureState(BackroomCreatureNPC::BackroomCreatureNPCState::Idle);
    });
    if (!_sfxPlayerCaught.empty()) AudioManager::Instance()->PlaySFX(_sfxPlayerCaught);
}

// Up to the fine, never below nothing, and without the refusal of a short purse.
void EasterEggBackroom::OnCreatureFinishDialogueCaughtCallback() {
    const auto game = GameManager::Existing();
    if (game) {
        // With a fine of 100000, a balance of 30000 loses 30000 and one of 250000 loses 100000.
        const float fine = std::min(game->GetCurrency(MoneyType::Lp), static_cast<float>(_lpCaughtPunishment));
        if (fine > 0) game->ReduceCurrency(MoneyType::Lp, fine, false, false);
    }
    // Leaving does not depend on the fine: a player with nothing to pay is sent out as well.
    ExitBackroom();
}

void EasterEggBackroom::TriggerPurchasesAction(const std::function<void(OnTriggerBuyBuildItem&)>& action) {
    for (const Ref<OnTriggerBuyBuildItem>& trigger : _triggerPurchases) {
        if (trigger) action(*trigger);
    }
}

void EasterEggBackroom::CreaturesAction(const std::function<void(BackroomCreatureParent&)>& action) {
    for (const Ref<BackroomCreatureParent>& creature : _creatures) {
        // Empty entries and parents without a creature are skipped, so the actions can rely on
        // both.
        if (creature && creature->CreatureNPC()) action(*creature);
    }
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "backroom",
    .load =
        [](OfflineDataManager&) {
            // Loading is what starts the room: OnGameInitialized sets up the flags and then calls
            // Load itself. A scene without the room skips this.
            if (const auto backroom = EasterEggBackroom::Existing()) backroom->OnGameInitialized();
        },
    .gather =
        [](OfflineDataManager& save) {
            // This is where the current count gets into the list; without the room in the scene,
            // the list stays as it was.
            if (const auto backroom = EasterEggBackroom::Existing()) backroom->GatherInto(save.dailyStringList);
        },
});

}  // namespace

}  // namespace pundo
