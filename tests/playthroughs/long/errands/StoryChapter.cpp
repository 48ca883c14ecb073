#include "playthroughs/long/errands/StoryChapter.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "game/customisation/mannequin/MannequinWardrobeItem.h"
#include "game/customisation/skins/PlayerSkinItem.h"
#include "game/customisation/skins/PlayerSkinManager.h"
#include "game/framework/GameManager.h"
#include "game/progression/Ledger.h"
#include "game/quests/Quests.h"
#include "game/quests/core/QuestManager.h"
#include "game/quests/core/QuestNPCHolder.h"
#include "game/quests/map/QuestMarkableScript.h"
#include "game/quests/people/NPCQuestScript.h"
#include "game/quests/story/StoryReferenceManager.h"

namespace pundo {
namespace {

constexpr int kMostDeeds = 100;        // in one go, a lost fight and its second try included
constexpr float kNearTheMarker = 30;   // m between a step's marker and the zone or thing that it leads to
constexpr float kWalkSeconds = 60;     // across the town
constexpr float kDayOfStock = 100000;  // Lp left in the purse after clothes bought for the story

std::string StepID(int chapter, int step) {
    return fmt::format("Story{}-{}", chapter, step);
}

// Whatever the step's marker stands over in this scene, as the map and the arrow on the screen show it.
Ref<SceneObject> MarkedPlace(std::string_view step) {
    const QuestNPC* quest = QuestManager::Instance()->GetQuestNPC(step);
    if (!quest) return nullptr;
    for (const QuestMarkableContainer& container : quest->markableList) {
        if (container.sceneLocation != Scenes::ActiveName()) continue;
        if (const auto stories = StoryReferenceManager::Existing()) {
            if (const auto point = stories->GetMarkablePos(container.markableTargetIDEnum)) return point->Object();
        }
        if (const auto list = QuestMarkableListScript::Existing()) {
            if (const auto point = list->GetMarkablePos(container.markableTargetIDEnum)) return point->Object();
        }
    }
    return nullptr;
}

bool IsOn(const Ref<SceneObject>& object) {
    return object && object->IsActive();
}

bool HasTalk(const Ref<SceneObject>& person) {
    return IsOn(person) && IsOn(person->FindChild("Talk"));
}

// Whom the step's marker leads to: the person it stands over, or else the nearest one near it who has something to
// say for this step, as a player looks about where the marker is.
Ref<SceneObject> MarkedPerson(std::string_view step) {
    const Ref<SceneObject> marked = MarkedPlace(step);
    if (!marked || HasTalk(marked)) return marked;
    Ref<SceneObject> nearest;
    float nearestDistance = kNearTheMarker;
    for (const Ref<NPCQuestScript>& person : Scenes::FindAll<NPCQuestScript>()) {
        const float distance = FlatDistance(person->Object()->Position(), marked->Position());
        if (HasTalk(person->Object()) && person->GetCurrQuestID() == step && distance < nearestDistance) {
            nearest = person->Object();
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool IsOwned(const std::string& clothes) {
    return PlayerSkinManager::Instance()->IsSkinUnlocked(clothes);
}

// Lp at the clothes shop; below zero where nothing sells it.
float PriceOf(const std::string& clothes) {
    const Ref<SceneObject> mannequin = Scenes::FindObject(fmt::format("{} Mannequin", clothes));
    const Ref<MannequinWardrobeItem> sale = mannequin ? mannequin->Get<MannequinWardrobeItem>() : nullptr;
    return sale && sale->CostumeData() ? sale->CostumeData()->_itemPrice.BuyPrice() : -1;
}

// Owned, or on sale at the clothes shop for what the purse can spare.
bool CanWear(const std::string& clothes) {
    if (IsOwned(clothes)) return true;
    const float price = PriceOf(clothes);
    return price >= 0 && GameManager::Instance()->GetCurrency(MoneyType::Lp) >= price + kDayOfStock;
}

void Dress(Stallkeeper& player, const std::string& clothes) {
    if (!IsOwned(clothes)) player.BuyClothes(clothes);
    if (!Contains(PlayerSkinManager::Instance()->GetEquippedSkinIds(), clothes)) player.Wear(clothes);
}

// The journal shows the step's part of the story: its first step is open at the player's rank, after what it follows.
bool IsOpen(std::string_view step) {
    const auto chain = QuestManager::Instance()->GetQuestChain(step);
    return chain && chain->IsFirstQuestAvailable();
}

Ref<SceneObject> Place(const StoryDeed& deed) {
    return deed.place.empty() ? nullptr : Scenes::FindObject(deed.place);
}

}  // namespace

StoryChapter::StoryChapter(int chapter, std::vector<StoryDeed> deeds, Moment moment)
    : chapter(chapter), deeds(std::move(deeds)), moment(moment), name(fmt::format("chapter {}", chapter)) {}

std::string StoryChapter::Current() const {
    const auto quests = QuestManager::Existing();
    if (!quests) return "";
    for (int step = 1; quests->GetQuestNPC(StepID(chapter, step)); ++step) {
        if (!Quests::Claimed(StepID(chapter, step))) return StepID(chapter, step);
    }
    return "";
}

bool StoryChapter::Finished() const {
    return QuestManager::Existing() && Current().empty();
}

const StoryDeed* StoryChapter::DeedNow() const {
    const std::string step = Current();
    const auto deed = std::ranges::find(deeds, step, &StoryDeed::step);
    return step.empty() || deed == deeds.end() ? nullptr : &*deed;
}

bool StoryChapter::CanDo(const StoryDeed& deed) const {
    if (!IsOpen(deed.step)) return false;
    if (!deed.wear.empty() && !CanWear(deed.wear)) return false;
    switch (deed.kind) {
        case Talk: return HasTalk(MarkedPerson(deed.step));
        case WalkInto:
        case Use: return IsOn(Place(deed));
        case Fight: return QuestManager::Instance()->IsQuestStarted(deed.step) && IsOn(Place(deed));
        case Sleep: return false;
    }
    return false;
}

float StoryChapter::Pledged() const {
    const StoryDeed* deed = DeedNow();
    if (!deed || deed->wear.empty() || IsOwned(deed->wear)) return 0;
    return std::max(PriceOf(deed->wear), 0.0f);
}

bool StoryChapter::Due() const {
    const StoryDeed* deed = DeedNow();
    return deed && CanDo(*deed);
}

void StoryChapter::Do(Stallkeeper& player, const StoryDeed& deed, bool& lost) const {
    const Ref<SceneObject> place = Place(deed);
    if (deed.kind == WalkInto || deed.kind == Use) {
        // Where the marker leads, as the player follows it.
        const Ref<SceneObject> marked = MarkedPlace(deed.step);
        if (marked && FlatDistance(marked->Position(), place->Position()) > kNearTheMarker)
            throw DriverError(fmt::format("{}: the marker leads away from '{}'", deed.step, deed.place));
    }
    if (!deed.wear.empty()) Dress(player, deed.wear);
    switch (deed.kind) {
        case Talk: player.TalkTo(MarkedPerson(deed.step)); break;
        case WalkInto: player.WalkInto(place); break;
        case Use:
            player.driver.sprint = true;
            player.driver.WalkTo(place, 1, kWalkSeconds);
            player.driver.sprint = false;
            player.driver.Use(place);
            break;
        case Fight:
            if (deed.loseFirst && !lost) {
                const float money = GameManager::Instance()->GetCurrency();
                player.GetKnockedOut();
                player.AwaitTheWard();
                player.LeaveHospital();
                lost = true;
                fmt::print("{}: {} lost, fined {:.0f} Lp at the hospital\n", name, deed.step,
                           money - GameManager::Instance()->GetCurrency());
            } else {
                player.FightBosses(place);
            }
            break;
        case Sleep: break;
    }
}

std::string StoryChapter::Run(Stallkeeper& player) {
    std::vector<std::string> done;
    std::string bought;
    bool lost = false;
    for (int deeds = 0; deeds < kMostDeeds; ++deeds) {
        const StoryDeed* deed = DeedNow();
        if (!deed || !CanDo(*deed)) break;
        const std::string step = deed->step;
        const int day = Ledger::Day();
        const float played = Time::Now();
        const auto wall = std::chrono::steady_clock::now();
        const bool lostBefore = lost;
        if (!deed->wear.empty() && !IsOwned(deed->wear)) bought += ", bought " + deed->wear;
        Do(player, *deed, lost);
        player.SeeStoryThrough();
        // The baton, once what the win sets going is over.
        if (deed->kind == Fight && lost == lostBefore) player.PutAwayTool();
        fmt::print("{}: {} on day {}, {:.0f} s of play, {:.1f} s of wall time{}\n", name, step, day,
                   Time::Now() - played, std::chrono::duration<float>(std::chrono::steady_clock::now() - wall).count(),
                   Current() == step ? "" : fmt::format(", on to {}", Current().empty() ? "the end" : Current()));
        if (Current() == step) throw DriverError(fmt::format("{} stays where it was", step));
        done.push_back(step);
    }
    if (done.empty()) return "";
    // Back to the stall, for the shift.
    player.driver.sprint = true;
    player.driver.WalkTo("Open Sign", 2, kWalkSeconds);
    player.driver.sprint = false;
    return fmt::format("{} {} to {}{}{}", name, done.front(), done.back(), lost ? ", a fight lost once" : "", bought);
}

}  // namespace pundo
