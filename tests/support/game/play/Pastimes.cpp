// The test player's chores away from the stall: the jetty, the casino, the gym, the court and the night market.
#include <cmath>

#include "engine/scene/Scenes.h"
#include "engine/services/AdvertService.h"
#include "engine/services/Services.h"
#include "game/customisation/photo/PhotoModeScript.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/localisation/Localize.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/items/world/PickablesScript.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "game/minigames/basketball/MinigameBasketSystem.h"
#include "game/minigames/birds/BirdInfoUI.h"
#include "game/minigames/birds/BirdPole.h"
#include "game/minigames/birds/BirdPoleManager.h"
#include "game/minigames/casino/CasinoManager.h"
#include "game/minigames/casino/Casiyes.h"
#include "game/minigames/casino/MatchingCards.h"
#include "game/minigames/farming/Land.h"
#include "game/minigames/farming/LandManager.h"
#include "game/minigames/fishing/Fishing.h"
#include "game/minigames/fishing/FishingBar.h"
#include "game/minigames/gym/Gym.h"
#include "game/minigames/market/BallThrow.h"
#include "game/minigames/market/BalloonDarts.h"
#include "game/minigames/market/MarketMenus.h"
#include "game/minigames/market/NightMarket.h"
#include "game/minigames/market/RingToss.h"
#include "game/minigames/market/WheelOfFortune.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/HeldObject.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/player/interaction/PlayerInteractScript.h"
#include "game/player/tools/watering/Wateringcan.h"
#include "game/rewards/achievements/AchievementManager.h"
#include "game/ui/GameUIScreensManager.h"
#include "support/game/play/ByHand.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

using MarketState = PasarMalamMinigameBase::PasarMalamMinigameState;

// Bounds the loop in LandAFish, so that a fish that never comes in cannot hold the test there.
constexpr int kMostPulls = 40;
constexpr float kMarketRound = 45;  // seconds, from the pay button to the result: a countdown and the play time

// The component of the object of that name or path, shown or not; none when either is missing.
template <class T>
Ref<T> Named(std::string_view name) {
    // Hidden objects are searched too, because screens and windows are looked up before they open.
    const Ref<SceneObject> object = Scenes::FindObject(name, Search::WithInactive);
    return object ? object->Get<T>() : nullptr;
}

// The game sits on an object named after its stall, so "Ring Toss" leads to "Ring Toss Stall". A
// missing stall throws, so the reference that comes back can be used without a check.
template <class Game>
Game& MarketGame(std::string_view stall) {
    const Ref<Game> game = Named<Game>(std::string(stall) + " Stall");
    if (!game) throw DriverError(std::string("no stall ") + std::string(stall));
    return *game;
}

// The same for the stall's menu: "Ring Toss" leads to "Ring Toss Menu".
PasarMalamMainMenu& MarketMenu(std::string_view stall) {
    const auto menu = Named<PasarMalamMainMenu>(std::string(stall) + " Menu");
    if (!menu) throw DriverError(std::string("no menu for ") + std::string(stall));
    return *menu;
}

// The stalls share one result panel, so no stall is named. The panel has to be in the scene, shown
// or not.
MinigamePasarMalamRewardUI& MarketResult() {
    return *Named<MinigamePasarMalamRewardUI>("Market Result/Panel");
}

FishingSystem& Fishing() {
    return *Named<FishingSystem>("Fishing System");
}

// A path that leads to nothing counts as not up, so a wait on it just goes on.
bool IsUp(std::string_view path) {
    const Ref<SceneObject> object = Scenes::FindObject(path);
    return object && object->IsActive();
}

// The blackjack table's verdict panel that shows, if one does.
Ref<SceneObject> Verdict() {
    // An empty result means that no verdict is out yet, which lets callers use it as a yes or no.
    for (const char* panel :
         {"Blackjack Screen/Verdicts/Win", "Blackjack Screen/Verdicts/Lose", "Blackjack Screen/Verdicts/Tie"}) {
        if (IsUp(panel)) return Scenes::FindObject(panel);
    }
    return {};
}

// Plots are counted from 0, and the scene must have its LandManager.
Land& Plot(int plot) {
    return *LandManager::Existing()->Lands().at(plot);
}

// In front of the plot, looking down at its bed.
void StandAtPlot(Stallkeeper& player, int plot) {
    const Vec3 bed = Plot(plot).Object()->Position();
    player.PastTips([&] { player.driver.WalkTo(bed + Vec3(0, 0, -2.4f), 0.5f); });
    player.driver.LookAt(bed);
    // What is in hand, a seed or the can, is what the plot answers, so no prompt of the plot shows: the last press
    // need only have rested.
    player.driver.WaitUntil(
        "a press would reach the plot",
        [] { return !PlayerScript::Existing()->playerInteractScript->interactOnCooldown; }, 3);
}

// The pole with index 0 goes with "Bird Window 0", which BuyABird opens.
BirdPole& FirstPole() {
    return *BirdPoleManager::Existing()->Poles().at(0);
}

// In front of the first pole, looking at a part of it: "Look", "Feeder" or "Nest".
void StandAtPole(Stallkeeper& player, std::string_view part) {
    const Ref<SceneObject> pole = FirstPole().Object();
    player.PastTips([&] { player.driver.WalkTo(pole->Position() + Vec3(0.2f, 0, -1.7f), 0.4f); });
    player.driver.LookAt(pole->FindChild(part));
    // Unlike a plot, a part of the pole shows its prompt, so the prompt tells when a press will
    // reach it.
    player.AwaitPrompt(pole->FindChild(part));
}

bool IsPhotoModeOpen() {
    return GameUIScreensManager::Instance()->IsCurrent("photoModeScreen");
}

}  // namespace

// All three are needed: the fishing is idle, the player has left the spot, and no panel holds the
// input.
bool IsBackOnTheJetty() {
    return Fishing().State() == FishingSystem::fishingState::IDLE && !Fishing().CurrentSpot() &&
           !GameInputManager::Instance()->IsInUIPanel();
}

// Adds up the six kinds, so that LandAFish can compare the totals before and after without knowing
// which fish bit. A kind that is not in this list would not be noticed as caught.
int FishInTheBag() {
    int count = 0;
    for (const char* id : {"ikan-mujair", "ikan-sepat", "ikan-nila", "ikan-lele", "ikan-gurame", "ikan-arwana"})
        count += InventoryManager::Instance()->GetItemStock(id, InventoryTypeEnum::GlobalBag);
    return count;
}

// Hidden balls and the one in hand are passed over. The result is empty when no ball lies loose,
// and ShootHoops then waits a little and asks again.
Ref<SceneObject> Stallkeeper::NearestLooseBall() {
    const Vec3 feet = PlayerScript::Existing()->Body()->Position();
    Ref<SceneObject> nearest;
    for (const auto& pickable : PlacedObjectStorage::Existing()->GroundItems()) {
        if (!pickable->itemToPlace || pickable->itemToPlace->itemID != "bola-basket") continue;
        const Ref<SceneObject> ball = pickable->Object();
        if (!ball->IsActive() || ball == HeldObject()) continue;
        if (!nearest || Distance(ball->Position(), feet) < Distance(nearest->Position(), feet)) nearest = ball;
    }
    return nearest;
}

// Starts a round, by talking to the keeper or at the start spot, throws until there are enough
// goals, then waits out the clock and claims the prize. The player must be free to walk; on return
// the hands are free again. The result is the score at the moment when the throwing stopped.
int Stallkeeper::ShootHoops(int goals, bool askTheKeeper) {
    using Phase = MinigameBasketSystem::BasketBallState;
    auto& court = *MinigameBasketSystem::Existing();
    if (askTheKeeper) {
        TalkTo("Court Keeper");
    } else {
        PastTips([&] { driver.WalkTo("Court Start", 1.6f); });
        driver.LookAt("Court Start");
        AwaitPrompt("Court Start");
        onSight("court-stand");
        driver.Press("Interact");
    }
    driver.WaitUntil(
        "the game begins", [&] { return court.CurrentState() == Phase::InGame; }, 8);
    int throws = 0;
    // Kept from one throw to the next, so that each aim builds on the misses before it.
    float correction = 0;
    // The throws are limited as well as the goals: for 3 goals there are at most 2 * 3 + 4 = 10.
    // Waiting for a ball does not use one up.
    while (court.CurrentState() == Phase::InGame && court.CurrentScore() < goals && throws < 2 * goals + 4) {
        ReadTips();
        const Ref<SceneObject> ball = NearestLooseBall();
        if (!ball) {
            driver.Wait(0.3f);
            continue;
        }
        ThrowAtTheRing(ball, correction);
        ++throws;
        driver.Wait(0.4f);
        if (throws == 1) onSight("court-throw");
    }
    const int scored = court.CurrentScore();
    // Reaching the goals does not end the game, so the rest of its time has to pass.
    driver.WaitUntil(
        "the time is up", [&] { return court.CurrentState() == Phase::GameOver; }, 60);
    driver.WaitUntil(
        "the prize is shown", [] { return GameInputManager::Instance()->isInClaimRewardPanel; }, 15);
    driver.WaitUntil("the prize has come to rest", [] { return IsStill(Scenes::FindObject("Claim Rewards")); });
    onSight("court-prize");
    ClaimRewards();
    driver.WaitUntil("off the court", HasTheHandsBack);
    return scored;
}

// Aims over the ring by as much as the ball drops on its way there, throws, and follows the ball past the ring: the
// height by which it missed, as a player sees it, corrects the next aim.
void Stallkeeper::ThrowAtTheRing(const Ref<SceneObject>& ball, float& correction) {
    constexpr float kSpeed = 12;  // metres a second, about as fast as the hands send a ball across
    PickUp(ball);
    driver.WalkTo("Basketball Court/Throw Line", 0.8f);
    const Vec3 ring = Scenes::FindObject("Basketball Court/Ring Volume")->Position();
    const Vec3 eyes = PlayerScript::Existing()->pickupScript->LookRay().origin;
    const float seconds = FlatDistance(ring, eyes) / kSpeed;
    // A falling ball drops 4.9 metres times the square of the seconds. At 6 metres it flies for 6
    // / 12 = 0.5 seconds and drops about 1.2 metres, so the aim goes that far above the ring, plus
    // the correction.
    driver.LookAt(ring + Vec3(0, 4.9f * seconds * seconds + correction, 0));
    driver.Press("Drop");
    float nearest = 1e9f;
    float missedBy = 0;
    // Watches the flight for up to 0.8 seconds and keeps the height difference from the moment
    // when the ball was closest to the ring as seen from above. It stops early if the ball is
    // gone.
    driver.WaitAtMost(0.8f, [&] {
        if (!ball) return true;
        const Vec3 centre = ball->Position() + Vec3(0, 0.12f, 0);
        if (FlatDistance(centre, ring) < nearest) {
            nearest = FlatDistance(centre, ring);
            missedBy = centre.y - ring.y;
        }
        return false;
    });
    // A ball that passed 0.3 metres too high lowers the next aim by 0.3, and one that passed too
    // low raises it.
    correction -= missedBy;
}

void Stallkeeper::OpenPhotoMode() {
    TakeOutPhone();
    TapOnPhone({"Camera Tile"});
    driver.WaitUntil("photo mode is open", [] { return IsPhotoModeOpen(); });
}

void Stallkeeper::TakeSelfie() {
    auto& achievements = *AchievementManager::Instance();
    // Read before the picture is taken, to have something to compare with afterwards.
    const int before = achievements.GetCurrAchievementProgress("ach-selfie");
    OpenPhotoMode();
    driver.Press("Interact");
    driver.WaitUntil("the selfie camera", [] {
        // The component is looked up at each check, since it may not be there at the first one.
        const auto camera = Scenes::Find<PhotoModeScript>();
        return camera && camera->IsSelfieMode() && IsViewSettled();
    });
    onSight("photo-selfie");
    driver.Press("Fire");
    driver.WaitForText(Localize("photo-mode-capture-success"), 5);
    // The message on the screen tells only of the saving, so the achievement's progress is checked
    // on its own.
    if (achievements.GetCurrAchievementProgress("ach-selfie") <= before)
        throw DriverError("the selfie was saved but not counted");
    driver.Press("Menu");
    driver.WaitUntil("photo mode is closed", [] { return !IsPhotoModeOpen(); });
    // Back on the phone that it was opened from.
    driver.WaitAtMost(0.5f, [] { return PhonePart("Put Away")->IsActive(); });
    PutAwayPhone();
    driver.WaitUntil("the hands are free", [] {
        return !GameInputManager::Instance()->IsInUIPanel() && PlayerScript::Existing()->CanHandsAct();
    });
}

void Stallkeeper::CastOffTheJetty() {
    // The direct walk is tried first, and its DriverError is what leads to the longer way round.
    // An error on that second way is not caught and reaches the caller.
    try {
        driver.WalkTo("Jetty Fishing", 1);
    } catch (const DriverError&) {
        // The paths end where the jetty begins: from there the player walks out along it, and is told of fishing on
        // the first visit.
        PastTips([&] { driver.WalkTo(Scenes::FindObject("Jetty Tip")->Position() - Vec3(0, 0, 2.5f), 0.5f); });
        driver.LookAt("Jetty Fishing");
        driver.Walk({0, 1}, 1.5f);
        ReadTips();
        driver.WalkTo("Jetty Fishing", 1);
    }
    driver.LookAt("Jetty Fishing");
    driver.Press("Interact");
    driver.WaitUntil(
        "the line is out", [] { return Fishing().State() == FishingSystem::fishingState::FISHING; }, 8);
}

// With keyboard and mouse the rod is pulled by the button on the screen, otherwise by the action
// that uses what is in hand.
void Stallkeeper::PullTheRod() {
    if (scheme == Scheme::KeyboardAndMouse) return driver.Tap("Fishing Screen/Pull");
    driver.Press("Main Interact Held Pickable");
}

// Waits for a bite, which PullTheRod answers, then pulls again each time the pointer is well
// inside the green zone. The line must be out already, as CastOffTheJetty leaves it. False means
// that the fish got away; true comes only after the fish is in the bag and the player is back on
// the jetty.
bool Stallkeeper::LandAFish() {
    using State = FishingSystem::fishingState;
    const int before = FishInTheBag();
    driver.WaitForText(Localize("minigame-fishing-pull-rod"), 12);
    PullTheRod();
    const auto bar = Fishing().Bar();
    for (int press = 0; press < kMostPulls && Fishing().State() == State::PULLINGFISH; ++press) {
        // The zone is read anew before each pull, so a zone that has moved or shrunk is followed.
        const ZoneBounds green = bar->Green();
        driver.WaitUntil("the pointer in the green", [&] {
            // Only the inner half of the extent counts: around a centre of 100 with an extent of
            // 20, the pull comes between 90 and 110. This leaves room for the pointer to move on
            // before the press arrives. The wait also ends when the fish is no longer being
            // pulled, or it would wait for a pointer that no longer matters.
            return Fishing().State() != State::PULLINGFISH ||
                   std::abs(bar->PointerX() - green.center) < green.extent * 0.5f;
        });
        // The wait may have ended because the fight is over, and then there is nothing left to
        // pull.
        if (Fishing().State() != State::PULLINGFISH) break;
        PullTheRod();
    }
    // Only the first ten characters are looked for, so whatever follows them on the screen need
    // not match.
    const std::string caught = Localize("mini-game-fishing-got-reward").substr(0, 10);
    driver.WaitUntil(
        "the fish is landed or gone", [&] { return driver.SeesText(caught) || IsBackOnTheJetty(); }, 6);
    if (!driver.SeesText(caught)) return false;
    onSight("fishing-landed");
    driver.WaitUntil(
        "the fish in the bag", [&] { return FishInTheBag() > before; }, 4);
    onSight("fishing-in-the-bag");
    // An advert may come after a catch but need not, and it would keep the player from getting
    // back to the jetty.
    if (Services::Adverts().IsShowing()) SitThroughAdvert();
    driver.WaitUntil(
        "back on the jetty", [] { return IsBackOnTheJetty(); }, 8);
    return true;
}

// The name leads to both the seat and the screen: "Blackjack" gives "Blackjack Table/Seat" and
// "Blackjack Screen". The table counts as ready only when the screen is up, the view has settled
// and the fade is over.
void Stallkeeper::SitAtCasinoTable(const std::string& table) {
    PastTips([&] { driver.WalkTo(table + " Table/Seat", 1.2f); });
    driver.Use(table + " Table/Seat");
    driver.WaitUntil("seated at the table", [&] { return IsUp(table + " Screen") && IsViewSettled() && IsFadeOver(); });
}

void Stallkeeper::LeaveCasinoTable(const std::string& table) {
    const std::string leave = "Leave " + table;
    if (scheme == Scheme::Gamepad) {
        // The pad's button works the close button, once that is there to be pressed.
        driver.WaitUntil("the table's close button", [&] { return IsAtRest(Scenes::FindObject(leave)); });
        driver.Press("CloseMenu");
    } else {
        driver.Tap(leave);
    }
    driver.WaitUntil(
        "up from the table", [&] { return !IsUp(table + " Screen") && HasTheHandsBack() && IsFadeOver(); }, 5);
    // Steps back from the seat, so that the player does not stay right in front of it.
    driver.Walk({0, -1}, 0.7f);
}

// Pays for the round by watching an advert, then taps the first card with the wanted multiple, or
// simply the first card when none is given.
void Stallkeeper::PickACard(std::optional<float> multiple) {
    const auto pick = Named<CasiyesMiniGame>("Card Pick Screen");
    driver.WaitUntil(
        "an advert is ready", [] { return Services::Adverts().CanShow(AdvertKind::Rewarded); }, 20);
    onSight("casino-pick-menu");
    driver.Tap("Card Pick Screen/Menu/Window/Start");
    SitThroughAdvert();
    driver.WaitUntil(
        "the cards are laid", [&] { return pick->CanClick(); }, 45);
    onSight("casino-pick-cards-laid");
    for (const Ref<CasiyesCardObject>& card : pick->Cards()) {
        // The multiple is read from the card before it is turned, so nothing is left to luck. The
        // comparison is exact; if no card has that value, none is tapped and the wait for the
        // payout runs out.
        if (multiple && card->Multiplier() != *multiple) continue;
        driver.Tap(card->Object());
        break;
    }
    // The panel is looked up while it may still be hidden. Its OK button coming to rest marks the
    // end of its entrance.
    const Ref<SceneObject> paid =
        Scenes::FindObject("Card Pick Screen/Paid", Search::WithInactive)->FindChild("Window");
    driver.WaitUntil("the payout shows", [&] { return IsAtRest(paid->FindChild("OK")); });
    onSight("casino-pick-paid");
}

// Plays a hand by standing on whatever was dealt, so it can end in any of the three verdicts. The
// table's screen must be open with the deal showing.
void Stallkeeper::PlayBlackjackHand() {
    const auto casino = CasinoManager::Existing();
    onSight("casino-blackjack-deal");
    driver.Tap("Blackjack Screen/Deal/Buttons/Start");
    driver.WaitUntil(
        "a verdict, or a turn with the player's score faded in",
        [&] {
            // The deal alone can settle the hand, so a verdict ends this wait as well as a turn
            // does.
            return (IsUp("Blackjack Screen/Play/Buttons/Stand") &&
                    IsSettled(Scenes::FindObject("Blackjack Screen/Play/Player Score"))) ||
                   Verdict();
        },
        8);
    onSight("casino-blackjack-turn");
    // Stand is tapped only when the hand is still open.
    if (!Verdict()) driver.Tap("Blackjack Screen/Play/Buttons/Stand");
    driver.WaitUntil(
        "the verdict", [&] { return static_cast<bool>(Verdict()); }, 8);
    onSight("casino-blackjack-verdict");
    driver.Tap(Verdict()->FindChild("OK"));
    // When the police close the casino no further deal comes, so either outcome ends the wait.
    driver.WaitUntil(
        "the next deal or the police", [&] { return casino->IsClosed() || IsUp("Blackjack Screen/Deal"); }, 8);
}

// The level is the name of a button under Levels in the menu. On return the cards are laid and
// take clicks, as MatchAllPairs needs them to.
void Stallkeeper::StartMatching(std::string_view level) {
    const auto game = Named<MatchingCardMiniGame>("Matching Screen");
    const Ref<SceneObject> menu = game->Object()->FindChild("Menu");
    driver.WaitUntil(
        "the menu", [&] { return menu->IsActive(); }, 8);
    driver.Tap("Matching Screen/Menu/Window/Levels/" + std::string(level));
    onSight("casino-matching-menu");
    driver.Tap("Matching Screen/Menu/Window/Start");
    // The menu must be gone as well, or it could still be over the cards.
    driver.WaitUntil("the cards are laid",
                     [&] { return game->ShownCards() > 0 && game->CanClick() && !menu->IsActive(); });
    onSight("casino-matching-board");
}

// Finds the pairs by the cards' indices instead of by turning them, so no wrong pair is turned.
// With indices 1, 2, 1, 2, the first card takes the third and the second takes the fourth; the
// last two are then passed over as matched.
void Stallkeeper::MatchAllPairs() {
    const auto game = Named<MatchingCardMiniGame>("Matching Screen");
    const Ref<SceneObject> won = game->Object()->FindChild("Won");
    const auto cards = game->Cards();
    // The loops go by the number of cards shown, not by the length of the list.
    const int count = game->ShownCards();
    for (int i = 0; i < count; ++i) {
        if (cards[i]->IsMatched()) continue;
        // The partner is looked for only further on, because the cards before this one have been
        // matched by now.
        for (int j = i + 1; j < count; ++j) {
            if (cards[j]->Index() != cards[i]->Index()) continue;
            driver.Tap(cards[i]->Object());
            // The second tap has to wait until the board takes clicks again, or it could be lost
            // while the first card turns.
            driver.WaitUntil(
                "the first card turns", [&] { return cards[i]->IsClicked() && game->CanClick(); }, 3);
            driver.Tap(cards[j]->Object());
            driver.WaitUntil(
                "the pair stays turned", [&] { return cards[j]->IsMatched() && game->CanClick(); }, 3);
            break;
        }
    }
    driver.WaitUntil(
        "all pairs found", [&] { return won->IsActive(); }, 3);
}

void Stallkeeper::TalkToTheTrainer() {
    PastTips([&] { driver.WalkTo("Trainer", 1.6f); });
    driver.LookAt("Trainer/Talk");
    driver.Press("Interact");
}

// Taps until the meter is full, then waits through the gain and the way back from the bench. It is
// called once the training was agreed on, and waits for the lift itself to begin.
void Stallkeeper::LiftToTheLimit() {
    const auto game = Named<GymMiniGame>("Gym Screen");
    driver.WaitUntil(
        "the lift begins", [&] { return game->miniGameState == BaseMiniGame::MiniGameState::GAME; }, 6);
    // The pauses alone make 60 taps last at least 3 seconds. The picture is taken after the ninth
    // tap, while the meter is still on its way.
    for (int tap = 0; tap < 60 && !game->Finished(); ++tap) {
        driver.Tap("Gym Screen/Tap Area");
        driver.Wait(0.05f);
        if (tap == 8) onSight("gym-lifting");
    }
    if (!game->Finished()) throw DriverError("the meter is not full after 60 taps");
    driver.WaitUntil("the gain shows", [] { return IsUp("Gym Screen/Health"); });
    driver.Wait(1.2f);  // while the bar and the count run up to the new health, as the picture should show
    onSight("gym-gain");
    driver.WaitUntil(
        "back from the bench", [&] { return !game->Object()->IsActiveSelf() && HasTheHandsBack() && IsFadeOver(); }, 8);
}

// Needs the app to be open, and leaves the name written but not applied. The last press ends the
// editing: the pad's South button, or Enter.
void Stallkeeper::WriteStoreName(std::string_view name) {
    ByHand hand(driver, scheme);
    hand.Press(OnScreen("Store Name App", {"Name Input"}));
    hand.Write(name);
    onSight("store-name-written");
    driver.PressControl(hand.Pad() ? Control(GamepadButton::South) : Control(Key::Enter));
}

void Stallkeeper::NameTheStore(std::string_view name) {
    ByHand hand(driver, scheme);
    UsePc();
    hand.Press("Store Name Icon");
    driver.WaitUntil("the store name app is open", [] { return IsUp("Store Name App"); });
    WriteStoreName(name);
    hand.Press(OnScreen("Store Name App", {"Apply Name"}));
    // Fetched before the question shows, so that the same object can tell when it opens and when
    // it closes.
    const Ref<SceneObject> yes = OnScreen("Name Confirm", {"Yes"});
    driver.WaitUntil("the question", [&] { return yes->IsActive(); });
    onSight("store-name-confirm");
    hand.Press(yes);
    // The question has to be gone before CloseMenu is pressed, as that press is meant for the app.
    driver.WaitUntil("the question is answered", [&] { return !yes->IsActive(); });
    driver.Press("CloseMenu");
    driver.WaitUntil("the app is closed", [] { return !IsUp("Store Name App"); });
    LeavePc();
}

// Buys a single crate at the counter, watches it open and puts the prize away. The player needs
// enough money for it, and is free to act again on return.
void Stallkeeper::OpenACrate() {
    PastTips([&] { driver.WalkTo("Crate Counter", 1.2f); });
    driver.Use("Crate Counter");
    // The screen is current before its buttons have come in, so the button to be tapped next must
    // be at rest too.
    driver.WaitUntil("the crate shop", [] {
        return GameUIScreensManager::Instance()->IsCurrent("lootboxScreen") && IsAtRest(Scenes::FindObject("Spin One"));
    });
    onSight("lootbox-shop");
    driver.Tap("Spin One");
    driver.Tap("Buy One/Window/Buttons/Yes");
    driver.WaitUntil(
        "the crate opens", [] { return GameInputManager::Instance()->IsInTimelineCutscene(); }, 5);
    onSight("lootbox-crate");
    // This is the English text itself and not one from Localize, so the game is expected to run in
    // English here.
    driver.WaitForText("You won", 12);
    driver.WaitUntil(
        "the prize has come to rest", [] { return IsAtRest(Scenes::FindObject("Gained One/Window/Buttons/Yes")); }, 5);
    onSight("lootbox-won");
    driver.Tap("Gained One/Window/Buttons/Yes");
    driver.WaitUntil(
        "the prize is put away", [] { return !IsUp("Gained One/Window"); }, 3);
    driver.Press("CloseMenu");
    driver.WaitUntil("away from the counter", [] {
        return !GameUIScreensManager::Instance()->IsScreenOpen() && PlayerScript::Existing()->CanHandsAct();
    });
}

void Stallkeeper::TakeDelivered(std::string_view itemID) {
    Ref<PickablesScript> item;
    driver.WaitUntil("it has come", [&] {
        for (const auto& each : Scenes::FindAll<PickablesScript>()) {
            // What the player already holds is left out, or an older item of the same kind could
            // be taken for the delivered one. If several match, the last one found is taken.
            if (each->itemToPlace && each->itemToPlace->itemID == itemID && each->Object() != HeldObject()) item = each;
        }
        return static_cast<bool>(item);
    });
    driver.WalkTo(item->Object(), 1.2f);
    // What is small lies at the feet, too steeply below to be looked at.
    driver.Walk({0, -1}, 0.3f);
    PickUp(item->Object());
}

// The seed must already be in hand. A plot has a record from planting until picking, so the record
// appearing here proves the planting, and Harvest waits for it to go.
void Stallkeeper::PlantSeed(int plot) {
    StandAtPlot(*this, plot);
    driver.Press("Interact");
    AwaitHands();
    driver.WaitUntil(
        "the seed is in the ground", [&] { return Plot(plot).Record() != nullptr; }, 3);
    onSight("farm-seed");
}

// Takes the can from the tool wheel, fills it if it is empty, waters the plot and puts the can
// away.
void Stallkeeper::WaterPlot(int plot) {
    if (!ChooseTool("Watering Can")) throw DriverError("the tool wheel holds no watering can");
    AwaitHands();
    const auto can = PlayerScript::Existing()->pickupScript->Held<Wateringcan>();
    // A can with anything left in it is used as it is, which saves the walk to the tap.
    if (can && can->CurrentCapacity() <= 0) {
        PastTips([&] { driver.WalkTo("Farm/Tap", 1.2f); });
        driver.Use("Farm/Tap");
        driver.WaitUntil(
            "the can is filled", [&] { return can->CurrentCapacity() > 0; }, 4);
    }
    // Comes after the filling, since the tap may have led the player away from the plot.
    StandAtPlot(*this, plot);
    // Watering takes a held button, unlike planting and picking, which take a press.
    driver.Hold("Main Interact Held Pickable", 1.2f);
    AwaitHands();
    driver.WaitUntil(
        "the plot is watered", [&] { return Plot(plot).IsWatered(); }, 3);
    onSight("farm-watered");
    PutAwayTool();
}

// The plot must be ripe, since the press has to pick it within 3 seconds.
void Stallkeeper::Harvest(int plot) {
    StandAtPlot(*this, plot);
    onSight("farm-ripe");
    driver.Press("Interact");
    AwaitHands();
    driver.WaitUntil(
        "the plot is picked", [&] { return !Plot(plot).Record(); }, 3);
    driver.Wait(0.5f);
    onSight("farm-harvested");
}

// Buys the first bird of the catalogue, whatever it is, names it and returns with the window
// closed and the tips read.
void Stallkeeper::BuyABird(std::string_view name) {
    const auto window = Named<BirdInfoUI>("Bird Window 0");
    StandAtPole(*this, "Look");
    driver.Press("Interact");
    // The first press may bring up a tip in place of the window. The tip is then read, and the
    // player takes up the same position and presses again.
    if (!driver.WaitAtMost(1.5f, [&] { return window->IsOpen(); })) {
        ReadTips();
        StandAtPole(*this, "Look");
        driver.Press("Interact");
        driver.WaitUntil(
            "the pole's window", [&] { return window->IsOpen(); }, 3);
    }
    // The window is open before its cards are in place, so the button to be tapped has to come to
    // rest first.
    driver.WaitUntil(
        "the birds on offer",
        [&] { return IsAtRest(window->Catalogue().front()->Object()->FindChild("Buy")->FindChild("Button")); }, 3);
    onSight("birds-store");
    driver.Tap(window->Catalogue().front()->Object()->FindChild("Buy")->FindChild("Button"));
    const Ref<SceneObject> field = Scenes::FindObject("Bird Window 0/Naming/Window/Body/Name");
    driver.WaitUntil(
        "the naming", [&] { return field && field->IsActive(); }, 3);
    ByHand hand(driver, scheme);
    hand.Press(field);
    hand.Write(name);
    if (hand.Pad()) driver.PressControl(GamepadButton::South);  // done spelling
    onSight("birds-naming");
    hand.Press(Scenes::FindObject("Bird Window 0/Naming/Window/Body/Confirm"));
    driver.WaitUntil(
        "the window closes", [&] { return !window->IsOpen(); }, 3);
    ReadTips();
}

// Needs a bird on the first pole, such as one from BuyABird. The bird flying off is the sign that
// the press had its effect.
void Stallkeeper::FeedTheBird() {
    StandAtPole(*this, "Feeder");
    driver.Press("Interact");
    AwaitHands();
    driver.WaitUntil(
        "the bird flies off", [] { return FirstPole().IsBirdFlying(); }, 4);
    onSight("birds-flying");
    ReadTips();
}

// Expects the stall's menu to be open, as OpenMarketStall leaves it. The state leaves NONE when
// the countdown starts and becomes GAME when it ends; waiting for each in turn allows a picture of
// both.
void Stallkeeper::PayForARound(const std::string& stall, const PasarMalamMinigameBase& game) {
    driver.Tap(stall + " Menu/Panel/Pay");
    onSight("market-paid");
    driver.WaitUntil(
        "the countdown", [&] { return game.State() != MarketState::NONE; }, 3);
    onSight("market-countdown");
    driver.WaitUntil(
        "the countdown ends", [&] { return game.State() == MarketState::GAME; }, kMarketRound);
    onSight("market-play");
}

void Stallkeeper::OpenMarketStall(const std::string& stall) {
    const std::string counter = stall + " Play";
    PastTips([&] { driver.WalkTo(counter, 1.2f); });
    driver.LookAt(counter);
    AwaitPrompt(counter);
    onSight("market-counter");
    driver.Press("Interact");
    // The pay button must be at rest as well, because PayForARound and SpinTheWheel tap it next.
    driver.WaitUntil(
        stall + "'s menu opens",
        [&] { return MarketMenu(stall).IsMenuShown() && IsAtRest(Scenes::FindObject(stall + " Menu/Panel/Pay")); }, 3);
}

void Stallkeeper::PlayRingToss(float enough) {
    auto& game = MarketGame<LemparGelangMinigame>("Ring Toss");
    PayForARound("Ring Toss", game);
    TossRings(enough);
    ClaimMarketPrize();
}

// Plays only the throwing part of a round that has begun. After enough points it throws no more,
// but still waits for the time to run out.
void Stallkeeper::TossRings(float enough) {
    auto& game = MarketGame<LemparGelangMinigame>("Ring Toss");
    const Control press = scheme == Scheme::Gamepad ? Control(GamepadButton::South) : Control(Key::Space);
    driver.WaitUntil(
        "the time is up",
        [&] {
            // The check does the playing: it is run again and again, and throws in the same moment
            // in which it finds the aim over a target. It returns true only when the round has
            // ended.
            if (game.State() != MarketState::GAME) return true;
            const bool over = game.TargetAt(game.AimIndicator()->Position()) != nullptr;
            if (game.CanThrow() && over && game.Score() < enough) driver.PressControl(press);
            return false;
        },
        kMarketRound);
}

void Stallkeeper::PopBalloons(float enough) {
    auto& game = MarketGame<MinigamePanahBalon>("Balloon Darts");
    PayForARound("Balloon Darts", game);
    int taps = 0;
    while (game.State() == MarketState::GAME) {
        Ref<PanahBalonBalloon> balloon;
        // Balloons already aimed at and those that bring no points are passed over, since a dart
        // at them would be wasted or cost points.
        for (const auto& each : game.ActiveBalloons()) {
            if (each && !each->IsReserved() && each->BalloonData() && each->BalloonData()->scoreValue > 0)
                balloon = each;
        }
        // With enough points, or nothing worth a dart, the loop only lets the clock run.
        if (!balloon || game.Score() >= enough) {
            driver.Wait(0.1f);
            continue;
        }
        driver.Tap(balloon->Object());
        if (++taps == 3) onSight("market-darts-play");
        // A dart that missed leaves the balloon to be tried again.
        driver.WaitAtMost(0.5f, [&] {
            // A hit shows by the balloon being reserved or gone, and the next dart can then follow
            // at once. A miss costs the full half second.
            return game.State() != MarketState::GAME || balloon->IsReserved() || !balloon->Object()->IsActive();
        });
    }
    ClaimMarketPrize();
}

void Stallkeeper::ThrowBalls(float enough) {
    auto& game = MarketGame<MinigameLemparBola>("Ball Throw");
    // The throw depends on how long the button is down, so pressing and letting go are separate
    // steps: the pad holds South, the other scheme the pointer.
    const auto hold = [&](bool down) {
        if (scheme == Scheme::Gamepad) return driver.SetControlHeld(GamepadButton::South, down);
        driver.SetPointerHeld(down);
    };
    PayForARound("Ball Throw", game);
    int throws = 0;
    while (game.State() == MarketState::GAME) {
        if (!game.IsReadyToThrow() || game.Score() >= enough) {
            driver.Wait(0.05f);
            continue;
        }
        hold(true);
        // Letting go at the middle leaves room on both sides: for a zone from 0.6 to 0.8 it comes
        // at 0.7 or just after. The zone is read again for every throw.
        const float middle = (game.ZoneLow() + game.ZoneHigh()) / 2;
        driver.WaitUntil(
            "the needle in the zone", [&] { return game.CurrentTiming() >= middle; }, 3);
        // Throws are counted after the release, so this is the fourth one.
        if (throws == 3) onSight("market-ball-throw-aim");
        hold(false);
        ++throws;
        // Gives the ball time to land before the picture.
        driver.Wait(1.2f);
        onSight("market-ball-landed");
    }
    ClaimMarketPrize();
}

void Stallkeeper::SpinTheWheel() {
    const auto wheel = Named<MinigameWheelFortune>("Wheel Stall");
    driver.Tap("Wheel Menu/Panel/Pay");
    onSight("market-paid");
    // The turning must be seen to begin first. Without this, the wait for the stop would pass at
    // once on a wheel that has not started yet.
    driver.WaitUntil(
        "the wheel turns", [&] { return wheel->IsSpinning(); }, 3);
    onSight("market-wheel-spin");
    driver.WaitUntil(
        "the wheel stops", [&] { return !wheel->IsSpinning(); }, 8);
}

// Called as soon as a round is over or while its last moments run, so the result may take as long
// as a whole round to show.
void Stallkeeper::ClaimMarketPrize() {
    driver.WaitUntil(
        "the result",
        [] { return MarketResult().IsShown() && IsAtRest(Scenes::FindObject("Market Result/Panel/Card/Claim")); },
        kMarketRound);
    onSight("market-result");
    driver.Tap("Market Result/Panel/Card/Claim");
    driver.WaitUntil(
        "the stall's menu again",
        [] {
            // The menu of any stall will do, which is why no stall has to be named.
            return !MarketResult().IsShown() &&
                   std::ranges::any_of(Scenes::FindAll<PasarMalamMainMenu>(), &PasarMalamMainMenu::IsMenuShown);
        },
        3);
}

void Stallkeeper::LeaveMarketStall(const std::string& stall) {
    driver.Tap(stall + " Menu/Panel/Leave");
    driver.WaitUntil(
        "the menu closes", [&] { return !MarketMenu(stall).IsMenuShown(); }, 3);
}

// The score that the stall's present prizes ask for a fortune ticket, taken from the first tier
// that offers one. There is none when the market, the stall, its prize group or such a tier is
// missing.
std::optional<float> Stallkeeper::TicketScore(std::string_view stall) {
    const auto market = PasarMalamManager::Existing();
    if (!market) return std::nullopt;
    const std::string name = std::string(stall) + " Stall";
    // FindIf gives a pointer to the entry in the list, or null, hence the double step to reach the
    // game.
    const auto* game = FindIf(market->Stalls(), [&](const auto& each) { return each->Object()->Name() == name; });
    const PrizeGroup* group = game ? (*game)->CurrentPrizeGroup() : nullptr;
    if (!group) return std::nullopt;
    for (const PrizeContainer& tier : group->prizeContainers) {
        if (tier.prizeItem.RewardType == RewardTypeEnum::FortuneTicket) return static_cast<float>(tier.scoreNeeded);
    }
    return std::nullopt;
}

}  // namespace pundo
