/*
 * Presents a list of rewards one after another and holds the music, the player and the input for
 * as long as that lasts. SetTimelineReal starts with the first reward; each signal from the
 * timelines then comes in through PlayTimeline2, which advances index and plays timeline2 for the
 * next reward. After the last one TimelineDone starts a fade that calls Close, while SkipTimeline
 * outside that fade goes to Close at once. The flags playing and closing decide which calls still
 * count, and Close gives back what SetTimelineReal took.
 */
#include "game/rewards/lootbox/TimelineLootboxScript.h"

#include "engine/animation/Timeline.h"
#include "engine/core/Lists.h"
#include "engine/core/Time.h"
#include "engine/data/Type.h"
#include "engine/physics/RigidBody.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/items/DataManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/world/PickablesScript.h"
#include "game/player/PlayerScript.h"
#include "game/rewards/lootbox/TimelineLootboxWardrobeScript.h"
#include "game/ui/ScreenHolds.h"
#include "game/ui/UIUtilityManager.h"

namespace pundo {
namespace {

constexpr const char* kSource = "crate opening";  // of its hold of time running

// The object that stands for a reward in its crate: the item's own template, and nothing for money, experience or a
// skin, whose crate then opens empty.
Ref<SceneObject> TemplateOf(const RewardData& reward) {
    const bool isItem = reward.RewardType == RewardTypeEnum::Item || reward.RewardType == RewardTypeEnum::SiLambat;
    if (!isItem) return {};
    // An ID without a build item ends like money does: an empty reference, and a crate with
    // nothing in it.
    const Ref<BuildItem> item = DataManager::Instance()->GetBuildItemData(reward.RewardID);
    return item ? item->Prefab() : Ref<SceneObject>{};
}

void SetShown(Ref<Timeline> timeline, bool shown) {
    if (timeline) timeline->Object()->SetActive(shown);
}

}  // namespace

void TimelineLootboxScript::SpawnedObjectOffset::Describe(Type<SpawnedObjectOffset>& type) {
    type.Field("_rewardType", &SpawnedObjectOffset::_rewardType);
    type.Field("_transformModifier", &SpawnedObjectOffset::_transformModifier);
}

// The fields marked Required are used below without a null check; the other references are tested
// before each use, so a scene may leave them out.
void TimelineLootboxScript::Describe(Type<TimelineLootboxScript>& type) {
    using Self = TimelineLootboxScript;
    type.Field("timeline1", &Self::timeline1).Required();
    type.Field("timeline2", &Self::timeline2).Required();
    type.Field("_timelineWardrobe", &Self::_timelineWardrobe);
    type.Field("commonCrate", &Self::commonCrate);
    type.Field("uncommonCrate", &Self::uncommonCrate);
    type.Field("rareCrate", &Self::rareCrate);
    type.Field("epicCrate", &Self::epicCrate);
    type.Field("legendaryCrate", &Self::legendaryCrate);
    type.Field("commonCrateFloor", &Self::commonCrateFloor);
    type.Field("uncommonCrateFloor", &Self::uncommonCrateFloor);
    type.Field("rareCrateFloor", &Self::rareCrateFloor);
    type.Field("epicCrateFloor", &Self::epicCrateFloor);
    type.Field("legendaryCrateFloor", &Self::legendaryCrateFloor);
    type.Field("commonCrateDuplicate", &Self::commonCrateDuplicate);
    type.Field("uncommonCrateDuplicate", &Self::uncommonCrateDuplicate);
    type.Field("rareCrateDuplicate", &Self::rareCrateDuplicate);
    type.Field("epicCrateDuplicate", &Self::epicCrateDuplicate);
    type.Field("legendaryCrateDuplicate", &Self::legendaryCrateDuplicate);
    type.Field("spawnPos", &Self::spawnPos).Required();
    type.Field("_listSpawnOffset", &Self::_listSpawnOffset);
    type.Field("skipBtn", &Self::skipBtn);
    type.Field("onTimelineDone", &Self::onTimelineDone);
    type.Operation("PlayTimeline2", &Self::PlayTimeline2);
    type.Operation("SpawnDuplicateCrate", &Self::SpawnDuplicateCrate);
    type.Operation("ClearDuplicatedCreate", &Self::ClearDuplicatedCreate);
    type.Operation("SkipTimeline", &Self::SkipTimeline);
}

void TimelineLootboxScript::OnCreate() {
    // The skin's timeline reports its end to this object, so the link has to exist before the
    // first skin is shown.
    if (_timelineWardrobe) _timelineWardrobe->AssignTimelineLootboxScript(this);
}

// The position in the array is the rarity's numeric value, so the order here must stay the same as
// in Crates and Duplicates.
TimelineLootboxScript::ByRarity TimelineLootboxScript::Floors() const {
    return {commonCrateFloor, uncommonCrateFloor, rareCrateFloor, epicCrateFloor, legendaryCrateFloor};
}

TimelineLootboxScript::ByRarity TimelineLootboxScript::Duplicates() const {
    return {commonCrateDuplicate, uncommonCrateDuplicate, rareCrateDuplicate, epicCrateDuplicate,
            legendaryCrateDuplicate};
}

// An empty list returns before anything is held, and onTimelineDone is then not raised. Whatever
// is switched here has its counterpart in Close, so a new hold needs its release there.
void TimelineLootboxScript::SetTimelineReal(const std::vector<RewardData>& rewards) {
    if (rewards.empty()) return;
    if (const auto audio = AudioManager::Existing()) audio->PauseBGM();
    if (const auto player = PlayerScript::Existing()) player->SetObjectDuringTimeline(false);
    GameInputManager::Instance()->SetIsInTimelineCutscene(true);
    // The crates open beneath the shop, which pauses the game.
    ScreenHolds::HoldTimeRunning(kSource);
    pendingShow.Stop();
    _items = rewards;
    index = 0;
    playing = true;
    closing = false;
    // The first reward alone chooses the timeline. A skin there hands the whole run to the
    // wardrobe script, whose end leads straight to TimelineDone without passing through
    // PlayTimeline2.
    if (_items.front().RewardType == RewardTypeEnum::Wardrobe && _timelineWardrobe) {
        SetShown(timeline1, false);
        _timelineWardrobe->InitializeTimeline(_items.front());
    } else {
        if (_timelineWardrobe) _timelineWardrobe->TimelineObject()->SetActive(false);
        // The crate and its content are set up before the timeline is shown and played, so that it
        // starts with the right rarity.
        SetTimeline(_items.front());
        SetShown(timeline1, true);
        timeline1->Play();
    }
    if (skipBtn) skipBtn->SetActive(true);
    // The item already hangs under spawnPos, so hiding the parent keeps it out of sight until the
    // timeline opens the crate.
    spawnPos->SetActive(false);
}

// Switches all five crates and floors on each call, which also removes those of the previous
// reward. With a rarity of value 2, for example, only rareCrate and rareCrateFloor stay on.
void TimelineLootboxScript::SetTimeline(const RewardData& reward) {
    const ByRarity crates = Crates(), floors = Floors();
    for (int rarity = 0; rarity < 5; ++rarity) {
        const bool shown = rarity == static_cast<int>(reward.itemRarity);
        if (crates[rarity]) crates[rarity]->SetActive(shown);
        if (floors[rarity]) floors[rarity]->SetActive(shown);
    }
    // Stored before the early return below, so that a reward without an object still gets a
    // duplicate crate of its own rarity.
    rarityToDuplicate = reward.itemRarity;
    const Ref<SceneObject> shown = TemplateOf(reward);
    if (!shown) return;
    _spawnedItem = Instantiate(shown, spawnPos);
    _spawnedItem->SetLocalPosition(Vec3(0));
    const SpawnedObjectOffset* offset = FindBy(_listSpawnOffset, &SpawnedObjectOffset::_rewardType, reward.RewardType);
    if (offset) offset->_transformModifier.SetTransform(*_spawnedItem, false, false);
    // A kinematic body is not moved by gravity or forces, so the item stays where the crate
    // presents it.
    if (const auto body = _spawnedItem->Get<RigidBody>()) body->SetKinematic(true);
    const Ref<BuildItem> item = PickablesScript::ItemOf(_spawnedItem);
    // Ceiling objects are turned half around to stand upright. This comes after the offset so that
    // the offset cannot undo it.
    if (item && item->isCeilingObject) _spawnedItem->SetLocalEuler({0, 0, 180});
}

// Ends the current reward and moves to the next. With three rewards the first two signals show
// indexes 1 and 2, and the third makes index 3, equal to the count, and starts the ending; with
// one reward the first signal does.
void TimelineLootboxScript::PlayTimeline2() {
    if (!playing || closing) return;
    if (_spawnedItem) Destroy(_spawnedItem);
    _spawnedItem = {};
    ++index;
    if (index >= Count(_items)) return TimelineDone();
    SetShown(timeline2, true);
    if (timeline2->IsPlaying()) timeline2->Stop();
    timeline2->Play();
    // The handle is kept so that a skip or Close can stop the wait before it spawns an item into a
    // finished run.
    pendingShow = StartRoutine(ShowNextSoon());
}

Routine TimelineLootboxScript::ShowNextSoon() {
    // The timeline first puts its crate back in place.
    for (int frame = 0; frame < 3; ++frame) co_await NextFrame();
    SetTimeline(_items.at(index));
}

void TimelineLootboxScript::SpawnDuplicateCrate() {
    for (const Ref<SceneObject>& crate : Duplicates()) {
        if (crate) crate->SetActive(false);
    }
    // The rarity is that of the last SetTimeline call. During the three frames that ShowNextSoon
    // waits, this is still the previous reward's.
    _activeDuplicate = Duplicates().at(static_cast<int>(rarityToDuplicate));
    if (_activeDuplicate) _activeDuplicate->SetActive(true);
}

void TimelineLootboxScript::ClearDuplicatedCreate() {
    for (const Ref<SceneObject>& crate : Duplicates()) {
        if (crate) crate->SetActive(false);
    }
    _activeDuplicate = {};
}

void TimelineLootboxScript::HideTimelines() {
    SetShown(timeline1, false);
    SetShown(timeline2, false);
    if (_timelineWardrobe) _timelineWardrobe->TimelineObject()->SetActive(false);
}

// Setting closing makes further signals return early, so one run starts one fade. Close waits for
// the fade-in to finish, and playing stays true until then.
void TimelineLootboxScript::TimelineDone() {
    if (!playing || closing) return;
    closing = true;
    UIUtilityManager::Instance()->FadeTransition({.onFadeInDone = {this, [this] { Close(); }},
                                                  .fadeInType = Ease::InSine,
                                                  .fadeOutType = Ease::OutSine,
                                                  .fadeInDur = 0.1f,
                                                  .fadeOutStartDelay = 1,
                                                  .fadeOutDur = 0.5f});
}

void TimelineLootboxScript::SkipTimeline() {
    if (!playing) return;
    // A skip in the middle of the fade leaves the ending to the fade; one while a reward is about to show cancels it.
    pendingShow.Stop();
    if (_spawnedItem) Destroy(_spawnedItem);
    _spawnedItem = {};
    // The item is already gone at this point, but hiding the timelines and raising the event are
    // left to the fade's callback.
    if (closing) return;
    HideTimelines();
    Close();
}

// The common end of the fade and the skip. Clearing playing first makes a second call do nothing,
// so onTimelineDone is raised once for each run.
void TimelineLootboxScript::Close() {
    if (!playing) return;
    playing = false;
    closing = false;
    pendingShow.Stop();
    HideTimelines();
    if (const auto player = PlayerScript::Existing()) player->SetObjectDuringTimeline(true);
    GameInputManager::Instance()->SetIsInTimelineCutscene(false);
    // The source must be the one given to HoldTimeRunning, as it names the hold to let go.
    ScreenHolds::ReleaseTimeRunning(kSource);
    if (skipBtn) skipBtn->SetActive(false);
    // Raised after the player, the input and the hold of time are given back, so listeners find
    // the run over and IsPlaying false.
    onTimelineDone.Raise();
    if (const auto audio = AudioManager::Existing()) audio->ResumeBGM();
}

}  // namespace pundo
