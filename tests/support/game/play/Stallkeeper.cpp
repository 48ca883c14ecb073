#include "support/game/play/Stallkeeper.h"

#include "engine/animation/CameraDirector.h"
#include "engine/animation/Timeline.h"
#include "engine/core/Format.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/services/Services.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Widget.h"
#include "game/business_day/BusinessManager.h"
#include "game/combat/thugs/EnemyPreman.h"
#include "game/combat/thugs/EnemySpawner.h"
#include "game/customers/FloatingMoney.h"
#include "game/customers/cashier/CashierManager.h"
#include "game/customers/cashier/CashierQueueSystem.h"
#include "game/customers/cashier/CashierSystem.h"
#include "game/customers/dine_in/CustomerPundo.h"
#include "game/customisation/skins/PlayerSkinManager.h"
#include "game/devices/delivery/DeliveryCrate.h"
#include "game/devices/delivery/DeliverySystem.h"
#include "game/devices/pc/PcOpScreen.h"
#include "game/devices/phone/SmartphoneUIScript.h"
#include "game/devices/stores/CartManager.h"
#include "game/devices/stores/StoreRows.h"
#include "game/devices/stores/StoreScreen.h"
#include "game/events/anomaly/PundoAnomalyManager.h"
#include "game/events/anomaly/PundoAnomalyNpc.h"
#include "game/events/aura/PengusirHantu.h"
#include "game/events/aura/PengusirLalat.h"
#include "game/events/backroom/EasterEggBackroom.h"
#include "game/events/core/EventEnums.h"
#include "game/events/core/GameEvent.h"
#include "game/events/core/GameEventManager.h"
#include "game/events/kinds/BomBombi.h"
#include "game/events/kinds/EventCustomerKabur.h"
#include "game/events/kinds/HotItemPyromaniacInteract.h"
#include "game/events/kinds/NPCArsonistKid.h"
#include "game/events/kinds/NPCBombi.h"
#include "game/events/kinds/NPCBowlThief.h"
#include "game/events/kinds/NPCItemThief.h"
#include "game/events/kinds/NPCKuntilanak.h"
#include "game/events/kinds/NPCLalat.h"
#include "game/events/kinds/NPCPyromaniac.h"
#include "game/events/kinds/NPCStockThief.h"
#include "game/events/kinds/NPCTuyul.h"
#include "game/events/litter/EventChanceSpawnStains.h"
#include "game/events/litter/EventChanceSpawnTrash.h"
#include "game/events/npc/NPCEventBaseClass.h"
#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/GameManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/interaction/TriggerEventBaseClass.h"
#include "game/items/placement/ObjectPlacer.h"
#include "game/items/storage/GeneralStorageRackManager.h"
#include "game/items/storage/GeneralStorageRackScript.h"
#include "game/items/world/PickablesScript.h"
#include "game/kitchen/bowl/MangkukPundo.h"
#include "game/kitchen/broth_table/KuahMiniGameTable.h"
#include "game/kitchen/broth_table/PapanPotong.h"
#include "game/kitchen/gas/GasTankSystem.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/orders/ServingTable.h"
#include "game/kitchen/recipes/CraftingRecipe.h"
#include "game/kitchen/recipes/CraftingSystem.h"
#include "game/kitchen/shelves/BaseStockBox.h"
#include "game/kitchen/station/PundoAssemblingSystem.h"
#include "game/player/PlayerScript.h"
#include "game/player/controller/Player.h"
#include "game/player/controller/movement/PlayerMovement.h"
#include "game/player/hands/HeldObject.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/player/hands/PlayerPunchScript.h"
#include "game/player/interaction/PlayerInteractScript.h"
#include "game/player/tools/ToolPanels.h"
#include "game/player/tools/ToolTypeEnum.h"
#include "game/player/tools/baton/Pentungan.h"
#include "game/player/tools/baton/PentunganParts.h"
#include "game/progression/Ledger.h"
#include "game/progression/marketing/TimelineMarketingScript.h"
#include "game/quests/Quests.h"
#include "game/quests/dialogue/DialogueSceneInstance.h"
#include "game/quests/story/TimelineSignalScript.h"
#include "game/quests/tutorial/TutorialUIBlockerScript.h"
#include "game/staff/StaffManager.h"
#include "game/staff/kinds/CashierStaff.h"
#include "game/staff/kinds/RestockerStaff.h"
#include "game/staff/kinds/StaffCook.h"
#include "game/staff/kinds/StaffDrink.h"
#include "game/staff/kinds/StaffServer.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/ScreenHolds.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/hud/GameHud.h"
#include "game/ui/notices/BasePopupTextPrefab.h"
#include "game/ui/notices/TopPopupNotifier.h"
#include "game/ui/tips/OneTimePopUpManagers.h"
#include "support/TestApp.h"

namespace pundo {
namespace {

constexpr float kInSight = 25;  // metres from the player, of a nuisance seen

// Thrown between two frames when a nuisance to answer is seen, to break off the chore under way.
struct NuisanceSeen {};

// Sets the flag for a while, and back as it was however that ends.
class Setting {
public:
    Setting(bool& flag, bool value) : flag(flag), was(std::exchange(flag, value)) {}
    ~Setting() { flag = was; }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

private:
    bool& flag;
    bool was;
};

constexpr int kMostPresses = 40;
constexpr const char* kUseHeld = "Main Interact Held Pickable";  // the tool in hand, or a punch
constexpr Vec3 kBeforeTheCart{-1.6f, 0, 7.1f};
constexpr Vec3 kDiningMiddle{0.2f, 0, 12};      // where the item thief goes
constexpr Vec3 kInTheBedroom{-4.3f, 0, 16.4f};  // past the door's leaf
constexpr Vec3 kStallMiddle{3, 0, 12};
constexpr float kStallReach = 14;          // metres from its middle: the stall and the street before it
constexpr float kBeyondTheCashier = 0.8f;  // metres further from the till than where its cashier stands
constexpr float kAdvertSeconds = 40;
constexpr float kCutsceneSeconds = 30;
constexpr float kLastStill = 0.4f;  // seconds before a film's end signal, for its last picture

// Whether one is the other, a part of it, or what holds it: a trigger may sit on any of them.
bool IsOfIt(Ref<SceneObject> one, Ref<SceneObject> other) {
    for (Ref<SceneObject> up = one; up; up = up->Parent()) {
        if (up == other) return true;
    }
    for (Ref<SceneObject> up = other; up; up = up->Parent()) {
        if (up == one) return true;
    }
    return false;
}

// The first active T that passes the test.
template <class T, class Test>
Ref<T> FindWhere(Test test) {
    const std::vector<Ref<T>> all = Scenes::FindAll<T>();
    const Ref<T>* found = FindIf(all, test);
    return found ? *found : nullptr;
}

bool CanPress(Ref<SceneObject> widget) {
    return widget && widget->IsActive() && Ui::PressPoint(*widget);
}

bool IsShown(std::string_view name) {
    return static_cast<bool>(Scenes::FindObject(name));
}

// One who has fallen into the pond, chasing someone along its edge, swims to its ladder and climbs out, as a player
// would: no way that a walk plans leads out of the water.
void LeaveThePond(Driver& driver) {
    PlayerMovement& body = *Player::Instance()->controller;
    const Ref<SceneObject> ladder = Scenes::FindObject("Pond Ladder");
    if (!body.inWater || !ladder) return;
    constexpr int kStrokes = 120;    // of kStroke seconds, for the width of the pond and more
    constexpr float kStroke = 0.3f;  // seconds
    constexpr int kAimEvery = 5;     // strokes
    for (int stroke = 0; stroke < kStrokes && body.inWater && !body.IsClimbing(); ++stroke) {
        if (stroke % kAimEvery == 0) {
            const Vec3 way = Normalized(Flat(ladder->Position() - body.Position()));
            driver.LookAt(Target(body.Position() + kUp * body.midPos + way * 50.f));
        }
        driver.Walk({0, 1}, kStroke);
    }
    driver.WaitUntil(
        "out of the pond by the ladder",
        [&] {
            if (body.IsClimbing()) driver.Walk({0, 1}, kStroke);
            return !body.inWater && !body.IsClimbing();
        },
        10);
}

// The page of the tip that is shown, by its place among the window's pages; -1 with none.
int TipPage() {
    const Ref<SceneObject> body = UIUtilityManager::Instance()->popUpWindow->Object()->FindChild("Window/Body");
    int page = 0;
    for (const Ref<SceneObject>& child : body->Children()) {
        if (!child->Name().starts_with("Page")) continue;
        if (child->IsActiveSelf()) return page;
        ++page;
    }
    return -1;
}

// The film of a cutscene that is playing, if one is: a timeline whose signals lead the game on.
Ref<Timeline> Film() {
    for (const Ref<Timeline>& each : Scenes::FindAll<Timeline>()) {
        if (each->IsPlaying() && (each->Get<TimelineSignalScript>() || each->Get<TimelineMarketingSignalScript>()))
            return each;
    }
    return nullptr;
}

// Nothing in it or below it is fading, sliding or turning.
bool NothingMovesIn(Ref<SceneObject> root) {
    if (Tween::AnyOn(root)) return false;
    const std::vector<Ref<SceneObject>> children = root->Children();
    return std::ranges::all_of(children, &NothingMovesIn);
}

}  // namespace

bool IsTipShown() {
    return UIUtilityManager::Instance()->popUpWindow->Object()->IsActive();
}

bool IsSettled(Ref<SceneObject> panel) {
    if (!IsStill(panel)) return false;
    return std::ranges::none_of(panel->GetAllInChildren<AnimationOpenClose>(), &AnimationOpenClose::IsAnimating);
}

bool IsScreenSettled() {
    const Ref<IUIScreen> open = GameUIScreensManager::Instance()->CurrOpenScreen();
    return open && IsSettled(open->sceneObject());
}

bool HaveNoticesFadedIn() {
    const auto alpha = [](const Component& notice) {
        const Ref<UiGroup> group = notice.Object()->Get<UiGroup>();
        return group ? group->Alpha() : 1.f;
    };
    // The banner stands ready at the top, unseen, and holds its notices until each has slid out again.
    return std::ranges::all_of(Scenes::FindAll<TopPopupNotifier>(),
                               [&](const auto& banner) { return banner->Queue().empty() || alpha(*banner) >= 1; }) &&
           std::ranges::all_of(Scenes::FindAll<FadingPopupText>(), [&](const auto& side) { return alpha(*side) >= 1; });
}

bool IsLineShown() {
    const auto box = DialogueSceneInstance::Instance();
    return !box->IsTyping() && !Tween::AnyOn(box->Object()) && !Tween::AnyOn(box->Object()->FindChild("Window"));
}

namespace {

// What the screen shows has gone at the end of its closing: its object, or, where the object itself does not open and
// close, each part of it that does, as the settings keep their root for the settings that they apply.
bool IsHidden(const Ref<IUIScreen>& screen) {
    if (!screen) return true;
    const Ref<SceneObject> object = screen->sceneObject();
    if (!object->IsActive()) return true;
    if (object->Get<AnimationOpenClose>()) return false;
    const std::vector<Ref<AnimationOpenClose>> parts =
        object->GetAllInChildren<AnimationOpenClose>(Search::WithInactive);
    return !parts.empty() &&
           std::ranges::none_of(parts, [](const Ref<AnimationOpenClose>& part) { return part->Object()->IsActive(); });
}

bool IsPhoneOut() {
    const auto player = PlayerScript::Existing();
    return player && player->IsPhoneOpen();
}

// The app in front of the PC's desktop or of the phone's home screen, neither of which is a current screen.
Ref<IUIScreen> AppInFront() {
    const auto screens = GameUIScreensManager::Instance();
    const auto desktop = PcOpScreen::Existing();
    if (desktop && screens->IsCurrent("pcOpScreen")) return desktop->CurrOpenApp();
    const auto phone = SmartphoneUIScript::OfPlayer();
    return phone && IsPhoneOut() ? phone->GetActiveScreen() : nullptr;
}

}  // namespace

std::function<bool()> ScreenClosed() {
    const auto screens = GameUIScreensManager::Instance();
    const Ref<IUIScreen> open = screens->CurrOpenScreen();
    // An app closes back to the desktop or the phone that holds it, or goes with the PC or the phone.
    if (const Ref<IUIScreen> app = AppInFront()) {
        return [app] { return (AppInFront() != app && IsHidden(app)) || (!IsPhoneOut() && HasTheHandsBack()); };
    }
    // The phone itself is put away.
    if (!open && IsPhoneOut()) return [] { return !IsPhoneOut() && HasTheHandsBack(); };
    // Hidden at the end of its closing, which gives the player back the controls, unless another screen follows.
    return [screens, open] {
        return screens->CurrOpenScreen() != open && IsHidden(open) && (screens->IsScreenOpen() || HasTheHandsBack());
    };
}

bool IsStill(Ref<SceneObject> widget) {
    if (!widget || !widget->IsActive()) return false;
    for (Ref<SceneObject> holder = widget; holder; holder = holder->Parent()) {
        if (Tween::AnyOn(holder)) return false;
    }
    return true;
}

bool IsAtRest(Ref<SceneObject> widget) {
    return CanPress(widget) && IsStill(widget);
}

bool IsViewSettled() {
    return std::ranges::none_of(Scenes::FindAll<CameraDirector>(), &CameraDirector::IsBlending);
}

bool IsFadeOver() {
    const Ref<SceneObject> fade = UIUtilityManager::Instance()->Object()->FindChild("Fade");
    return !fade || !fade->IsActive();
}

float FadeDarkness() {
    const Ref<SceneObject> fade = UIUtilityManager::Instance()->Object()->FindChild("Fade");
    return fade && fade->IsActive() ? fade->Get<UiGroup>()->Alpha() : 0;
}

bool HasTheHandsBack() {
    const auto player = PlayerScript::Existing();
    return player && player->CanHandsAct() && !GameUIScreensManager::Instance()->IsScreenOpen() &&
           !GameInputManager::Instance()->IsInCutscene() && IsViewSettled();
}

namespace {

Ref<SceneObject> UnmaskedButton() {
    const auto mask = FindWhere<TutorialUIBlockerScript>([](const auto& each) { return CanPress(each->FindButton()); });
    return mask ? mask->FindButton() : nullptr;
}

Ref<CashierSystem> Cashier() {
    return Scenes::Find<CashierSystem>();
}

bool IsSomeoneAtTheTill() {
    return static_cast<bool>(Cashier()->queueSystem->customerToServe);
}

PundoAssemblingSystem& Cart() {
    return *PundoSystem::Instance()->assemblingSystem;
}

// A member of that kind is hired, paid and not resting: its work is left to it.
template <class T>
bool IsAtWork(StaffTypeEnum type) {
    const auto staff = StaffManager::Existing();
    const Ref<T> member = staff ? staff->GetUnlockedStaff<T>(type) : nullptr;
    return member && !member->IsDemo() && !member->IsResting();
}

KuahMiniGameTable& BrothTable() {
    return *KuahMiniGameTable::Instance();
}

// The baton's crosshair is up: the main action throws it.
bool IsAiming() {
    const auto panels = ToolPanels::OfHud();
    const Ref<SceneObject> hud = panels ? panels->GetToolHUD(ToolTypeEnum::Pentungan) : nullptr;
    const auto parts = hud ? hud->Get<PentunganHudScript>() : nullptr;
    return parts && parts->crosshair->IsActive();
}

// The back room lies far beyond the edge of the town.
bool IsInBackroom() {
    return Length(PlayerScript::Existing()->Body()->Position()) > 150;
}

// A spirit on its way in or out that no repeller has yet driven off.
Ref<SceneObject> SpiritAbout() {
    const auto ghost = FindWhere<NPCKuntilanak>([](const auto& each) { return !each->IsExpelled(); });
    if (ghost) return ghost->Object();
    const auto tuyul = FindWhere<NPCTuyul>([](const auto& each) { return !each->IsExpelled(); });
    return tuyul ? tuyul->Object() : nullptr;
}

bool IsSpiritAbout() {
    return static_cast<bool>(SpiritAbout());
}

// A kid with a blowtorch, on his way in or out, not yet knocked down.
Ref<NPCArsonistKid> KidAbout() {
    return FindWhere<NPCArsonistKid>([](const Ref<NPCArsonistKid>& kid) { return !kid->HasBeenPunched(); });
}

// Set down in the stall or about it, rather than in a hand or the bag.
template <class Repeller>
Ref<Repeller> RepellerAtTheStall() {
    return FindWhere<Repeller>([](const Ref<Repeller>& each) {
        const Ref<PickablesScript> item = each->Object()->template Get<PickablesScript>();
        return item && item->IsPlaced() && FlatDistance(each->Position(), kStallMiddle) < kStallReach;
    });
}

// Lying in the stall or about it, neither set down nor in a hand.
template <class Repeller>
Ref<Repeller> LooseAtTheStall() {
    return FindWhere<Repeller>([](const Ref<Repeller>& each) {
        const Ref<PickablesScript> item = each->Object()->template Get<PickablesScript>();
        return item && !item->IsPlaced() && !item->IsHeld() &&
               FlatDistance(each->Position(), kStallMiddle) < kStallReach;
    });
}

}  // namespace

std::function<bool()> Stallkeeper::LiesStill(Ref<SceneObject> thing) {
    constexpr int kStillFrames = 10;
    return [thing, still = 0]() mutable {
        const Ref<RigidBody> body = thing ? thing->Get<RigidBody>() : nullptr;
        const bool resting = !body || body->IsKinematic() ||
                             (Length(body->Velocity()) < 0.05f && Length(body->AngularVelocity()) < 0.1f);
        still = resting ? still + 1 : 0;
        return still >= kStillFrames;
    };
}

void Stallkeeper::UseUntil(const Target& target, std::string_view what, const std::function<bool()>& done,
                           float within) {
    constexpr int kAttempts = 3;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        driver.WalkTo(target, within);
        driver.LookAt(target);
        driver.Press("Interact");
        if (driver.WaitAtMost(1, done)) return;
    }
    throw DriverError(fmt::format("using '{}' never led to {}", target.Name(), what));
}

void Stallkeeper::ReadTips() {
    const Ref<SceneObject> window = UIUtilityManager::Instance()->popUpWindow->Object();
    const Ref<SceneObject> ok = window->FindChild("Window/Buttons/Yes");
    const Ref<SceneObject> next = window->FindChild("Window/Arrows/Next");
    for (int page = 0; window->IsActive() && page < kMostPresses; ++page) {
        driver.WaitUntil("the tip can be turned or closed",
                         [&] { return !window->IsActive() || IsAtRest(ok) || IsAtRest(next); });
        if (!window->IsActive()) return;
        onSight("tip");
        const bool closing = CanPress(ok);
        const int shown = TipPage();
        driver.Tap(closing ? ok : next);
        if (!closing) {
            driver.WaitUntil("the tip's page turns", [&] { return !window->IsActive() || TipPage() != shown; });
            continue;
        }
        // The window closes, and perhaps opens on the next tip that waited for it, or that the last one led to: that
        // one comes a frame after the close, while the window is still on its way out.
        driver.WaitUntil("the tip closes or the next opens", [] {
            const auto overlays = UIUtilityManager::Instance();
            const auto& anims = overlays->popUpWindow->anims;
            return !overlays->IsPopUpWindowOpen() || (!anims.empty() && anims.front()->IsAnimatingOpen());
        });
        driver.WaitUntil("the tip has closed or the next is opening",
                         [&] { return !window->IsActive() || UIUtilityManager::Instance()->IsPopUpWindowOpen(); });
        // One queued behind it opens a frame after the close.
        const auto tips = OneTimePopUpManagers::Existing();
        if (tips && tips->HasTipsWaiting())
            driver.WaitUntil("the tip queued behind it opens",
                             [] { return UIUtilityManager::Instance()->IsPopUpWindowOpen(); });
    }
}

void Stallkeeper::ClaimRewards() {
    driver.WaitUntil("the rewards are shown", [] { return IsAtRest(Scenes::FindObject("Claim Rewards")); });
    onSight("reward");
    driver.Tap("Claim Rewards");
    driver.WaitUntil("the rewards are claimed", [] { return !IsShown("Claim Rewards"); });
}

void Stallkeeper::Listen(int answer) {
    const auto box = DialogueSceneInstance::Instance();
    driver.WaitUntil("someone speaks", [&] { return box->IsDialogueActive(); });
    for (int line = 0; box->currDialogueRunning && line < kMostPresses; ++line) {
        driver.WaitUntil("the line is typed and the box has faded in", IsLineShown);
        const Ref<SceneObject> answers = Scenes::FindObject("Dialogue Box/Window/Answers");
        if (answers && scheme == Scheme::Gamepad) {
            driver.WaitUntil("the pad's focus rests on an answer", [&] {
                const Ref<Widget> focused = Ui::Focused();
                return focused && focused->Object()->IsWithin(*answers);
            });
        }
        onSight("line");
        if (answers) {
            int given = answer;
            while (given > 0 && !answers->FindChild(fmt::format("Answer{}", given))->IsActive()) --given;
            driver.Tap(fmt::format("Answers/Answer{}", given));
        } else {
            scheme == Scheme::Touch ? driver.Tap("Window/Go On") : driver.Press("Interact");
        }
    }
    driver.WaitUntil("the talk is over and the view back", [&] {
        return !box->IsDialogueActive() && !GameInputManager::Instance()->IsInDialogueCutscene() && IsViewSettled();
    });
}

void Stallkeeper::WatchCutscene(const std::function<void(std::string_view)>& moment, bool anotherFollows) {
    const auto playing = [] { return GameInputManager::Instance()->IsInTimelineCutscene(); };
    Ref<Timeline> film;
    driver.WaitUntil(
        "the cutscene plays",
        [&] {
            film = Film();
            return playing() && film;
        },
        10);
    // It begins at black, and its picture comes back 2 s later.
    driver.WaitUntil(
        "the cutscene's picture is back from black", [&] { return !film || IsFadeOver(); }, 5);
    if (!film) throw DriverError("the cutscene ended before its picture came back from black");
    moment("first");
    driver.WaitUntil(
        "the cutscene's end signal draws near",
        [&] { return !film || film->CurrentTime() >= film->Duration() - kLastStill; }, kCutsceneSeconds);
    if (!film || !IsFadeOver()) throw DriverError("the cutscene ended before its last still");
    moment("last");
    driver.WaitUntil(
        "the cutscene is over", [&] { return !playing(); }, 10);
    if (anotherFollows) return;
    driver.WaitUntil("the picture is back from black", IsFadeOver, 5);
}

void Stallkeeper::WatchCutscene(std::string_view picture, bool anotherFollows) {
    WatchCutscene([&](std::string_view moment) { driver.Screenshot(fmt::format("{}-{}", picture, moment)); },
                  anotherFollows);
}

void Stallkeeper::PastTips(const std::function<void()>& walk) {
    try {
        walk();
    } catch (const DriverError&) {
        if (IsTipShown()) {
            ReadTips();
        } else if (IsShown("Claim Rewards")) {
            ClaimRewards();
        } else {
            throw;
        }
        walk();
    }
}

void Stallkeeper::CloseTheStoryEnd() {
    driver.WaitUntil("the story's last picture",
                     [] { return GameUIScreensManager::Instance()->IsCurrent("storyEndScreen"); });
    constexpr const char* kGoOn = "Story End Screen/Window/Body/End Continue";
    driver.WaitUntil("the story's last picture is at rest, with the talk's fade gone",
                     [] { return IsFadeOver() && IsAtRest(Scenes::FindObject(kGoOn)); });
    onSight("story end");
    driver.Tap(kGoOn);
    driver.WaitUntil(
        "back to the stall", [] { return !GameUIScreensManager::Instance()->IsScreenOpen(); }, 3);
}

void Stallkeeper::BuyClothes(std::string_view skinID) {
    const std::string buy = fmt::format("{} Mannequin/Buy", skinID);
    PastTips([&] { driver.Use(buy); });
    // Bought once, for good: the mannequin is no longer for sale.
    if (!driver.WaitAtMost(1, [&] { return !IsShown(buy); })) throw DriverError(fmt::format("{} was not sold", skinID));
}

void Stallkeeper::Wear(std::string_view skinID) {
    driver.WalkTo(kInTheBedroom, 0.4f);
    driver.Use("Wardrobe");
    driver.Tap(Scenes::FindObject("Wardrobe Screen")->FindDescendant(skinID));
    onSight("wardrobe");
    driver.Tap("Wardrobe Change");
    driver.Tap("Wardrobe Save");
    driver.WaitUntil("the wardrobe is closed", HasTheHandsBack);
    if (!Contains(PlayerSkinManager::Instance()->GetEquippedSkinIds(), std::string(skinID)))
        throw DriverError(fmt::format("{} is not worn", skinID));
}

void Stallkeeper::FollowTheMask(std::string_view step) {
    for (int press = 0; press < kMostPresses; ++press) {
        driver.WaitUntil("the mask shows a button at rest",
                         [&] { return Quests::Claimed(step) || IsAtRest(UnmaskedButton()); });
        if (Quests::Claimed(step)) return;
        onSight("mask");
        const Ref<SceneObject> button = UnmaskedButton();
        driver.Tap(button);
        // The mask moves on, or the step is claimed; a mask that stays asks for the same button again.
        driver.WaitAtMost(1, [&] { return Quests::Claimed(step) || UnmaskedButton() != button; });
    }
    throw DriverError(fmt::format("the mask never led to {}", step));
}

void Stallkeeper::CloseScreens() {
    const auto screens = GameUIScreensManager::Instance();
    for (int screen = 0; screen < 3 && screens->IsScreenOpen(); ++screen) {
        const Ref<IUIScreen> open = screens->CurrOpenScreen();
        driver.WaitUntil("the screen has opened", [&] { return !open || IsSettled(open->sceneObject()); });
        const auto closed = ScreenClosed();
        IsShown("Claim Rewards") ? ClaimRewards() : driver.Press("CloseMenu");
        driver.WaitUntil("the screen has closed", closed);
    }
}

void Stallkeeper::OpenPausePanel() {
    driver.WaitUntil("the player is free", HasTheHandsBack);
    driver.Press("Menu");
    driver.WaitUntil("the pause panel has opened",
                     [] { return GameUIScreensManager::Instance()->IsCurrent("pausePanel") && IsScreenSettled(); });
}

void Stallkeeper::SaveFromPause() {
    driver.Tap("Save Game");
    driver.WaitUntil(
        "the save's loader has gone",
        [] { return !UIUtilityManager::Instance()->loaderScreenGO->IsActive() && !ScreenHolds::IsEscapeHeld(); }, 5);
}

void Stallkeeper::SitThroughAdvert() {
    // One may take a moment to begin.
    driver.WaitAtMost(0.2f, [] { return Services::Adverts().IsShowing(); });
    driver.WaitUntil(
        "the advert is over", [] { return !Services::Adverts().IsShowing(); }, kAdvertSeconds);
    driver.WaitAtMost(0.5f, HasTheHandsBack);
}

void Stallkeeper::UsePc() {
    ReadTips();
    // Someone passing may take the look as the key is pressed; once the PC has the hands, it is coming on.
    UseUntil("PC Desk/PC", "the PC taking the hands",
             [] { return IsShown("PC Desktop") || IsShown("Claim Rewards") || IsTipShown() || !HasTheHandsBack(); });
    ReadTips();
    // A lesson's reward comes first.
    driver.WaitUntil("the PC or a reward is on", [] { return IsShown("PC Desktop") || IsShown("Claim Rewards"); });
    if (IsShown("Claim Rewards")) ClaimRewards();
    driver.WaitUntil("the PC is on", [] { return IsShown("PC Desktop"); });
}

void Stallkeeper::LeavePc() {
    // A tip that came up as it was left has held the player there.
    if (IsShown("PC Desktop")) driver.Tap("PC Exit");
    driver.WaitUntil("the PC is off and the player free", HasTheHandsBack);
}

void Stallkeeper::LeaveTheCutscene() {
    const auto isOver = [] {
        return !GameInputManager::Instance()->IsInCutscene() && IsViewSettled() && IsFadeOver() &&
               (IsShown("PC Desktop") || HasTheHandsBack());
    };
    driver.WaitUntil("any cutscene is over", isOver, kCutsceneSeconds);
    if (IsShown("PC Desktop")) LeavePc();
}

void Stallkeeper::SitOutTheCutscene() {
    driver.WaitUntil(
        "the cutscene has begun", [] { return GameInputManager::Instance()->IsInTimelineCutscene(); }, 3);
    LeaveTheCutscene();
}

void Stallkeeper::BuyOnPc(std::string_view step) {
    UsePc();
    FollowTheMask(step);
    LeaveTheCutscene();
}

void Stallkeeper::Order(const std::string& shop, std::string_view itemID) {
    UsePc();
    const Ref<SceneObject> app = OpenApp(shop);
    const Ref<SceneObject> row = app->FindDescendant(itemID);
    // Each category has a page of its own, behind its tab.
    Ref<SceneObject> page = row;
    while (page && !page->Name().starts_with("Page")) page = page->Parent();
    if (page && !page->IsActive())
        PastTips([&] { driver.Tap(app->FindDescendant(ReplaceAll(page->Name(), "Page", "Tab"))); });
    AddToCart(app, row);
    CheckOut(app);
}

void Stallkeeper::AddToCart(const Ref<SceneObject>& app, const Ref<SceneObject>& row) {
    // The row shows how many of it the cart holds: one added before a tip came up is not added again, and a tap that
    // the cart did not take is made again, as a player who sees the count stay at 0 would.
    const CartManager& cart = *app->Get<StoreScreen>()->Cart();
    const Product& product = row->Get<StoreRow>()->GetProduct();
    constexpr int kMostTaps = 3;
    constexpr float kCounting = 0.5f;  // seconds for the row's count to go up
    for (int tap = 0; tap < kMostTaps && cart.GetProductCount(product) == 0; ++tap) {
        PastTips([&] { driver.Tap(row->FindDescendant("Add")); });
        driver.WaitAtMost(kCounting, [&] { return cart.GetProductCount(product) > 0; });
    }
}

bool Stallkeeper::IsOrdered(std::string_view itemID) {
    const auto deliveries = DeliverySystem::Existing();
    return deliveries && deliveries->ContainOrder(std::string(itemID));
}

void Stallkeeper::OrderOnce(const std::string& shop, std::string_view itemID) {
    if (!IsOrdered(itemID)) Order(shop, itemID);
}

void Stallkeeper::CheckOut(const Ref<SceneObject>& app) {
    // A tip that comes up over the shop holds the step under way: it is read, and the purchase goes on from there.
    for (const char* button : {"Cart Button", "Checkout"}) PastTips([&] { driver.Tap(app->FindDescendant(button)); });
    PastTips([&] { driver.Tap(app->FindDescendant("Confirm Order")->FindDescendant("Yes")); });
    ReadTips();
    PastTips([&] { LeavePc(); });
}

void Stallkeeper::BuyStock(std::string_view tab, std::initializer_list<std::string_view> items) {
    UsePc();
    const Ref<SceneObject> app = OpenApp("SayurCrate");
    PastTips([&] { driver.Tap(app->FindDescendant(tab)); });
    for (const std::string_view item : items) AddToCart(app, app->FindDescendant(item));
    CheckOut(app);
}

void Stallkeeper::BuyFeature(std::string_view feature) {
    UsePc();
    OpenApp("Blueprint");
    driver.Tap(OnScreen("Blueprint App", {"Tab features"}));
    driver.Tap(OnScreen("Feature List", {feature, "Buy"}));
    driver.Tap(OnScreen("Blueprint App", {"Confirm", "Yes"}));
    // The purchase leaves the PC, into the fade of what it built.
    driver.WaitUntil("the feature is bought", [] {
        return !IsFadeOver() || GameInputManager::Instance()->IsInCutscene() || !IsShown("PC Desktop");
    });
}

void Stallkeeper::BuyOnApp(std::string_view app, std::initializer_list<std::string_view> button) {
    UsePc();
    OpenApp(app);
    BuyOnOpenApp(app, button);
}

void Stallkeeper::BuyOnOpenApp(std::string_view app, std::initializer_list<std::string_view> button,
                               bool showsWhatItBuilt) {
    const std::string screen = fmt::format("{} App", app);
    driver.Tap(OnScreen(screen, button));
    driver.Tap(OnScreen(screen, {"Confirm", "Yes"}));
    if (showsWhatItBuilt) {
        SitOutTheCutscene();
    } else {
        LeaveTheCutscene();
    }
}

void Stallkeeper::OpenStaffPage(std::string_view staffID) {
    UsePc();
    OpenApp("Staff");
    ReadTips();
    driver.Tap(OnScreen("Staff App", {staffID}));
}

void Stallkeeper::HireStaff(std::string_view staffID) {
    OpenStaffPage(staffID);
    BuyOnStaffPage("Staff Hire", "Hire");
}

void Stallkeeper::BuyOnStaffPage(std::string_view panel, std::string_view button) {
    driver.Tap(OnScreen(panel, {button}));
    driver.Tap(OnScreen("Staff Confirm", {"Yes"}));
    driver.WaitUntil("the purchase is confirmed", [] { return !IsShown("Staff Confirm"); });
}

void Stallkeeper::PayStaff(int days) {
    const Ref<SceneObject> bar = OnScreen("Staff Work", {"Days"});
    const Ref<Slider> slider = bar->Get<Slider>();
    const float wanted = std::clamp(static_cast<float>(days), slider->Min(), slider->Max());
    // A tap on the bar sets the days under the pointer; the handle's own width shifts that a little, which the next
    // tap corrects.
    const Area area = bar->Get<Rect>()->ScreenArea();
    const float step = area.Size().x / std::max(slider->Max() - slider->Min(), 1.0f);
    float x = Lerp(area.min.x, area.max.x, InverseLerp(slider->Min(), slider->Max(), wanted));
    for (int tap = 0; days > 0 && slider->Value() != wanted && tap < 4; ++tap) {
        driver.TapAt({x, area.Center().y});
        x += (wanted - slider->Value()) * step * 0.6f;
    }
    if (days > 0 && slider->Value() != wanted)
        throw DriverError(fmt::format("the slider shows {} days, not {}", slider->Value(), wanted));
    const float before = GameManager::Instance()->GetCurrency(MoneyType::Lp);
    driver.Tap(OnScreen("Staff App", {"Pay"}));
    driver.WaitUntil(
        "the pay is taken", [&] { return GameManager::Instance()->GetCurrency(MoneyType::Lp) != before; }, 2);
}

void Stallkeeper::PayAllBills() {
    driver.Tap("Pay All");
    // Or the app refuses, with nothing to pay or too little money.
    if (!driver.WaitAtMost(0.5f, [] { return IsShown("Confirm Bills"); })) return;
    driver.Tap("Confirm Bills/Window/Buttons/Yes");
    driver.WaitUntil("the bills are paid", [] { return !IsShown("Confirm Bills"); });
}

Ref<SceneObject> Stallkeeper::OpenApp(std::string_view app) {
    driver.Tap(fmt::format("{} Icon", app));
    const std::string name = fmt::format("{} App", app);
    driver.WaitUntil(name + " is open", [&] { return IsShown(name); });
    return Scenes::FindObject(name);
}

Ref<SceneObject> Stallkeeper::OnScreen(std::string_view app, std::initializer_list<std::string_view> names) {
    Ref<SceneObject> object = Scenes::FindObject(app);
    if (!object) throw DriverError(fmt::format("'{}' is not open", app));
    for (const std::string_view name : names) {
        const Ref<SceneObject> next = object->FindDescendant(name);
        if (!next) throw DriverError(fmt::format("'{}' has no '{}'", object->Path(), name));
        object = next;
    }
    return object;
}

Ref<SceneObject> Stallkeeper::PhonePart(std::string_view name) {
    return SmartphoneUIScript::OfPlayer()->Object()->FindDescendant(name);
}

void Stallkeeper::TakeOutPhone() {
    driver.WaitUntil("the hands are free", [] { return PlayerScript::Instance()->CanHandsAct(); });
    driver.Press("Tablet");
    driver.WaitUntil("the phone is up", [] { return PhonePart("Put Away")->IsActive(); });
}

void Stallkeeper::TapOnPhone(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        driver.Tap(PhonePart(name));
        // On the phone, or on the screen that the part opens in its place once the phone is put away; a few frames
        // running, since that screen comes a frame after.
        constexpr int kSteadyFrames = 3;
        int steady = 0;
        driver.WaitUntil("the phone's animations have ended", [&] {
            const Ref<IUIScreen> screen = GameUIScreensManager::Instance()->CurrOpenScreen();
            const Ref<SceneObject> phone = SmartphoneUIScript::OfPlayer()->Object();
            const bool still =
                NothingMovesIn(phone) &&
                std::ranges::none_of(phone->GetAllInChildren<AnimationOpenClose>(), &AnimationOpenClose::IsAnimating) &&
                (!screen || NothingMovesIn(screen->sceneObject())) && IsViewSettled();
            steady = still ? steady + 1 : 0;
            return steady >= kSteadyFrames;
        });
    }
}

void Stallkeeper::AwaitOnPhone(std::string_view name) {
    driver.WaitUntil(
        name,
        [&] {
            const Ref<SceneObject> part = PhonePart(name);
            return part->IsActive() && Ui::PressPoint(*part);
        },
        kAdvertSeconds);
}

void Stallkeeper::Redeem(std::string_view code) {
    TapOnPhone({"Code Field"});
    driver.Type(code);
    TapOnPhone({"Redeem"});
}

void Stallkeeper::PutAwayPhone() {
    for (int back = 0; back < 3 && PhonePart("Put Away")->IsActive(); ++back) TapOnPhone({"Phone Back"});
    if (PhonePart("Put Away")->IsActive()) TapOnPhone({"Put Away"});
}

void Stallkeeper::PickUp(const Target& item) {
    // Taken up, a thing may come into the hands as a copy of itself: it is known by its kind.
    const auto kindOf = [](const Ref<SceneObject>& thing) -> std::string {
        if (!thing) return "";
        const Ref<PickablesScript> pickable = thing->Get<PickablesScript>();
        return pickable && pickable->itemToPlace ? pickable->itemToPlace->itemID : thing->Name();
    };
    const std::string kind = kindOf(item.Object());
    const auto isIt = [&](const Ref<SceneObject>& held) { return held && (kind.empty() || kindOf(held) == kind); };
    const auto inHand = [&] { return isIt(HeldObject()) && HasTheHandsBack(); };
    if (inHand()) return;
    // A crate of the pile beside it may stand in the look: then from a side where none is between, or near.
    constexpr int kSides = 8;
    constexpr float kStepAside = 0.9f;  // metres from it
    constexpr float kClear = 0.5f;      // metres between the line of the look and a crate
    const auto isClear = [](Vec3 from, Vec3 to) {
        const Vec3 way = Flat(to) - Flat(from);
        for (const Ref<DeliveryCrate>& crate : Scenes::FindAll<DeliveryCrate>()) {
            const Vec3 at = Flat(crate->Position());
            // One beyond it, seen past it, is no matter.
            const float along = Dot(at - Flat(from), way) / std::max(Dot(way, way), 1e-4f);
            if (along < 1 && Length(Flat(from) + way * std::max(along, 0.f) - at) < kClear) return false;
        }
        return true;
    };
    for (int side = -1; side < kSides; ++side) {
        const Ref<SceneObject> thing = item.Object();
        if (!thing) break;
        // Something lying beside it came to hand instead (the night creature's mask, say): it is thrown aside, away
        // from the thing, which is then taken from another side.
        if (HeldObject() && !isIt(HeldObject())) {
            const Vec3 eyes = Camera::Main()->Object()->Position();
            driver.LookAt(eyes + Normalized(Flat(eyes - thing->Position())) * 3.0f);
            Drop();
        }
        if (side >= 0) {
            const float angle = Radians(360.0f * static_cast<float>(side) / kSides);
            const Vec3 stand = thing->Position() + Vec3(std::sin(angle), 0, std::cos(angle)) * kStepAside;
            if (!isClear(stand, thing->Position())) continue;
            try {
                driver.WalkTo(stand, 0.3f, 10);
            } catch (const DriverError&) {
                continue;  // no room on that side
            }
        }
        driver.Use(item, "Pickup");
        if (driver.WaitAtMost(3, [] { return static_cast<bool>(HeldObject()); }) && isIt(HeldObject())) break;
    }
    if (driver.WaitAtMost(10, inHand)) return;
    const Ref<SceneObject> thing = item.Object();
    const Ref<SceneObject> held = HeldObject();
    const auto prompt = PlayerScript::Existing()->playerInteractScript->FirstTrigger();
    std::string crates;
    for (const Ref<DeliveryCrate>& crate : Scenes::FindAll<DeliveryCrate>()) {
        crates += fmt::format(" {}{} at {:.1f}, {:.1f}, {:.1f};", crate->IsOpened() ? "open " : "",
                              crate->Content() ? crate->Content()->itemID : "?", crate->Position().x,
                              crate->Position().y, crate->Position().z);
    }
    throw DriverError(fmt::format(
        "waited 10 s in vain until '{}'{} is in hand, which holds {}; the prompt is {}; crates:{}", item.Name(),
        thing ? fmt::format(" at {:.1f}, {:.1f}, {:.1f}", thing->Position().x, thing->Position().y, thing->Position().z)
              : ", gone,",
        held ? "'" + held->Path() + "'" : "nothing", prompt ? "'" + prompt->Object()->Path() + "'" : "none", crates));
}

void Stallkeeper::HoldToPickUp(const Target& item, const std::optional<Target>& part) {
    const Ref<SceneObject> thing = item.Object();
    if (!thing) throw DriverError(fmt::format("there is no '{}' to pick up", item.Name()));
    driver.LookAt(part ? *part : Target(thing));
    driver.SetHeld("Pickup", true);
    const bool inHand = driver.WaitAtMost(3, [&] { return HeldObject() == thing; });
    driver.SetHeld("Pickup", false);
    if (!inHand) throw DriverError(fmt::format("holding the pick-up on '{}' never took it", item.Name()));
    driver.WaitUntil("the hands are free again", [] { return PlayerScript::Existing()->CanHandsAct(); });
}

float Stallkeeper::FeetAboveFloor() {
    constexpr float kBodyMiddle = 0.9f;  // metres, the body's origin above its feet, standing
    return PlayerScript::Existing()->Object()->Position().y - kBodyMiddle;
}

void Stallkeeper::StepDown() {
    // Higher than a kerb is a seat, a table or a crate the walk pushed it onto.
    constexpr float kStandsOnSomething = 0.3f;  // metres
    const auto up = [] { return FeetAboveFloor() > kStandsOnSomething; };
    // A short step each way in turn, until one of them leads off the edge.
    constexpr int kSteps = 8;
    for (int step = 0; step < kSteps && up(); ++step) {
        const float angle = Radians(360.0f * static_cast<float>(step) / kSteps + 180);
        driver.Walk({std::sin(angle), std::cos(angle)}, 0.3f);
        driver.WaitAtMost(0.5f, [&] { return !up(); });
    }
    if (up()) throw DriverError(fmt::format("could not step down from {:.1f} m up", FeetAboveFloor()));
}

void Stallkeeper::PutDown(Vec3 place, float within) {
    driver.WalkTo(place, within);
    driver.LookAt(place);
    onSight("carrying");
    driver.Press("Build Mode");
    driver.WaitUntil("the building view is on", [] { return PlayerScript::Existing()->pickupScript->isBuildMode; });
    const ObjectPlacer& placer = *PlayerScript::Existing()->pickupScript->objPlacerScript;
    // The ghost learns what it overlaps only from the physics steps that follow.
    driver.Wait(0.2f);
    // Its colour says whether it may stand there; if not, the player looks a little aside, further each round.
    constexpr float kAsides[] = {0.4f, 0.8f};  // metres
    constexpr int kWays = 8;
    const auto canStand = [&] { return placer.isOnSurface && !placer.isGhostColliding; };
    for (int tried = 0; !canStand() && tried < std::size(kAsides) * kWays; ++tried) {
        const float angle = Radians(360.0f * static_cast<float>(tried % kWays) / kWays);
        driver.LookAt(place + Vec3(std::sin(angle), 0, std::cos(angle)) * kAsides[tried / kWays]);
        driver.Wait(0.2f);
    }
    if (!canStand())
        throw DriverError(fmt::format("the ghost showed nowhere within {} m of {:.1f}, {:.1f}, {:.1f} to set it down",
                                      kAsides[std::size(kAsides) - 1], place.x, place.y, place.z));
    onSight("placing");
    driver.Press("Place");
    driver.WaitUntil("the hands are empty", [] { return !HeldObject(); });
}

void Stallkeeper::ClearAwayBox() {
    const Ref<BaseStockBox> box = HeldObject() ? HeldObject()->Get<BaseStockBox>() : nullptr;
    if (!box || !box->IsBoxEmpty()) return Drop();
    const Setting running(driver.sprint, true);  // the stand lies down the street
    UseUntil(
        "Junk Basket", "the empty box is sold", [] { return !HeldObject(); }, 1.3f);
}

void Stallkeeper::Drop() {
    const auto isEmpty = [] { return !HeldObject(); };
    // A tool from the wheel, such as the baton still out after a thief, is not dropped but put back on the wheel.
    const PickupPlaceScript& hands = *PlayerScript::Existing()->pickupScript;
    if (HeldObject() && hands.CurrSelectedItemIdx() >= hands.maxHandItems) return PutAwayTool();
    driver.Press("Drop");
    if (driver.WaitAtMost(0.5f, isEmpty)) return;
    // Nothing is thrown into a table or a wall just ahead: the player turns, a step of the compass at a time, until
    // the way ahead is clear, and throws it there.
    const Vec3 eyes = Camera::Main()->Object()->Position();
    const Vec3 ahead = Normalized(Flat(Camera::Main()->Object()->Forward()));
    constexpr int kTurns = 8;
    constexpr float kOut = 3;  // metres, at eye height
    for (int turn = 1; turn < kTurns && HeldObject(); ++turn) {
        const float angle = Radians(360.0f * static_cast<float>(turn) / kTurns);
        const Vec3 way{ahead.x * std::cos(angle) - ahead.z * std::sin(angle), 0,
                       ahead.x * std::sin(angle) + ahead.z * std::cos(angle)};
        driver.LookAt(eyes + way * kOut);
        driver.Press("Drop");
        driver.WaitAtMost(0.5f, isEmpty);
    }
    driver.WaitUntil("the hands are empty", isEmpty);
}

namespace {

// A restocker at work takes a crate of stock up before the player, and carries it to the cart or onto a rack, with
// whatever else it holds.
bool IsCarriedByTheRestocker(std::string_view itemID) {
    const auto staff = StaffManager::Existing();
    const Ref<RestockerStaff> restocker =
        staff ? staff->GetUnlockedStaff<RestockerStaff>(StaffTypeEnum::Restocker) : nullptr;
    return restocker && std::ranges::any_of(restocker->HeldItems(), [&](const Ref<SceneObject>& held) {
               const Ref<BuildItem> item = PickablesScript::ItemOf(held);
               return item && item->itemID == itemID;
           });
}

// A place on a rack that holds it; one that the restocker is coming to only while the player may take from it too.
Ref<GeneralStorageRackScript> RackWith(std::string_view itemID, bool orReserved = false) {
    const auto racks = GeneralStorageRackManager::Existing();
    if (!racks) return nullptr;
    for (const auto& rack : racks->storageRackList) {
        if (rack->IsEmpty() || (rack->reservedStaff && !orReserved)) continue;
        const Ref<BuildItem> item = PickablesScript::ItemOf(rack->StoredPickable());
        if (item && item->itemID == itemID) return rack;
    }
    return nullptr;
}

// Where the player takes it from a place on a rack that holds it.
Ref<SceneObject> OnARack(std::string_view itemID) {
    const Ref<GeneralStorageRackScript> rack = RackWith(itemID);
    return rack ? rack->Object()->FindChild("Take") : nullptr;
}

// A delivered crate of it that is still shut.
Ref<DeliveryCrate> ShutCrateOf(std::string_view itemID) {
    return FindWhere<DeliveryCrate>(
        [&](const auto& each) { return !each->IsOpened() && each->Content() && each->Content()->itemID == itemID; });
}

// Still there for the player to open: the restocker's taking it up opens it too, and it is gone a moment later.
bool IsShut(const Ref<DeliveryCrate>& crate) {
    return crate && !crate->IsOpened();
}

// Lying free where the crate stood: out of the crate, and in nobody's hands.
Ref<PickablesScript> LyingOut(std::string_view itemID, Vec3 place) {
    return FindWhere<PickablesScript>([&](const auto& each) {
        return each->itemToPlace && each->itemToPlace->itemID == itemID && each->IsEnabled() && !each->IsHeld() &&
               FlatDistance(each->Position(), place) < 2;
    });
}

}  // namespace

// Opens the crate from whichever side lets the look fall on its lid, and tells where it stood; nothing once the
// restocker has taken it up, which may happen at any step of the way.
std::optional<Vec3> Stallkeeper::OpenCrate(const Ref<DeliveryCrate>& crate) {
    // It drops in from above, and is opened once it has landed with its lid up; one that goes on shifting on a pile of
    // others is opened as it is.
    const auto landed = LiesStill(crate->Object());
    driver.WaitAtMost(3, [&] { return !IsShut(crate) || (landed() && Dot(crate->Object()->Up(), kUp) > 0.9f); });
    const auto& interaction = *PlayerScript::Existing()->playerInteractScript;
    // Another crate of the pile, or someone passing, may take the look: then from another side.
    for (const Vec3 side : {Vec3(0), Vec3(0, 0, -1), Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1)}) {
        if (!IsShut(crate)) return std::nullopt;
        const Vec3 place = crate->Position();
        const Ref<TriggerEventBaseClass> lid = crate->GetInChildren<TriggerEventBaseClass>();
        if (!lid) throw DriverError(fmt::format("the crate of {} has no lid", crate->Content()->itemID));
        try {
            side == Vec3(0) ? driver.WalkTo(lid) : driver.WalkTo(Target(place + side * 1.2f), 0.4f, 20);
            if (!IsShut(crate)) return std::nullopt;
            driver.LookAt(lid);
        } catch (const DriverError&) {
            continue;  // a wall or the pile on that side, or the crate taken up meanwhile
        }
        const auto isTheLid = [&] {
            const auto first = interaction.FirstTrigger();
            return first && lid && first->Object()->IsWithin(*lid->Object());
        };
        if (!driver.WaitAtMost(0.5f, [&] { return !IsShut(crate) || isTheLid(); }) || !IsShut(crate)) continue;
        driver.Press("Interact");
        // It lies where the crate stood when it was opened, which is gone a moment later.
        if (driver.WaitAtMost(1, [&] { return !IsShut(crate); })) return crate ? crate->Position() : place;
    }
    if (!IsShut(crate)) return std::nullopt;
    const auto first = interaction.FirstTrigger();
    throw DriverError(fmt::format("the crate of {} would not open from any side: the prompt is for {}",
                                  crate->Content()->itemID, first ? first->Object()->Path() : "nothing"));
}

// What the restocker took up is taken from the rack it puts it on.
void Stallkeeper::TakeOffTheRack(std::string_view itemID) {
    constexpr int kTries = 3;  // the restocker may come for it just before the player does
    for (int tries = 0; tries < kTries; ++tries) {
        Ref<SceneObject> take;
        driver.WaitUntil(
            "the restocker has put it on a rack",
            [&] {
                take = OnARack(itemID);
                return take || (!IsCarriedByTheRestocker(itemID) && !RackWith(itemID, true));
            },
            60);
        if (!take) throw DriverError(fmt::format("the restocker took the {} elsewhere than to a rack", itemID));
        try {
            driver.Use(take);
        } catch (const DriverError&) {
            if (OnARack(itemID) == take) throw;
            continue;
        }
        if (driver.WaitAtMost(3, [] { return HeldObject() && HasTheHandsBack(); })) return;
    }
    throw DriverError(fmt::format("the {} was never taken off the rack", itemID));
}

void Stallkeeper::Unpack(std::string_view itemID) {
    // A crate that the restocker takes up first is let go, for another of it or for the rack it goes on; so many of
    // them in a row say that something else is wrong.
    constexpr int kMostCrates = 4;
    for (int crates = 0; crates < kMostCrates; ++crates) {
        Ref<DeliveryCrate> crate;
        driver.WaitUntil("the crate has come", [&] {
            crate = ShutCrateOf(itemID);
            return crate || IsCarriedByTheRestocker(itemID);
        });
        if (!crate) return TakeOffTheRack(itemID);
        const std::optional<Vec3> place = OpenCrate(crate);
        if (!place) continue;
        Ref<PickablesScript> item;
        driver.WaitUntil("it is out of the crate, or the restocker has taken the crate up", [&] {
            item = LyingOut(itemID, *place);
            return item || IsCarriedByTheRestocker(itemID);
        });
        if (!item) continue;
        onSight("unpacked");
        // What is small lies at the feet, too steeply below to be looked at.
        driver.Walk({0, -1}, 0.3f);
        PickUp(item->Object());
        return;
    }
    throw DriverError(fmt::format("the restocker took up {} crates of {} in a row first", kMostCrates, itemID));
}

void Stallkeeper::StockTheCart(std::string_view packID) {
    if (!IsAtWork<RestockerStaff>(StaffTypeEnum::Restocker)) {
        Unpack(packID);
        driver.Use("Cart Front");
        return;
    }
    // It may be on its way already. Whatever else the restocker carries, such as a pack for which no rack is free, is
    // not waited for.
    const auto isComing = [&] { return ShutCrateOf(packID) || IsCarriedByTheRestocker(packID); };
    driver.WaitAtMost(10, isComing);
    driver.WaitUntil(
        "the restocker has put it away", [&] { return !isComing(); }, 90);
}

void Stallkeeper::StepUpToBrothTable() {
    driver.WalkTo(Vec3(1.5f, 0, 18.1f), 0.4f);
    driver.LookAt("Broth Table Front");
    driver.Press("Interact");
    // Or the table refuses.
    driver.WaitAtMost(1.2f, [] { return BrothTable().IsPlayerInteracting && IsViewSettled(); });
}

void Stallkeeper::Chop() {
    for (int i = 0;
         i < 10 && BrothTable().papanPotong->CurrentState() == PapanPotong::SlicingMiniGameState::StartSlicing; ++i) {
        driver.TapAt({640, 300});
    }
}

void Stallkeeper::SliceAll() {
    driver.Tap("Cutting Board");
    const Ref<PapanPotong> board = BrothTable().papanPotong;
    for (int left = board->GetCurrentIngredientCount(); left > 0; --left) {
        Chop();
        driver.Swipe({800, 300}, {500, 300});
        // Then the next ingredient lies ready, or the board is cleared.
        driver.WaitUntil("the slices are thrown into the pot",
                         [&] { return board->CurrentState() != PapanPotong::SlicingMiniGameState::DoneSlicing; });
    }
    driver.WaitUntil("the view is back on the table", [] { return !IsShown("Slicing Camera") && IsViewSettled(); });
}

void Stallkeeper::CookBroth() {
    StepUpToBrothTable();
    for (const char* tray : {"ChickenMeat Tray", "ChickenMeat Tray", "RedOnion Tray"}) driver.Tap(tray);
    SliceAll();
    for (const char* control : {"Broth Stove", "Broth Stove", "Broth Timer", "Broth Timer", "Broth Cook"})
        driver.Tap(control);
    driver.WaitUntil("the broth is cooked and the table left", [] {
        const Ref<SceneObject> pot = Scenes::FindObject("Cooked Broth");
        return pot && pot->Get<Collider>()->IsEnabled() && !BrothTable().IsPlayerInteracting && HasTheHandsBack();
    });
}

void Stallkeeper::PourBroth() {
    const std::pair<const char*, std::function<bool()>> steps[] = {
        {"Cooked Broth", [] { return static_cast<bool>(HeldObject()); }}, {"Broth Pot", [] { return !HeldObject(); }}};
    for (const auto& [pot, done] : steps) {
        // A tip that the use brings up holds it back, and it is used again once the tip is read.
        for (int attempt = 0; !done(); ++attempt) {
            if (attempt == 3) throw DriverError(fmt::format("using '{}' never took the broth on", pot));
            driver.Use(pot);
            ReadTips();
            driver.WaitAtMost(1, done);
        }
    }
}

void Stallkeeper::StepUpToCart() {
    // From the side, the cart's edge or someone in the line may take the look.
    driver.WalkTo(kBeforeTheCart, 0.6f);
    driver.Use("Cart Front");
    // Or a tip comes first, or the cart refuses.
    driver.WaitAtMost(1, [] { return (Cart().IsPlayerInteracting && IsViewSettled()) || IsTipShown(); });
}

void Stallkeeper::TakeBowl() {
    driver.Tap("Bowl Pile");
    driver.WaitUntil("the bowl has landed", [] {
        const Ref<MangkukPundo> bowl = Cart().WorkingBowl();
        return bowl && !Tween::AnyOn(bowl->Object());
    });
}

void Stallkeeper::FillBowl(Ref<BuildItem> dish) {
    for (const auto& [item, amount] : CraftingSystem::Instance()->FindRecipe(dish)->ingredient) {
        for (int unit = 0; unit < amount; ++unit) driver.Tap(Cart().GetIngredient(item)->interaction);
    }
    driver.Tap("Cart Pot");
    driver.WaitUntil("everything has landed", [] { return Cart().WorkingBowl()->CanBeServed(); });
}

void Stallkeeper::ServeBowl() {
    driver.Tap("Serve Bowl");
    driver.WaitUntil("the bowl is on the table", [] {
        return !Cart().WorkingBowl() && IsViewSettled() && (!Cart().IsPlayerInteracting || IsShown("Bowl Pile"));
    });
}

void Stallkeeper::Assemble(Ref<BuildItem> dish) {
    // The bowl last served leaves the pile empty for a moment, and a cook may be at the cart. Someone walking past
    // may take the look, and then the player tries again.
    for (int attempt = 0; attempt < 3 && !Cart().IsPlayerInteracting; ++attempt) {
        driver.WaitAtMost(3, [] { return Cart().IsBowlAvailable() && !Cart().IsUsedByStaff; });
        StepUpToCart();
        // The cart may first tell of something new.
        if (IsTipShown()) ReadTips();
        if (!Cart().IsPlayerInteracting) driver.WaitAtMost(1, [] { return false; });
    }
    if (!Cart().IsPlayerInteracting)
        throw DriverError(fmt::format(
            "the cart would not start: the table {} full, {} in hand, {} bowl on the pile, "
            "the gas {}, {} cook at it",
            Cart().servingTable->IsTableFull() ? "is" : "is not", HeldObject() ? HeldObject()->Name() : "nothing",
            Cart().IsBowlAvailable() ? "a" : "no", GasTankSystem::Instance()->IsGasTankEmpty() ? "gone" : "left",
            Cart().IsUsedByStaff ? "a" : "no"));
    onSight("cart");
    TakeBowl();
    FillBowl(dish);
    onSight("bowl");
    ServeBowl();
    // The first day's first bowl leaves the cart by itself.
    LeaveCart();
}

void Stallkeeper::LeaveCart() {
    if (Cart().IsPlayerInteracting) driver.Tap("Leave Cart");
    driver.WaitUntil("the player has left the cart", [] { return !Cart().IsPlayerInteracting && HasTheHandsBack(); });
}

void Stallkeeper::FetchBowl(Ref<CustomerPundo> diner) {
    const Ref<MangkukPundo> bowl = FindWhere<MangkukPundo>(
        [&](const auto& each) { return each->OrderingCustomer == diner && each->template Get<PickablesScript>(); });
    if (!bowl) throw DriverError(fmt::format("no bowl was made for diner {}", diner ? diner->custNum : -1));
    PickUp(bowl);
}

void Stallkeeper::BringBowl(Ref<CustomerPundo> diner) {
    FetchBowl(diner);
    // One carried off by a thief meanwhile, or who ran out of patience on the way, leaves the bowl to the bin.
    if (!diner) return Drop();
    try {
        driver.Use(diner->Object());  // which the driver tells apart once it is gone
    } catch (const DriverError&) {
        // The line at the till can stand across the way into the rooms beyond it: round behind the till, then on.
        if (diner && !Cashier()->queueSystem->IsCustQueueing()) throw;
        try {
            if (diner) GoRoundBehindTheTill();
            if (diner) driver.Use(diner->Object());
        } catch (const DriverError&) {
            if (diner) throw;
        }
    }
    const auto served = [&] { return !diner || diner->IsCustomerEating() || !diner->IsWaitingToBeServed(); };
    // Someone passing may have taken the look as the bowl was held out: then once more.
    if (!driver.WaitAtMost(10, served) && HeldObject()) driver.Use(diner->Object());
    driver.WaitUntil("the diner eats", served);
    if (HeldObject() && (!diner || !diner->IsCustomerEating())) Drop();
}

// Bowls whose diners are waiting go to them, unless a server at work carries them; the rest, whose diners have left,
// go to the bin.
void Stallkeeper::ClearServingTable() {
    const Ref<ServingTable> table = Cart().servingTable;
    const bool served = IsAtWork<StaffServer>(StaffTypeEnum::StaffServer);
    for (const Ref<MangkukPundo>& bowl : Scenes::FindAll<MangkukPundo>()) {
        if (!bowl->Object()->IsWithin(*table->Object()) || !bowl->Get<PickablesScript>()) continue;
        if (served && Contains(table->GetReadyOrders(), bowl->Object())) continue;
        if (const Ref<CustomerPundo> diner = bowl->OrderingCustomer; diner && diner->IsWaitingToBeServed()) {
            BringBowl(diner);
            continue;
        }
        PickUp(bowl);
        Drop();
    }
}

void Stallkeeper::OpenTheStall() {
    driver.Use("Open Sign");
    driver.Tap("Just Open");
    driver.WaitUntil(
        "the stall is open", [] { return BusinessManager::Instance()->IsBusinessOpen(); }, kAdvertSeconds);
    SitThroughAdvert();
}

void Stallkeeper::EnterCashier() {
    // The till is worked from behind; from the front someone in the line may take the look.
    driver.WalkTo(Cashier()->Object()->FindChild("Behind")->Position(), 0.5f);
    driver.Use(Cashier()->Object()->FindChild("Counter"));
    driver.WaitUntil("the till is worked", [] { return Cashier()->IsPlayerInteractingCashier() && IsViewSettled(); });
}

void Stallkeeper::GoRoundBehindTheTill() {
    // The cashier at work stands where the player would work it from.
    const Vec3 till = Cashier()->Position();
    const Vec3 behind = Cashier()->Object()->FindChild("Behind")->Position();
    driver.WalkTo(behind + Normalized(Flat(behind - till)) * kBeyondTheCashier, 0.5f);
}

void Stallkeeper::TakePayment() {
    const Ref<CustomerPundo> payer = Cashier()->queueSystem->customerToServe;
    onSight("receipt");
    driver.Tap("Receipt");
    onSight("payment");
    driver.Tap(EnumName(Cashier()->CurrentPaymentMethod()));
    driver.WaitUntil("the payment is taken", [&] {
        return !Cashier()->isOnTransaction && Cashier()->queueSystem->customerToServe != payer &&
               (!IsSomeoneAtTheTill() || CanPress(Scenes::FindObject("Receipt")));
    });
}

void Stallkeeper::LeaveCashier() {
    if (!Cashier()->IsPlayerInteractingCashier()) return;
    scheme == Scheme::Touch ? driver.Tap("Leave Cashier") : driver.Press("Pickup");
    driver.WaitUntil("the player has left the till", HasTheHandsBack);
}

bool Stallkeeper::DoNextChore() {
    LeaveThePond(driver);
    if (IsSomeoneAtTheTill() && !IsAtWork<CashierStaff>(StaffTypeEnum::Cashier)) {
        EnterCashier();
        while (IsSomeoneAtTheTill()) TakePayment();
        LeaveCashier();
        return true;
    }
    const auto kitchen = PundoSystem::Instance();
    if (IsAtWork<StaffCook>(StaffTypeEnum::StaffCook)) {
        // The cook makes the bowls; without a server the player carries them.
        if (IsAtWork<StaffServer>(StaffTypeEnum::StaffServer)) return false;
        for (const Ref<MangkukPundo>& bowl : Scenes::FindAll<MangkukPundo>()) {
            const Ref<CustomerPundo> diner = bowl->OrderingCustomer;
            if (!bowl->Object()->IsWithin(*kitchen->assemblingSystem->servingTable->Object()) ||
                !bowl->Get<PickablesScript>() || !diner || !diner->IsWaitingToBeServed())
                continue;
            BringBowl(diner);
            return true;
        }
        return false;
    }
    const OrderTicketPtr ticket = kitchen->SelectedOrder;
    if (!ticket || !ticket->Guest() || !kitchen->assemblingSystem->CanOrderBeMade(ticket->order)) return false;
    if (!Cart().IsBowlAvailable()) return false;  // a thief has them
    // The cart makes nothing while the table has no room for the bowl, and what a server will carry is left to him.
    if (kitchen->assemblingSystem->servingTable->IsTableFull()) ClearServingTable();
    if (kitchen->assemblingSystem->servingTable->IsTableFull()) return false;
    try {
        Assemble(ticket->order);
    } catch (const DriverError&) {
        // A thief who takes the bowls, or stands in the way, sends the cook away from the cart until he is dealt with.
        if (Cart().IsBowlAvailable() && Scenes::FindAll<NPCEventBaseClass>().empty()) throw;
        if (Cart().IsPlayerInteracting) LeaveCart();
        return true;
    }
    // A server carries it.
    if (IsAtWork<StaffServer>(StaffTypeEnum::StaffServer)) return true;
    if (ticket->Guest() && ticket->Guest()->IsWaitingToBeServed()) BringBowl(ticket->Guest());
    return true;
}

void Stallkeeper::AwaitPrompt(const Target& thing) {
    constexpr float kLimit = 3;  // seconds
    if (!SeesPromptWithin(thing, kLimit))
        throw DriverError(fmt::format("waited {} s in vain until the prompt for '{}'", kLimit, thing.Name()));
}

bool Stallkeeper::SeesPromptWithin(const Target& thing, float seconds) {
    const auto& interaction = *PlayerScript::Existing()->playerInteractScript;
    const Ref<SceneObject> object = thing.Object();
    return driver.WaitAtMost(seconds, [&] {
        const PlayerInteractScript::Trigger first = interaction.FirstTrigger();
        return first && IsOfIt(first->Object(), object) && !interaction.interactOnCooldown;
    });
}

void Stallkeeper::AwaitHands() {
    driver.WaitUntil(
        "the hands are free", [] { return PlayerScript::Existing()->CanHandsAct(); }, 5);
}

void Stallkeeper::AwaitStroke() {
    // A press that begins nothing, in a pause between strokes, lets the next press come soon.
    driver.WaitAtMost(0.2f, [] { return !PlayerScript::Existing()->CanHandsAct(); });
    AwaitHands();
}

namespace {

// What keeps the tool wheel shut at the moment, if anything the game would tell by its refusals.
std::string ToolWheelRefusals() {
    std::vector<std::string> refusals;
    const auto screens = GameUIScreensManager::Instance();
    const PickupPlaceScript& hands = *PlayerScript::Existing()->pickupScript;
    if (screens->IsScreenOpen()) refusals.push_back(fmt::format("the screen '{}' is open", screens->CurrentId()));
    if (IsPhoneOut()) refusals.emplace_back("the phone is out");
    if (hands.isHeldInteractInteracting()) refusals.emplace_back("the hands are at work on what they hold");
    if (hands.isBuildMode) refusals.emplace_back("the building view is on");
    if (CashierManager::IsPlayerAtCashier()) refusals.emplace_back("the player is at a till");
    if (Quests::InTutorial()) refusals.emplace_back("a tutorial is under way");
    const auto hud = GameHud::Instance();
    const Ref<SceneObject> button =
        hud->topRightButtons ? hud->topRightButtons->FindChild("Tools Button") : Ref<SceneObject>{};
    if (!CanPress(button)) refusals.emplace_back("the tools button cannot be pressed");
    return refusals.empty() ? "nothing that refuses it" : fmt::format("{}", fmt::join(refusals, ", "));
}

}  // namespace

void Stallkeeper::OpenToolWheel() {
    for (int attempt = 1;; ++attempt) {
        // The wheel does not open at the cart or the till, where a press of a moment ago may still be taking the
        // player: a bowl half made or a payment waits there.
        if (Cart().IsPlayerInteracting) LeaveCart();
        LeaveCashier();
        LowerTheAim();
        // Nor over a screen or the phone, nor in the building view, which a chore broken off may have left: once
        // refused, the player puts away what is up and tries again.
        if (attempt == 2) {
            CloseScreens();
            if (IsPhoneOut()) PutAwayPhone();
            if (PlayerScript::Existing()->pickupScript->isBuildMode) {
                driver.Press("Build Mode");
                driver.WaitUntil("the building view is closed",
                                 [] { return !PlayerScript::Existing()->pickupScript->isBuildMode; });
            }
        }
        AwaitHands();
        driver.Press("Tool Wheel");
        if (driver.WaitAtMost(5, [&] { return driver.SeesText("Bare hand"); })) return;
        if (attempt == 2)
            throw DriverError(fmt::format("waited 5 s twice in vain until the tool wheel shows 'Bare hand'; {}",
                                          ToolWheelRefusals()));
    }
}

bool Stallkeeper::ChooseTool(std::string_view name) {
    OpenToolWheel();
    const bool held = driver.SeesText(name);
    // The bare hand closes the wheel too.
    held ? driver.TapText(name) : driver.Tap("Bare Hand");
    AwaitTheWheelClosed();
    // The baton comes out as it was put away; a press of the button should swing it, not throw it.
    LowerTheAim();
    return held;
}

void Stallkeeper::LowerTheAim() {
    const auto aiming = [] { return PlayerScript::Existing()->pickupScript->isHeldInteractSecondaryInteracting(); };
    if (!aiming()) return;
    const Ref<Pentungan> baton = Scenes::Find<Pentungan>();
    driver.WaitUntil(
        "the baton is back", [baton] { return !baton || !baton->IsThrown(); }, 6);
    if (aiming()) driver.Press("Secondary Interact Held Pickable");
    driver.WaitUntil(
        "the aim is lowered", [aiming] { return !aiming(); }, 1);
}

void Stallkeeper::PutAwayTool() {
    OpenToolWheel();
    driver.Tap("Bare Hand");
    AwaitTheWheelClosed();
}

void Stallkeeper::AwaitTheWheelClosed() {
    driver.WaitUntil(
        "the tool wheel is closed and the tool in hand",
        [] { return !GameUIScreensManager::Instance()->IsScreenOpen() && PlayerScript::Existing()->CanHandsAct(); }, 5);
}

bool Stallkeeper::Sweep(Ref<SceneObject> piece) {
    // Furniture may hide it from one side.
    for (const Vec3 side : {Vec3(0, 0, -1), Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1)}) {
        try {
            driver.WalkTo(piece->Position() + side, 0.5f, 20);
        } catch (const DriverError&) {
            continue;  // a wall or a closed room on that side
        }
        driver.LookAt(piece);
        driver.Press(kUseHeld);
        AwaitStroke();
        if (!piece->IsActiveSelf()) return true;
    }
    return false;
}

void Stallkeeper::TidyUp() {
    const auto business = BusinessManager::Existing();
    if (!business || !business->spawnStainManager || !business->spawnTrashManager) return;
    const auto& stains = business->spawnStainManager->objActiveList;
    const auto& trash = business->spawnTrashManager->objActiveList;
    if (stains.empty() && trash.empty()) return;
    // A tool that the lessons have not yet handed over is not on the wheel.
    const auto clear = [&](const std::vector<Ref<SceneObject>>& pieces) {
        for (const Ref<SceneObject>& piece : std::vector(pieces)) Sweep(piece);
    };
    if (!stains.empty() && ChooseTool("Broom")) clear(stains);
    if (!trash.empty() && ChooseTool("Trash Bag")) clear(trash);
    PutAwayTool();
    ReadTips();
}

void Stallkeeper::PunchDown(Ref<SceneObject> body, const std::function<bool()>& done) {
    if (Cart().IsPlayerInteracting) LeaveCart();
    LeaveCashier();
    const auto over = [&] { return !body || !body->IsActive() || done(); };
    // One on the way back to the street runs: so does the player, over the last steps with the eyes on it. The fist
    // strikes whatever is first ahead, so it is thrown only with this one under it, and not at a diner or someone
    // passing between; otherwise the player comes closer, or waits a moment for it to come out from among the seats.
    const Setting running(driver.sprint, true);
    const PlayerPunchScript& fist = *PlayerScript::Existing()->playerPunchScript;
    const auto inReach = [&] { return IsOfIt(fist.InReach(), body); };
    constexpr float kNear = 1.2f;         // metres, by the walk's way
    constexpr float kUpClose = 0.6f;      // and then straight at it
    constexpr float kCloser = 0.3f;       // after a look that was blocked
    constexpr float kClosingSeconds = 2;  // for the last steps
    constexpr float kClearing = 0.5f;     // seconds
    constexpr float kLanding = 0.4f;      // from the press to the blow
    int blocked = 0;                      // looks in a row
    for (int tries = 0; tries < kMostPresses && !over(); ++tries) {
        try {
            driver.WalkTo(body, kNear, 20);
            if (over()) return;
            driver.CloseIn(body, blocked > 0 ? kCloser : kUpClose, kClosingSeconds);
            if (!over() && !inReach()) driver.LookAt(body);
        } catch (const DriverError&) {
            if (over()) return;  // it got away, or was gone as the look came round
            throw;
        }
        if (!inReach() && (blocked == 0 || !driver.WaitAtMost(kClearing, [&] { return over() || inReach(); }))) {
            ++blocked;
            continue;
        }
        if (over()) return;
        blocked = 0;
        driver.Press(kUseHeld);
        // The blow lands a moment after the press: the eyes stay on it meanwhile.
        try {
            driver.CloseIn(body, 0, kLanding);
        } catch (const DriverError&) {
        }
        AwaitStroke();
    }
    if (!over()) throw DriverError(fmt::format("in {} tries no punch brought down '{}'", kMostPresses, body->Path()));
}

void Stallkeeper::CatchRunaway(Ref<CustomerPundo> diner) {
    const Setting chasing(lookingOut, false);
    // It may still get off the street's end with the bill, as it can from a player too late on its heels.
    PunchDown(diner->Object(), [diner] { return !diner || !diner->IsAlive(); });
    if (diner && !diner->IsAlive()) onSight("runaway-caught");
}

void Stallkeeper::StrikeDown(Ref<SceneObject> body, const std::function<bool()>& down) {
    // He runs: so does the player, who swings as he comes up and keeps the look on him through the swing.
    driver.sprint = true;
    for (int tries = 0; tries < kMostPresses && body && !down(); ++tries) {
        try {
            driver.WalkTo(body, 1.1f, 30);
        } catch (const DriverError&) {
            if (!body || down()) break;
            driver.sprint = false;
            throw;
        }
        if (!body || down()) break;
        // The swing lands a moment later: keep after him meanwhile, which keeps the look on him too.
        driver.Press(kUseHeld);
        try {
            driver.WalkTo(body, 0.7f, 0.4f);
        } catch (const DriverError&) {
        }
        try {
            if (body) driver.LookAt(body);
        } catch (const DriverError&) {
            if (body && body->IsActive() && !down()) throw;
        }
        AwaitHands();
    }
    driver.sprint = false;
}

void Stallkeeper::ReturnBowls() {
    if (Cart().IsBowlAvailable()) return;
    Ref<SceneObject> bowls;
    // They fall on him, and lie still once he is gone.
    driver.WaitUntil(
        "the stolen bowls lie still",
        [&] {
            bowls = Scenes::FindObject("stolen-bowls");
            return bowls && bowls->Position().y < 0.5f && Scenes::FindAll<NPCBowlThief>().empty();
        },
        12);
    driver.WaitUntil("the stolen bowls lie still", LiesStill(bowls));
    // Someone passing may take the look: then from another side.
    for (const Vec3 side : {Vec3(0), Vec3(1.2f, 0, 0), Vec3(-1.2f, 0, 0), Vec3(0, 0, 1.2f)}) {
        try {
            if (side != Vec3(0)) driver.WalkTo(bowls->Position() + side, 0.4f, 15);
            PickUp(bowls);
            break;
        } catch (const DriverError&) {
            if (IsTipShown() || side == Vec3(0, 0, 1.2f)) throw;
        }
    }
    driver.Use("Cart Front");
    driver.WaitUntil(
        "the cart has its bowls back", [] { return Cart().IsBowlAvailable(); }, 5);
}

void Stallkeeper::ReturnStock(Ref<BuildItem> pack, Vec3 near) {
    // It falls on him, and lies still once he is gone.
    Ref<SceneObject> box;
    driver.WaitUntil(
        "the stolen stock lies still",
        [&] {
            for (const Ref<PickablesScript>& item : Scenes::FindAll<PickablesScript>()) {
                if (PickablesScript::ItemOf(item->Object()) == pack && !item->IsPlaced() && item->Position().y < 0.5f &&
                    FlatDistance(item->Position(), near) < 4) {
                    box = item->Object();
                }
            }
            return box && Scenes::FindAll<NPCStockThief>().empty();
        },
        12);
    driver.WaitUntil("the stolen stock lies still", LiesStill(box));
    PickUp(box);
    driver.Use("Cart Front");
    driver.WaitUntil(
        "the stock is back on the cart", [] { return !HeldObject(); }, 5);
}

void Stallkeeper::PutBack(Ref<SceneObject> item, Vec3 place) {
    // It falls on him, however it lands, and lies still once he is gone.
    driver.WaitUntil(
        "the thief who dropped it is gone", [&] { return !item || Scenes::FindAll<NPCItemThief>().empty(); }, 12);
    if (!item) return;
    driver.WaitUntil("what the thief dropped lies still", LiesStill(item));
    PickUp(item);
    SetDown(place);
}

void Stallkeeper::SetDown(Vec3 place) {
    constexpr float kBeside = 1;  // metres
    try {
        PutDown(place, kBeside);
    } catch (const DriverError&) {
        if (IsTipShown()) throw;
        Drop();  // no room there: it stays loose
    }
}

bool Stallkeeper::ChaseRunaway() {
    if (HeldObject()) return false;
    for (const Ref<CustomerPundo>& diner : Scenes::FindAll<CustomerPundo>()) {
        if (!diner->IsNotPaying || !diner->IsWalkingBack() || !diner->IsAlive()) continue;
        if (!Sees("runaway", diner->Object())) continue;
        CatchRunaway(diner);
        LeaveThePond(driver);
        return true;
    }
    return false;
}

bool Stallkeeper::Sees(std::string_view what, const Ref<SceneObject>& where, bool warned) {
    if (!lookingOnly) {
        onSight(what);
        return true;
    }
    std::erase_if(brokeOff, [](const Ref<SceneObject>& one) { return !one; });
    const Vec3 eyes = PlayerScript::Existing()->Body()->Position();
    // A warning that stands for it sends the player at the stall to look for it, however far off it is yet.
    const bool looked = warned && FlatDistance(eyes, kStallMiddle) < kStallReach;
    if (!where || Contains(brokeOff, where) || (!looked && FlatDistance(where->Position(), eyes) > kInSight))
        return false;
    brokeOff.push_back(where);
    throw NuisanceSeen{};
}

bool Stallkeeper::StopKid() {
    const Ref<NPCArsonistKid> kid = KidAbout();
    if (!kid || HeldObject()) return false;
    // The game warns of him as he comes, from the street's end.
    const auto warnings = PermanentNotifyManager::Existing();
    const bool warned = warnings && warnings->IsNotifyCurrentlyShowing(PermanentNotifID::ArsonistKid);
    if (!Sees("arsonist-kid", kid->Object(), warned)) return false;
    PunchDown(kid->Object(), [kid] { return !kid || kid->HasBeenPunched(); });
    return true;
}

bool Stallkeeper::WaitMeanwhile(float seconds, const std::function<bool()>& condition) {
    const auto kidToStop = [] { return !HeldObject() && KidAbout(); };
    for (float left = seconds; left > 0;) {
        const float began = Time::Now();
        if (!driver.WaitAtMost(left, [&] { return condition() || kidToStop(); })) return false;
        if (condition()) return true;
        StopKid();
        left -= std::max(Time::Now() - began, Time::Delta());
    }
    return condition();
}

bool Stallkeeper::DealWithNuisances() {
    if (!lookingOnly) LeaveThePond(driver);
    if (HeldObject()) return false;
    // Each is dealt with in its turn here: one that runs off meanwhile is chased once this one is done.
    const Setting busy(lookingOut, false);
    // A planted bomb first: picked up, it stops, and it is let fall where the player stands. The bomb and its carrier
    // do not wait for a bowl half made at the cart.
    for (const Ref<BomBombi>& bomb : Scenes::FindAll<BomBombi>()) {
        if (bomb->currentState != BomBombi::BombState::Countdown || bomb->IsHeld()) continue;
        if (!Sees("bomb", bomb->Object())) continue;
        if (Cart().IsPlayerInteracting) LeaveCart();
        try {
            PickUp(bomb->Object());
        } catch (const DriverError&) {
            if (bomb) throw;  // it went off meanwhile
            return true;
        }
        onSight("defused");
        Drop();
        return true;
    }
    for (const Ref<NPCBombi>& carrier : Scenes::FindAll<NPCBombi>()) {
        if (carrier->HasBeenPunched()) continue;
        if (!Sees("bomb-carrier", carrier->Object())) continue;
        PunchDown(carrier->Object(), [carrier] { return !carrier || carrier->HasBeenPunched(); });
        return true;
    }
    // The kid is in and out in a few seconds, while the rest wait or go on by themselves.
    if (StopKid()) return true;
    // A spirit is driven off only by the lamp: lit while one is about, and put out once none is.
    const auto driveOff = [&](const Ref<PengusirHantu>& lamp) {
        UseUntil(lamp->Object(), "the lamp lit", [lamp] { return !lamp || lamp->IsActive(); });
        // It drives each one off as it comes within the lamp's reach, from the street's either end.
        WaitMeanwhile(30, [] { return !IsSpiritAbout(); });
        if (lamp && lamp->IsActive())
            UseUntil(lamp->Object(), "the lamp put out", [lamp] { return !lamp || !lamp->IsActive(); });
    };
    const char* const spirit = Scenes::FindAll<NPCKuntilanak>().empty() ? "tuyul" : "kuntilanak";
    // A lamp knocked or thrown from its place lies loose, where it is not lit: it goes back to its place first.
    if (const Ref<PengusirHantu> loose = LooseAtTheStall<PengusirHantu>();
        loose && !RepellerAtTheStall<PengusirHantu>() && IsSpiritAbout() && Sees(spirit, SpiritAbout())) {
        if (Cart().IsPlayerInteracting) LeaveCart();
        LeaveCashier();
        PickUp(loose->Object());
        SetDown(kGhostLampPlace);
        const Ref<PengusirHantu> lamp = RepellerAtTheStall<PengusirHantu>();
        if (lamp && !lamp->IsActive() && IsSpiritAbout()) driveOff(lamp);
        return true;
    }
    if (const Ref<PengusirHantu> lamp = RepellerAtTheStall<PengusirHantu>();
        lamp && !lamp->IsActive() && IsSpiritAbout() && Sees(spirit, SpiritAbout())) {
        if (Cart().IsPlayerInteracting) LeaveCart();
        LeaveCashier();
        driveOff(lamp);
        return true;
    }
    // What a Tuyul let fall as the lamp drove him off.
    for (const Ref<FloatingMoney>& money : Scenes::FindAll<FloatingMoney>()) {
        if (!RepellerAtTheStall<PengusirHantu>() || FlatDistance(money->Position(), kStallMiddle) > kStallReach)
            continue;
        if (!Sees("money", money->Object())) continue;
        try {
            driver.WalkTo(money->Object(), 0.3f, 20);
        } catch (const DriverError&) {
            if (money) throw;  // picked up on the way, which ends the walk
        }
        driver.WaitAtMost(1, [money] { return !money; });
        return true;
    }
    for (const Ref<NPCLalat>& flies : Scenes::FindAll<NPCLalat>()) {
        const Ref<CustomerPundo> diner = flies->TargetCustomer();
        const Ref<PengusirLalat> repeller = RepellerAtTheStall<PengusirLalat>();
        if (!diner || !repeller || repeller->IsOn()) continue;
        if (!Sees("flies", flies->Object())) continue;
        if (Cart().IsPlayerInteracting) LeaveCart();
        LeaveCashier();
        BringRepeller(repeller, diner);
        SwitchRepeller(repeller, true);
        // They fly to the diner, into its reach.
        WaitMeanwhile(30, [flies] { return !flies; });
        if (repeller && repeller->IsOn()) SwitchRepeller(repeller, false);
        // Its work done, it goes back to its place against the wall, out of the diners' way, for the next time.
        constexpr float kAtItsPlace = 1;  // metres
        if (repeller && FlatDistance(repeller->Position(), kFlyRepellerPlace) > kAtItsPlace) {
            PickUp(repeller->Object());
            SetDown(kFlyRepellerPlace);
        }
        return true;
    }
    for (const Ref<NPCBowlThief>& thief : Scenes::FindAll<NPCBowlThief>()) {
        if (thief->IsDead()) continue;
        if (!Sees("bowl-thief", thief->Object())) continue;
        if (!ChooseTool("Baton")) return false;
        if (!thief) return PutAwayTool(), true;  // gone while the baton came out
        StrikeDown(thief->Object(), [thief] { return !thief || thief->IsDead(); });
        PutAwayTool();
        ReturnBowls();
        return true;
    }
    for (const Ref<NPCStockThief>& thief : Scenes::FindAll<NPCStockThief>()) {
        if (thief->IsDead()) continue;
        if (!Sees("stock-thief", thief->Object())) continue;
        if (!ChooseTool("Baton")) return false;
        if (!thief) return PutAwayTool(), true;  // gone while the baton came out
        StrikeDown(thief->Object(), [thief] { return !thief || thief->IsDead(); });
        const bool dropped = thief && thief->IsDead() && thief->HasStolen();
        const Vec3 fell = thief ? thief->Position() : Vec3(0);
        // He may be gone by the time the baton is put away.
        const Ref<BuildItem> pack = dropped ? thief->StolenItem() : nullptr;
        PutAwayTool();
        if (dropped) ReturnStock(pack, fell);
        return true;
    }
    for (const Ref<NPCItemThief>& thief : Scenes::FindAll<NPCItemThief>()) {
        if (thief->IsDead()) continue;
        if (!Sees("item-thief", thief->Object())) continue;
        if (!ChooseTool("Baton")) return false;
        if (!thief) return PutAwayTool(), true;  // gone while the baton came out
        const Ref<PickablesScript> chosen = thief->SelectedItem();
        const bool taken = thief->HasStolen();
        const Vec3 stood = chosen && !taken ? chosen->Position() : Vec3(0);
        StrikeDown(thief->Object(), [thief] { return !thief || thief->IsDead(); });
        PutAwayTool();
        // What he let fall goes back where it stood; what he had already carried off goes to an empty place of its
        // kind in the room, or as near the middle of the room as there is room for.
        const Ref<PickablesScript> dropped = thief && thief->HasStolen() ? chosen : Ref<PickablesScript>{};
        const std::optional<Vec3> empty = dropped ? EmptyPlace(dropped->itemToPlace->itemID) : std::nullopt;
        if (dropped) PutBack(dropped->Object(), chosen && !taken ? stood : empty.value_or(kDiningMiddle));
        return true;
    }
    if (ChaseRunaway()) return true;
    for (const Ref<CustomerPundo>& diner : Scenes::FindAll<CustomerPundo>()) {
        if (diner->CurrentState() != CustomerPundo::CustomerState::WaitForHotBowl) continue;
        if (!Sees("bowl-on-fire", diner->Object())) continue;
        if (!ChooseTool("Fan")) return false;
        const auto burning = [&] {
            return diner && diner->CurrentState() == CustomerPundo::CustomerState::WaitForHotBowl;
        };
        const Ref<SceneObject> bowl = burning() ? diner->Object()->FindChild("Hot Bowl") : Ref<SceneObject>{};
        try {
            if (bowl) driver.WalkTo(bowl, 1);
        } catch (const DriverError&) {
            if (burning()) throw;  // the diner has given up and gone meanwhile
        }
        for (int fans = 0; fans < kMostPresses && burning(); ++fans) {
            driver.LookAt(bowl);
            driver.Press(kUseHeld);
            AwaitStroke();
        }
        PutAwayTool();
        ReadTips();
        return true;
    }
    for (const Ref<NPCPyromaniac>& lady : Scenes::FindAll<NPCPyromaniac>()) {
        if (lady->HasBeenPunched()) continue;
        if (!Sees("fire-lady", lady->Object())) continue;
        PunchDown(lady->Object(), [lady] { return !lady || lady->HasBeenPunched(); });
        return true;
    }
    if (const Ref<HotItemPyromaniacInteract> fire = PundoSystem::Instance()->hotItem;
        fire && fire->IsProcessActive() && Sees(fire->IsBurning() ? "cart-on-fire" : "cart-smoking", fire->Object())) {
        if (!ChooseTool("Fan")) return false;
        const Vec3 flames = PundoSystem::Instance()->assemblingSystem->Position() + Vec3(0, 0.9f, 0);
        driver.WalkTo(PundoSystem::Instance()->assemblingSystem->Object(), 1.2f);
        for (int fans = 0; fans < kMostPresses && fire->IsProcessActive(); ++fans) {
            driver.LookAt(flames);
            driver.Press(kUseHeld);
            AwaitStroke();
        }
        PutAwayTool();
        ReadTips();
        return true;
    }
    return false;
}

void Stallkeeper::BringRepeller(Ref<PengusirLalat> repeller, Ref<CustomerPundo> diner) {
    // Its reach is a sphere about it, and the flies settle at the diner's shoulders.
    const float reach = repeller->detectionRadius - 1;
    if (FlatDistance(repeller->Position(), diner->Position()) < reach) return;
    PickUp(repeller->Object());
    // Beside the diner, on whichever side a seat or a table leaves room.
    const Vec3 at = diner->Position();
    const Vec3 back = -Normalized(Flat(diner->Object()->Forward()));
    const Vec3 side{back.z, 0, -back.x};
    const auto building = [] { return PlayerScript::Existing()->pickupScript->isBuildMode; };
    for (const Vec3 offset : {back * 1.3f, side * 1.4f, side * -1.4f, back * 2.f}) {
        try {
            // The walk among the seats may end on one, or on a table: nothing is set down from up there.
            driver.WalkTo(at + offset, 2);
            StepDown();
            PutDown(at + offset);
            return;
        } catch (const DriverError&) {
            if (IsTipShown() || !HeldObject()) throw;
            // Refused here: out of the building view by the key that opened it, and on to the next side.
            if (building()) driver.Press("Build Mode");
            driver.WaitUntil("the building view is closed", [&] { return !building(); });
        }
    }
    Drop();
}

void Stallkeeper::SwitchRepeller(Ref<PengusirLalat> repeller, bool on) {
    const Ref<SceneObject> button = repeller->Object()->FindChild("Switch");
    const auto done = [repeller, on] { return !repeller || repeller->IsOn() == on; };
    // A diner or a server standing by it may take the look: the player then goes round to another side of it.
    const Vec3 toward = Normalized(Flat(Camera::Main()->Object()->Position() - repeller->Position()));
    constexpr int kSides = 4;
    constexpr float kAway = 1.1f;  // metres from it
    for (int side = 0; side < kSides && !done(); ++side) {
        try {
            if (side == 0) {
                driver.WalkTo(button);
            } else {
                const float angle = Radians(90.0f * static_cast<float>(side));
                const Vec3 way{toward.x * std::cos(angle) - toward.z * std::sin(angle), 0,
                               toward.x * std::sin(angle) + toward.z * std::cos(angle)};
                driver.WalkTo(repeller->Position() + way * kAway, 0.4f, 10);
            }
        } catch (const DriverError&) {
            if (!repeller) return;
            continue;  // a table or a seat on that side: the next one
        }
        driver.LookAt(button);
        // Whatever else stands in the look, such as the watchman in the street, would take the press.
        constexpr float kPromptSeconds = 0.5f;
        if (!SeesPromptWithin(button, kPromptSeconds)) continue;
        driver.Press("Interact");
        if (driver.WaitAtMost(1, done)) return;
    }
    if (done()) return;
    const Ref<SceneObject> held = HeldObject();
    throw DriverError(fmt::format("pressing the repeller's switch from every side never turned it {}, with {} in hand",
                                  on ? "on" : "off", held ? "'" + held->Path() + "'" : "nothing"));
}

void Stallkeeper::BuyRepeller(std::string_view itemID) {
    ReadTips();
    OrderOnce("Hobbies", itemID);
    driver.WalkTo("Delivery Spot", 2);
    ReadTips();
    Unpack(itemID);
    PutDown(itemID == "fly-repeller" ? kFlyRepellerPlace : kGhostLampPlace);
    ReadTips();
}

bool Stallkeeper::KnockDownAnomaly() {
    if (HeldObject()) return false;
    const auto manager = Scenes::Find<PundoAnomalyManager>();
    const Ref<PundoAnomalyNpc> creature = manager ? manager->CurrentNpc() : nullptr;
    const auto down = [creature] {
        return !creature || creature->CurrentState() == PundoAnomalyNpc::PundoAnomalyState::Dead;
    };
    if (down()) return false;
    onSight("anomaly");
    if (!ChooseTool("Baton")) return false;
    // It runs its loop as fast as the player, and turns back on one who comes at it head on: the baton is thrown after
    // it instead, from a few steps, a little ahead of where it runs, and caught again as it flies back.
    const Ref<Pentungan> baton = Scenes::Find<Pentungan>();
    constexpr int kThrows = 30;
    constexpr float kThrowRange = 4;  // metres
    constexpr float kWindUp = 0.3f;   // seconds from the press to the throw
    constexpr float kTurn = 0.1f;     // seconds, about, of the look coming round
    constexpr float kFlight = 17;     // metres a second, about, of the baton in the air
    // A player who stays put within its sight can keep it turning back and forth about one place, where the throws
    // fall behind it: after a few misses in a row the player runs at it, which sends it off along its loop again.
    constexpr int kMissesInARow = 3;
    constexpr float kRunAt = 1.5f;  // metres
    int misses = 0;
    driver.sprint = true;
    for (int throws = 0; throws < kThrows && !down(); ++throws) {
        const bool runAt = misses >= kMissesInARow;
        if (runAt) misses = 0;
        try {
            driver.WalkTo(creature->Object(), runAt ? kRunAt : kThrowRange, runAt ? 3 : 8);
        } catch (const DriverError&) {
            // Out of reach for now: thrown at from here when near enough, else followed again.
        }
        if (down()) break;
        const Vec3 from = creature->Position();
        driver.Wait(0.1f);
        if (down()) break;
        const Vec3 at = creature->Position();
        const float away = Length(at - Camera::Main()->Object()->Position());
        if (away > kThrowRange + 2) continue;
        const Vec3 velocity = (at - from) / 0.1f;
        // Its chest, where it will be when the baton arrives, and above by as much as the baton falls on its way.
        const float flight = away / kFlight;
        driver.LookAt(at + velocity * (kTurn + kWindUp + flight) + Vec3(0, 1.1f + 4.9f * flight * flight, 0));
        // The aim stays taken from one throw to the next, and the crosshair shows it.
        if (!IsAiming()) driver.Press("Secondary Interact Held Pickable");
        const float health = creature->currentHealth;
        driver.Press(kUseHeld);
        driver.WaitUntil(
            "the baton is back", [baton] { return !baton || !baton->IsThrown(); }, 6);
        misses = creature && creature->currentHealth < health ? 0 : misses + 1;
    }
    driver.sprint = false;
    if (!down()) throw DriverError("the night's creature was never brought down");
    onSight("anomaly-down");
    PutAwayTool();
    return true;
}

void Stallkeeper::TalkToThug(Ref<SpawnerPreman> spot, bool pay) {
    driver.WaitUntil("a thug stands at the spot", [&] { return static_cast<bool>(spot->SpawnedEnemy()); });
    // Into his guard, where he sees the player and comes up to talk.
    driver.sprint = true;
    driver.WalkTo(spot->Object(), 3);
    driver.sprint = false;
    onSight("thug");
    // He asks for money, or for a fight from one who has too little.
    Listen(pay ? 0 : 1);
}

void Stallkeeper::BeatThug(Ref<EnemyPreman> thug) {
    for (int punch = 0; punch < 3 * kMostPresses && thug && !thug->IsDead(); ++punch) {
        if (FlatDistance(thug->Position(), PlayerScript::Existing()->Body()->Position()) > 1.6f)
            driver.WalkTo(thug->Object(), 1.2f, 10);
        driver.LookAt(thug->Object()->FindChild("Eyes"));
        driver.Press(kUseHeld);
        AwaitStroke();
    }
    if (!thug || !thug->IsDead()) throw DriverError("the thug was never beaten down");
}

void Stallkeeper::EnterBackroom() {
    const Ref<SceneObject> door = Scenes::FindObject("Old Garage/Backroom Door");
    if (!door) throw DriverError("no door stands in the old garage today");
    driver.sprint = true;
    driver.WalkTo("Old Garage/Out Of The Backroom", 0.6f);
    driver.sprint = false;
    driver.LookAt("Old Garage/Backroom Door/Use");
    AwaitPrompt("Old Garage/Backroom Door/Use");
    onSight("backroom-door");
    driver.Press("Interact");
    driver.WaitUntil(
        "the player is in the back room", [] { return IsInBackroom(); }, 5);
    driver.WaitUntil("the hands are back", HasTheHandsBack);
}

void Stallkeeper::BuyInBackroom(std::string_view good) {
    const std::string path = fmt::format("Backroom/Room/Goods/{}", good);
    driver.WalkTo(path, 1.2f);
    driver.LookAt(path);
    AwaitPrompt(path);
    onSight("backroom-good");
    const int before = EasterEggBackroom::Existing()->PurchasedCount();
    driver.Press("Interact");
    driver.WaitUntil(
        "it is bought", [&] { return EasterEggBackroom::Existing()->PurchasedCount() > before; }, 3);
    ReadTips();
}

void Stallkeeper::LeaveBackroom() {
    driver.Use("Backroom/Room/Exit/Use");
    driver.WaitUntil(
        "the player is out of the back room", [] { return !IsInBackroom(); }, 5);
    driver.WaitUntil("the hands are back", HasTheHandsBack);
}

void Stallkeeper::LookOut() {
    if (!lookingOut || lookingOnly || driver.IsHoldingDown() || HeldObject()) return;
    // A player knows of one by the notice or the warning that comes with it: this spares the look round on every
    // other frame.
    const auto events = GameEventManager::Existing();
    if (!events) return;
    const auto runaways = events->GetEvent<EventCustomerKabur>();
    const auto underWay = [](const Ref<GameEvent>& event) { return event->State != EventState::Inacative; };
    if (!(runaways && runaways->HasEventCustomer()) && std::ranges::none_of(events->Events(), underWay)) return;
    if (IsTipShown() || IsShown("PC Desktop") || GameUIScreensManager::Instance()->IsScreenOpen() ||
        GameInputManager::Instance()->IsInCutscene() || DialogueSceneInstance::Instance()->IsDialogueActive())
        return;
    const auto player = PlayerScript::Existing();
    if (!player || PhonePart("Put Away")->IsActive()) return;
    // The same looks as the answers take, which throw at the first one in sight.
    const Setting looking(lookingOnly, true);
    DealWithNuisances();
}

bool Stallkeeper::WorkThroughTips(const std::function<bool()>& chore) {
    try {
        const Setting watching(lookingOut, true);
        const FrameHook lookout(app, [this] { LookOut(); });
        return chore();
    } catch (const NuisanceSeen&) {
        // Whatever the chore was doing is let go, and begun again from its beginning once the nuisance is answered.
        driver.LetGo();
        driver.sprint = false;
        if (Cart().IsPlayerInteracting) LeaveCart();
        LeaveCashier();
        const bool answered = WorkThroughTips([&] { return DealWithNuisances(); });
        // One that could not be answered is not seen again, lest it break off every chore; once one is answered, the
        // rest may be seen again.
        if (answered) brokeOff.clear();
        return answered;
    } catch (const DriverError&) {
        if (!IsTipShown()) throw;
        ++tipsRead;
        ReadTips();
        // A chore at the cart, the till or the PC is started again from its beginning.
        if (Cart().IsPlayerInteracting) LeaveCart();
        LeaveCashier();
        if (IsShown("PC Desktop")) LeavePc();
        // What was in hand for it (a bowl on its way to a diner) is given up with it.
        if (HeldObject()) Drop();
        return true;
    }
}

void Stallkeeper::DoThroughTips(const std::function<void()>& chore) {
    // More tips than this in one chore would be a tip that comes up again each time; each nuisance seen breaks it off
    // once more.
    constexpr int kMostTips = 4;
    constexpr int kMostBreaks = 16;
    const int tipsBefore = tipsRead;
    for (int breaks = 0; breaks < kMostBreaks; ++breaks) {
        bool done = false;
        WorkThroughTips([&] {
            chore();
            return done = true;
        });
        if (done) return;
        if (tipsRead - tipsBefore >= kMostTips)
            throw DriverError(fmt::format("a tip came up in the middle of a chore {} times in a row", kMostTips));
    }
    throw DriverError(fmt::format("a chore was broken off {} times in a row", kMostBreaks));
}

void Stallkeeper::EndTheDay() {
    const int today = Ledger::Day();
    driver.Use("Report Table");
    driver.WaitUntil("the report is up", [] { return IsAtRest(Scenes::FindObject("Next Day")); });
    onSight("report");
    driver.Tap("Next Day");
    // A step of the story that the night ends gives its reward as the morning comes.
    driver.WaitUntil(
        "the next morning has come",
        [&] { return Ledger::Day() > today && (HasTheHandsBack() || IsAtRest(Scenes::FindObject("Claim Rewards"))); },
        60);
    if (IsShown("Claim Rewards")) ClaimRewards();
}

namespace {

// What the player does for each step of the favours that bring the staff.
enum class FavourDeed {
    Talk,              // to the person, whose talk ends the step
    TalkIntoCutscene,  // to the person, whose talk leads into the cutscene that ends the step
    Cutscene,          // that follows the step before by itself, with a talk before it perhaps
    Use,               // the thing
    Enter,             // the place
};

struct FavourStep {
    std::string_view step;
    FavourDeed deed;
    std::string_view what;
};

constexpr FavourStep kFavourSteps[] = {
    {"teruk-1", FavourDeed::Talk, "Teruk Favour/Teruk"},
    {"teruk-2", FavourDeed::Cutscene, ""},
    {"teruk-3", FavourDeed::Enter, "Teruk Favour/Junk Zone"},
    {"teruk-4", FavourDeed::Use, "Teruk Favour/Scrap Heap/Take Wheel"},
    {"teruk-5", FavourDeed::Talk, "Teruk Favour/Teruk"},
    {"teruk-6", FavourDeed::Enter, "Teruk Favour/Ice Zone"},
    {"teruk-7", FavourDeed::Use, "Teruk Favour/Ice Box/Take Ice"},
    {"teruk-8", FavourDeed::Talk, "Teruk Favour/Teruk"},
    {"teruk-9", FavourDeed::Cutscene, ""},
    {"ucok-1", FavourDeed::TalkIntoCutscene, "Ucok Favour/Ucok"},
    {"ucok-2", FavourDeed::Talk, "Ucok Favour/Ucok"},
    {"ucok-3", FavourDeed::Use, "Ucok Favour/Pawnshop/Redeem"},
    {"ucok-4", FavourDeed::Talk, "Ucok Favour/Ucok"},
    {"ucok-5", FavourDeed::Enter, "Ucok Favour/Corner Zone"},
    {"ucok-6", FavourDeed::Talk, "Ucok Favour/Ucok"},
    {"wusta-1", FavourDeed::TalkIntoCutscene, "Wusta Favour/Wusta"},
    {"wusta-2", FavourDeed::Talk, "Wusta Favour/Wusta"},
    {"wusta-3", FavourDeed::Use, "Wusta Favour/Box"},
    {"wusta-4", FavourDeed::Use, "Wusta Favour/Motor"},
    {"wusta-5", FavourDeed::Use, "Wusta Favour/Treadmill"},
    {"wusta-6", FavourDeed::Enter, "Wusta Favour/Court Zone"},
    {"wusta-7", FavourDeed::Talk, "Wusta Favour/Wusta"},
    {"wusta-8", FavourDeed::Cutscene, ""},
    {"vanek-1", FavourDeed::Talk, "Vanek Favour/Vanek"},
    {"vanek-2", FavourDeed::Enter, "Vanek Favour/Poles Ring/Zone"},
    {"vanek-3", FavourDeed::Enter, "Vanek Favour/Farm Ring/Zone"},
    {"vanek-4", FavourDeed::Enter, "Vanek Favour/Finish Ring/Zone"},
    {"vanek-5", FavourDeed::Talk, "Vanek Favour/Vanek"},
    {"vanek-6", FavourDeed::Talk, "Vanek Favour/Vanek"},
    {"sari-1", FavourDeed::Talk, "Sari Favour/Sari"},
    {"sari-2", FavourDeed::Talk, "Sari Favour/Darto"},
    {"sari-3", FavourDeed::Use, "Sari Favour/Ladle"},
    {"sari-4", FavourDeed::Talk, "Sari Favour/Sari"},
    {"sari-5", FavourDeed::Cutscene, ""},
    {"sari-6", FavourDeed::Talk, "Sari Favour/Darto"},
    {"sari-7", FavourDeed::Cutscene, ""},
    {"zoke-1", FavourDeed::Talk, "Zoke Favour/Zoke"},
    {"zoke-2", FavourDeed::Use, "Zoke Favour/Bench/Purse"},
    {"zoke-3", FavourDeed::Talk, "Zoke Favour/Zoke"},
    {"zoke-4", FavourDeed::Use, "Zoke Favour/Zoke Table/Check Ledger"},
    {"zoke-5", FavourDeed::Talk, "Zoke Favour/Zoke"},
    {"zoke-6", FavourDeed::Talk, "Zoke Favour/Zoke"},
};

const FavourStep& FavourStepOf(std::string_view step) {
    const FavourStep* found = FindIf(kFavourSteps, [&](const FavourStep& each) { return each.step == step; });
    if (!found) throw DriverError(fmt::format("{} is no step of a favour", step));
    return *found;
}

// "teruk-3" comes after "teruk-2"; the first step has none before it.
std::string StepBefore(std::string_view step) {
    const size_t dash = step.rfind('-');
    const int number = std::stoi(std::string(step.substr(dash + 1)));
    return number > 1 ? fmt::format("{}-{}", step.substr(0, dash), number - 1) : "";
}

// What the player talks to, uses or walks into for the step, while it is out.
Ref<SceneObject> FavourTarget(const FavourStep& step) {
    if (step.what.empty()) return nullptr;
    const bool talks = step.deed == FavourDeed::Talk || step.deed == FavourDeed::TalkIntoCutscene;
    const Ref<SceneObject> target = Scenes::FindObject(talks ? fmt::format("{}/Talk", step.what) : step.what);
    return target && target->IsActive() ? target : nullptr;
}

// The favour's last step hires its member, as the staff register names it.
bool IsFavoursEnd(std::string_view step) {
    const auto staff = StaffManager::Existing();
    return staff && std::ranges::any_of(staff->staffList, [&](const StaffManager::StaffContainer& entry) {
               return entry.questIDToUnlock == step;
           });
}

}  // namespace

bool Stallkeeper::IsFavourStepOpen(std::string_view id) {
    const FavourStep& step = FavourStepOf(id);
    const std::string before = StepBefore(id);
    if (Quests::Claimed(id) || (!before.empty() && !Quests::Claimed(before))) return false;
    return step.deed == FavourDeed::Cutscene || FavourTarget(step);
}

void Stallkeeper::DoFavourStep(std::string_view id) {
    const FavourStep& step = FavourStepOf(id);
    if (!IsFavourStepOpen(id)) throw DriverError(fmt::format("{} is not open", id));
    const bool walked = driver.sprint;
    driver.sprint = true;  // the favours lie all over the town
    const auto watch = [&] {
        WatchCutscene([&](std::string_view moment) { onSight(fmt::format("cutscene-{}", moment)); });
    };
    switch (step.deed) {
        case FavourDeed::Talk:
        case FavourDeed::TalkIntoCutscene:
            PastTips([&] { TalkTo(Scenes::FindObject(step.what)); });
            if (step.deed == FavourDeed::TalkIntoCutscene) watch();
            break;
        case FavourDeed::Cutscene:
            // Its talk may come first.
            if (driver.WaitAtMost(1, [] { return DialogueSceneInstance::Instance()->IsDialogueActive(); })) Listen();
            watch();
            break;
        case FavourDeed::Use: PastTips([&] { driver.Use(FavourTarget(step)); }); break;
        case FavourDeed::Enter: PastTips([&] { driver.WalkTo(FavourTarget(step), 0.6f); }); break;
    }
    // The favour's end brings its reward, and its member.
    if (IsFavoursEnd(id)) ClaimRewards();
    driver.WaitUntil(
        fmt::format("{} is claimed", id), [&] { return Quests::Claimed(id); }, 40);
    driver.WaitUntil("the player is free", HasTheHandsBack);
    driver.sprint = walked;
}

void Stallkeeper::FillDrinksTray() {
    const auto staff = StaffManager::Existing();
    const Ref<StaffDrink> drinks = staff ? staff->GetUnlockedStaff<StaffDrink>(StaffTypeEnum::StaffDrink) : nullptr;
    const Ref<BaseStockBox> box = HeldObject() ? HeldObject()->Get<BaseStockBox>() : nullptr;
    if (!drinks || !box) throw DriverError("the tray is filled by a drinks staff from a box of drinks in hand");
    const StaffDrinkInventorySlot* slot = drinks->GetInventorySlot(box->content->itemID);
    if (!slot) throw DriverError(fmt::format("the tray holds no {}", box->content->itemID));
    const Ref<SceneObject> reach = drinks->Object()->FindChild("Restock");
    driver.WalkTo(reach);
    driver.LookAt(reach);
    for (int hold = 0; hold < 6 && !slot->IsMaxedCapacity() && !box->IsBoxEmpty(); ++hold) {
        const int before = slot->CurrentCapacity();
        driver.Hold(kUseHeld, 1);
        ReadTips();
        if (slot->CurrentCapacity() == before) break;
    }
}

}  // namespace pundo
