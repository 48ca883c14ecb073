/*
 * Runs the night market: the rounds of a stall game, the prize a score earns, the gate that opens
 * by the hour and the market's part of the save. PasarMalamManager hands the stalls one shared
 * PasarMalamHadiahSystem, and a stall keeps only an index into its prize groups, which a change of
 * day moves on. StartMinigame begins a round, OnFrame drives it through START and GAME, and
 * EndMinigame rearms the countdown for the next one. A saved index may arrive before or after
 * InitializeMinigame, so both Load and InitializeMinigame check its range.
 */
#include "game/minigames/market/NightMarket.h"

#include <cmath>

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/Type.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"
#include "engine/ui/UiGroup.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/items/DataManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "game/minigames/MinigameSaveData.h"
#include "game/minigames/market/MarketMenus.h"
#include "game/rewards/achievements/AchievementManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"
#include "game/ui/ScreenHolds.h"

namespace pundo {
namespace {

using Self = PasarMalamMinigameBase;
using State = PasarMalamMinigameBase::PasarMalamMinigameState;

// Changing this value changes what the market draws for a given game seed.
constexpr std::uint64_t kMarketStreamSalt = 0x7061736172u;
constexpr float kTimerFadeSeconds = 0.2f;

struct MarketStream {
    // The same game seed repeats the same market draws, while the salt keeps them apart from a
    // stream started on the bare seed.
    RandomStream stream{Application::Options().seed ^ kMarketStreamSalt};
};

RandomStream& Stream() {
    return World<MarketStream>().stream;
}

const char* GroupNameText(PrizeGroupName name) {
    // Indexed by the enum's value, so the order must follow PrizeGroupName: C has value 2 and
    // gives "C". A value outside the table falls back to "A".
    static constexpr const char* kNames[] = {"A", "B", "C", "D", "E", "F"};
    const int index = static_cast<int>(name);
    return index >= 0 && index < 6 ? kNames[index] : "A";
}

void FadeGroup(const Ref<UiGroup>& group, float to) {
    if (!group) return;
    // A fade still running on the group is stopped first, or two tweens would pull its alpha
    // towards different ends.
    Tween::CancelAll(group->Object());
    group->TweenAlpha(to, kTimerFadeSeconds);
}

}  // namespace

void PlayMarketSound(std::string_view id) {
    if (id.find_first_not_of(" \t") != std::string_view::npos) PlaySFX(id);
}

int MarketDice::Int(int low, int high) {
    return Stream().Int(low, high);
}

float MarketDice::Real(float low, float high) {
    return Stream().Real(low, high);
}

void PrizeContainer::Describe(Type<PrizeContainer>& type) {
    type.Field("prizeItem", &PrizeContainer::prizeItem);
    type.Field("scoreNeeded", &PrizeContainer::scoreNeeded);
}

void PrizeGroup::Describe(Type<PrizeGroup>& type) {
    type.Field("prizeGroupName", &PrizeGroup::prizeGroupName);
    type.Field("prizeContainers", &PrizeGroup::prizeContainers);
}

void WheelFortuneData::Describe(Type<WheelFortuneData>& type) {
    type.Base<ProbabilityCalculatorBaseData>();
    type.Field("rarity", &WheelFortuneData::rarity);
    type.Field("prizeItems", &WheelFortuneData::prizeItems);
}

void PasarMalamHadiahSystem::Describe(Type<PasarMalamHadiahSystem>& type) {
    type.Field("spawnPosition", &PasarMalamHadiahSystem::spawnPosition).Required();
    type.Field("prizeGroup", &PasarMalamHadiahSystem::prizeGroup);
    type.Field("itemProbabilities", &PasarMalamHadiahSystem::itemProbabilities);
}

WheelFortuneData* PasarMalamHadiahSystem::GetRandomItem() {
    // The upper bound is excluded, so the draw is a whole number from 0 to 99.
    return itemProbabilities.EntryFor(MarketDice::Int(0, 100));
}

void PasarMalamMinigameBase::Describe(Type<PasarMalamMinigameBase>& type) {
    type.Field("achievementID", &Self::achievementID);
    type.Field("minigameDuration", &Self::minigameDuration);
    type.Field("minigameCountDown", &Self::minigameCountDown);
    type.Field("timerGroup", &Self::timerGroup);
    type.Field("timerText", &Self::timerText);
    type.Field("mainMenu", &Self::mainMenu);
    type.Field("prizeGroupName", &Self::prizeGroupName);
    type.Field("sfxPrizeNormal", &Self::sfxPrizeNormal).Names("sound");
    type.Field("sfxPrizeHighest", &Self::sfxPrizeHighest).Names("sound");
    type.Field("sfxCountDownTick", &Self::sfxCountDownTick).Names("sound");
    type.Field("onMinigameStart", &Self::onMinigameStart);
    type.Field("onMinigameEnd", &Self::onMinigameEnd);
    type.Operation("StartMinigame", &Self::StartMinigame);
    type.Operation("UpdatePrizeGroup", &Self::UpdatePrizeGroup);
}

void PasarMalamMinigameBase::OnFirstFrame() {
    // StartMinigame sets neither timer, so the first round depends on these values; later rounds
    // get theirs from MinigameDurationCount and EndMinigame.
    currentDuration = minigameDuration;
    currentCountDown = minigameCountDown;
    GameManager::WaitUntilInitialize({this, &Self::ListenToTheClock});
}

void PasarMalamMinigameBase::ListenToTheClock() {
    // From here on, each change of day moves the stall to its next prize group. Without a clock
    // the group stays as it was chosen or loaded.
    if (const auto clock = DayNightManager::Existing()) clock->OnChangeDay.Add(this, &Self::UpdatePrizeGroup);
}

// Puts the stall into its countdown; play itself begins only in AfterCountDownEnd. The state is
// set before onMinigameStart is raised, so listeners already find the stall active and in START.
// The hold on escape taken here is not released by EndMinigame, because it has to last until the
// prize is claimed.
void PasarMalamMinigameBase::StartMinigame() {
    isActive = true;
    isCountDown = true;
    currentState = State::START;
    ScreenHolds::HoldEscape(kMarketRoundSource);
    FadeGroup(timerGroup, 1);
    onMinigameStart.Raise();
    if (!achievementID.empty()) {
        if (const auto market = PasarMalamManager::Existing()) market->SetHasPlayedMinigame(achievementID);
    }
}

void PasarMalamMinigameBase::OnFrame() {
    if (!isActive) return;
    // Does nothing during the countdown. When it ends the round, the state becomes END and the
    // check below leaves the frame.
    MinigameDurationCount();
    if (currentState != State::START) return;
    if (currentCountDown > 0) {
        // Rounded up, so 2.4 seconds left reads 3 and a countdown of 3 seconds shows 3, 2, 1 and
        // never 0.
        const int shown = static_cast<int>(std::ceil(currentCountDown));
        if (timerText) timerText->SetRawText(std::to_string(shown));
        // Several frames share one shown number; remembering the last one gives a single tick for
        // each.
        if (shown != lastCountDownTick) {
            lastCountDownTick = shown;
            PlayMarketSound(sfxCountDownTick);
        }
        currentCountDown -= Time::Delta();
    } else if (isCountDown) {
        // The state stays START during the second's delay below, so this branch would be reached
        // again every frame. Clearing the flag lets it run once per round and schedule a single
        // AfterCountDownEnd.
        isCountDown = false;
        if (timerText) timerText->SetStringIDText("basketball-start-text");
        PlayMarketSound(sfxCountDownTick);
        Delay(1, [this] { AfterCountDownEnd(); });
    }
}

void PasarMalamMinigameBase::MinigameDurationCount() {
    if (currentState != State::GAME) return;
    if (currentDuration <= 0) {
        // Refilled before EndMinigame, so listeners to onMinigameEnd already read the full time
        // from TimeLeft, and the next round starts with it.
        currentDuration = minigameDuration;
        EndMinigame();
        return;
    }
    // The time may drop below zero here; the round then ends on the next frame. With 0.01 s left
    // and a frame of 0.02 s it falls to -0.01 first.
    currentDuration -= Time::Delta();
}

void PasarMalamMinigameBase::AfterCountDownEnd() {
    // Play time starts to run with this state, since MinigameDurationCount ignores the others.
    currentState = State::GAME;
    onCountDownEnd.Raise();
    FadeGroup(timerGroup, 0);
}

void PasarMalamMinigameBase::EndMinigame() {
    currentState = State::END;
    isActive = false;
    currentCountDown = minigameCountDown;
    onMinigameEnd.Raise();
}

int PasarMalamMinigameBase::FinalScore() const {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(currentScore));
}

const PrizeGroup* PasarMalamMinigameBase::CurrentPrizeGroup() const {
    if (!hadiahSystem) return nullptr;
    const auto& groups = hadiahSystem->prizeGroup;
    // Covers an empty group list as well as an index out of range, so callers must expect null.
    if (currentPrizeGroupIndex < 0 || currentPrizeGroupIndex >= static_cast<int>(groups.size())) return nullptr;
    return &groups[currentPrizeGroupIndex];
}

// Looks through the whole group, because the tiers need not be sorted by score. With tiers of 10,
// 30 and 20 points, a score of 25 earns the 20 tier with the normal sound, and 30 earns the top
// tier with the highest one. Of tiers with equal scores the first wins. The call plays a sound, so
// ask once per result. The pointer leads into the shared prize groups and must not outlive them.
const RewardData* PasarMalamMinigameBase::GetPrize(float score) {
    const PrizeGroup* group = CurrentPrizeGroup();
    const PrizeContainer* best = nullptr;
    const PrizeContainer* top = nullptr;
    if (group) {
        for (const PrizeContainer& each : group->prizeContainers) {
            if (!top || each.scoreNeeded > top->scoreNeeded) top = &each;
            if (score >= static_cast<float>(each.scoreNeeded) && (!best || each.scoreNeeded > best->scoreNeeded)) {
                best = &each;
            }
        }
    }
    if (!best) {
        Log::Info("Minigame Prize not found");
        return nullptr;
    }
    PlayMarketSound(best == top ? sfxPrizeHighest : sfxPrizeNormal);
    return &best->prizeItem;
}

void PasarMalamMinigameBase::ClaimedReward(const RewardData& reward) {
    if (reward.RewardType != RewardTypeEnum::Item) {
        // Money, tickets and the rest are given as the result panel shows them.
        reward.ReceiveReward(false);
        return;
    }
    const Ref<BuildItem> item = DataManager::Instance()->GetBuildItemData(reward.RewardID);
    // An unknown item, one without a prefab or a stall without a spawn point places nothing.
    if (!item || !item->Prefab() || !prizeSpawnPosition) return;
    PlacedObjectStorage::Spawn(*item, prizeSpawnPosition->Position(), prizeSpawnPosition->Rotation());
}

// Ties the stall to the shared prizes and settles its starting group. A loaded index is kept if it
// fits the list; otherwise the first group named prizeGroupName is taken, or group 0 when none
// matches. With groups A, B, C and the name B, the index becomes 1.
void PasarMalamMinigameBase::InitializeMinigame(Ref<PasarMalamHadiahSystem> hadiah) {
    hadiahSystem = hadiah;
    if (!hadiah) return;
    prizeSpawnPosition = hadiah->spawnPosition;
    const int count = static_cast<int>(hadiah->prizeGroup.size());
    // A saved index outside the list keeps the stall's starting group.
    const bool savedInRange = currentPrizeGroupIndex >= 0 && currentPrizeGroupIndex < count;
    if (!hasLoadedSaveData || !savedInRange) {
        currentPrizeGroupIndex = 0;
        for (int i = 0; i < count; ++i) {
            if (hadiah->prizeGroup[i].prizeGroupName == prizeGroupName) {
                currentPrizeGroupIndex = i;
                break;
            }
        }
    }
    // Comes last, so the menu finds the prize group already settled.
    if (mainMenu) mainMenu->Initialized(Ref<PasarMalamMinigameBase>(this));
}

void PasarMalamMinigameBase::UpdatePrizeGroup() {
    if (!hadiahSystem || hadiahSystem->prizeGroup.empty()) return;
    // Wraps round at the end: with three groups, index 2 is followed by 0.
    currentPrizeGroupIndex = (currentPrizeGroupIndex + 1) % static_cast<int>(hadiahSystem->prizeGroup.size());
}

PasarMalamSaveData PasarMalamMinigameBase::Save() const {
    PasarMalamSaveData record;
    // The name is only written along; Load restores the group from the index alone.
    if (const PrizeGroup* group = CurrentPrizeGroup()) record.prizeGroupName = GroupNameText(group->prizeGroupName);
    record.prizeGroupIndex = currentPrizeGroupIndex;
    return record;
}

void PasarMalamMinigameBase::Load(const PasarMalamSaveData* record) {
    if (!record) return;
    const int index = record->prizeGroupIndex;
    if (index < 0) return;
    // Before InitializeMinigame there is no list to measure against, so the index is taken as it
    // is and InitializeMinigame checks its upper end.
    if (hadiahSystem) {
        // Read after the stall has its groups: an index past the end keeps the group in force.
        if (index >= static_cast<int>(hadiahSystem->prizeGroup.size())) return;
    }
    currentPrizeGroupIndex = index;
    hasLoadedSaveData = true;
}

void PasarMalamManager::Describe(Type<PasarMalamManager>& type) {
    type.Field("pasarMalamBases", &PasarMalamManager::pasarMalamBases);
    type.Field("pasrMalamHadiah", &PasarMalamManager::pasrMalamHadiah).Required();
    type.Field("penghalangPasarMalam", &PasarMalamManager::penghalangPasarMalam).Required();
    type.Field("OpenHour", &PasarMalamManager::OpenHour);
    type.Field("onPasarMalamOpen", &PasarMalamManager::onPasarMalamOpen);
    type.Field("onPasarMalamClose", &PasarMalamManager::onPasarMalamClose);
    type.Field("allMinigameAchievement", &PasarMalamManager::allMinigameAchievement);
    type.Operation("OpenGatePasarMalam", &PasarMalamManager::OpenGatePasarMalam);
    type.Operation("CloseGatePasarMalam", &PasarMalamManager::CloseGatePasarMalam);
}

void PasarMalamManager::OnFirstFrame() {
    GameManager::WaitUntilInitialize({this, &PasarMalamManager::OnGameInitialized});
    for (const Ref<PasarMalamMinigameBase>& stall : pasarMalamBases) {
        if (stall) stall->InitializeMinigame(pasrMalamHadiah);
    }
}

void PasarMalamManager::OnGameInitialized() {
    const auto clock = DayNightManager::Existing();
    const int hour = clock ? clock->CurrentHour() : 0;
    // The gate is set for the current hour at once rather than at the next elapsed hour. Without a
    // clock the hour counts as 0, which is closed for an opening hour of 18.
    hour < OpenHour ? CloseGatePasarMalam() : OpenGatePasarMalam();
    if (clock) clock->OnHourElapsed.Add(this, &PasarMalamManager::CheckHour);
    CheckAchievementAllPlayed();
}

void PasarMalamManager::CheckHour(int hour) {
    // With an opening hour of 18, hour 17 closes the gate and 18 to 23 open it; from 0 it is
    // closed again. The open or close event is raised on each call, even if the gate does not
    // change, so listeners must bear repeats.
    hour < OpenHour ? CloseGatePasarMalam() : OpenGatePasarMalam();
}

void PasarMalamManager::OpenGatePasarMalam() {
    Log::Info("Pasar Malam Open Gate");
    isOpen = true;
    penghalangPasarMalam->SetActive(false);
    onPasarMalamOpen.Raise();
}

void PasarMalamManager::CloseGatePasarMalam() {
    Log::Info("Pasar Malam Close Gate");
    isOpen = false;
    if (penghalangPasarMalam) penghalangPasarMalam->SetActive(true);
    onPasarMalamClose.Raise();
}

void PasarMalamManager::SetHasPlayedMinigame(const std::string& id) {
    const auto save = OfflineDataManager::Instance();
    // A game already recorded stops here, so replaying it adds no duplicate and causes no further
    // save.
    if (Contains(save->genericSavedStringList, id)) return;
    save->genericSavedStringList.push_back(id);
    // Must follow the push, since the check reads the same list, and comes before the save below.
    CheckAchievementAllPlayed();
    save->SaveAllData({.gather = false});
}

void PasarMalamManager::CheckAchievementAllPlayed() {
    const auto& played = OfflineDataManager::Instance()->genericSavedStringList;
    for (const std::string& id : allMinigameAchievement) {
        // One listed game not yet played is enough to end the check without progress.
        if (!Contains(played, id)) return;
    }
    if (const auto achievements = AchievementManager::Existing()) {
        achievements->AddAchievementProgress(AchievementGroup::AllNightMarket, 1);
    }
}

std::vector<PasarMalamSaveData> PasarMalamManager::Save() const {
    std::vector<PasarMalamSaveData> records;
    for (const Ref<PasarMalamMinigameBase>& stall : pasarMalamBases) {
        if (!stall) continue;
        PasarMalamSaveData record = stall->Save();
        // The price of a play lives in the menu, not in the stall, so it is added to the stall's
        // record here.
        if (const Ref<PasarMalamMainMenu> menu = stall->MainMenu()) record.currentCost = menu->CurrentCost();
        records.push_back(std::move(record));
    }
    return records;
}

void PasarMalamManager::Load(const std::vector<PasarMalamSaveData>& records) {
    // Surplus records are ignored, and stalls beyond the last record keep their current group and
    // price.
    const std::size_t count = std::min(records.size(), pasarMalamBases.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Ref<PasarMalamMinigameBase>& stall = pasarMalamBases[i];
        if (!stall) continue;
        stall->Load(&records[i]);
        if (const Ref<PasarMalamMainMenu> menu = stall->MainMenu()) menu->Load(records[i]);
    }
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "night-market",
    .load =
        [](OfflineDataManager& save) {
            if (const auto market = PasarMalamManager::Existing())
                market->Load(save.Part<MinigamesSaved>().pasarMalamDataList);
        },
    .gather =
        [](OfflineDataManager& save) {
            // Without a market the list is left untouched, so a save gathered then does not empty
            // the records already held.
            if (auto market = PasarMalamManager::Existing())
                save.Part<MinigamesSaved>().pasarMalamDataList = market->Save();
        },
});

}  // namespace

}  // namespace pundo
