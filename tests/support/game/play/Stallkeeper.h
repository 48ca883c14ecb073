#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/TestApp.h"
#include "support/driver/Driver.h"

namespace pundo {

class BuildItem;
class CustomerPundo;
class DeliveryCrate;
class EnemyPreman;
class PasarMalamMinigameBase;
class PengusirLalat;
class SpawnerPreman;

// What the player sees of the game, for chores to wait on.

// Shown, and nothing that holds it is still fading or sliding in.
bool IsStill(Ref<SceneObject> widget);
// It can be pressed, and is still.
bool IsAtRest(Ref<SceneObject> widget);
// A panel is shown and has come to rest: neither it nor what holds it is moving, and none of the opening animations
// within it is under way. What it shows may go on moving, as rays turn behind a prize.
bool IsSettled(Ref<SceneObject> panel);
// A screen is open, and settled.
bool IsScreenSettled();
// A tip, or another one-button pop-up of the game, is up.
bool IsTipShown();
// Every notice that is up, at the top or at the side, has faded in.
bool HaveNoticesFadedIn();
// The talk's line is typed out, and its box has faded in.
bool IsLineShown();
// A condition for WaitUntil, taken before the screen that is open now is closed: true once it has closed and the
// player has the hands back, or another screen has taken its place. Taken with an app open on the PC or the phone, it
// waits for that app to close back to them; taken with the phone out and nothing open on it, for the phone to be put
// away.
std::function<bool()> ScreenClosed();
// No camera is on its way from one view to another.
bool IsViewSettled();
// No fade to black or back is under way.
bool IsFadeOver();
// How far a fade has darkened the view, from 0 to 1; 0 while there is none.
float FadeDarkness();
// The player stands on the jetty again, with no line out and no fishing screen up.
bool IsBackOnTheJetty();
// The fish of every kind in the bag.
int FishInTheBag();
// The player walks and uses things again: no screen, talk or cutscene holds the hands, and the view has arrived.
bool HasTheHandsBack();

// The test program's hook after each frame, for a while, after the one that was set before it.
class FrameHook {
public:
    FrameHook(TestApp& app, std::function<void()> hook) : app(app), was(app.afterEachFrame) {
        app.afterEachFrame = [this, hook = std::move(hook)] {
            if (was) was();
            hook();
        };
    }
    ~FrameHook() { app.afterEachFrame = was; }
    FrameHook(const FrameHook&) = delete;
    FrameHook& operator=(const FrameHook&) = delete;

private:
    TestApp& app;
    std::function<void()> was;
};

// The test player: every chore that a playthrough does more than once, each done through the driver from wherever
// the player stands, and each ending when the game shows that it is done, or with a DriverError once its time is up.
// A new chore goes here, beside its kind, rather than into the test that first needs it.
//
//     Stallkeeper player(*this, Scheme::Touch);
//     player.UsePc();
//     player.BuyOnPc("tutor-skill-2");
//     player.driver.Tap("Bills Icon");
class Stallkeeper {
public:
    Stallkeeper(TestApp& app, Scheme scheme = Scheme::KeyboardAndMouse)
        : driver(app, scheme), app(app), scheme(scheme) {}

    // Walks there and uses it, and again when someone walked into the look, until the condition holds.
    void UseUntil(const Target& target, std::string_view what, const std::function<bool()>& done, float within = 1.2f);

    // Tips, talk, rewards and adverts.

    // Goes through the pages of the tip that is up, if one is, and closes it.
    void ReadTips();
    // A place's tip or a reward may come up as the player walks in, and stop the walk: it is read or claimed, and the
    // walk made again.
    void PastTips(const std::function<void()>& walk);
    void ClaimRewards();
    // Hears the running dialogue out, always giving that answer, or the last one where there are fewer.
    void Listen(int answer = 0);
    // Watches the story's cutscene that is starting, or that the one before leads into from its black, to its end,
    // which comes by its own signal: the skip button is never pressed. It tells `moment` of "first" once the fade has
    // shown the film, and of "last" at its last still, just before its end signal. It returns once the cutscene is
    // over and, unless another follows at once, the picture is back from black.
    void WatchCutscene(const std::function<void(std::string_view moment)>& moment, bool anotherFollows = false);
    // The same, pictured as build/screenshots/<picture>-first.png and -last.png.
    void WatchCutscene(std::string_view picture, bool anotherFollows = false);
    // The story's last picture, gone through to the stall.
    void CloseTheStoryEnd();
    // A condition for WaitUntil: true once the loose thing has lain still for a few frames running, or is gone.
    static std::function<bool()> LiesStill(Ref<SceneObject> thing);
    // Presses whatever a tutorial's mask leaves open, until the step is claimed.
    void FollowTheMask(std::string_view step);
    // Claims the reward of each screen that is up, and closes the rest.
    void CloseScreens();
    void SitThroughAdvert();
    // Once the player is free: the pause panel, until it has come to rest.
    void OpenPausePanel();
    // On the pause panel: saves the game, until the loader that follows the save has gone.
    void SaveFromPause();

    // The story.

    // Walks up to them and starts the talk that they offer, then hears it out, always giving that answer.
    void TalkTo(const Target& person, int answer = 0);
    // Walks into the zone of a step, which starts what follows.
    void WalkInto(const Target& zone);
    // Sees through what a step has set going: its cutscenes, its talks and its rewards, one after another, until the
    // player is free and nothing more follows.
    void SeeStoryThrough(int answer = 0);
    // With the baton, strikes down each boss of the fight that is under way, one after the other. Tells onSight of
    // "fight" once the baton is in hand, and of "won" at the end of the frame in which the last of them falls, before
    // the fade to black that follows has darkened the view; told from within that frame's end, onSight must not step.
    void FightBosses(const Target& fight);
    // Stands and takes the blows until knocked out, and agrees to be taken to the hospital.
    void GetKnockedOut();
    // Until the player wakes in the ward.
    void AwaitTheWard();
    // From the ward, out to the town by its door.
    void LeaveHospital();

    // The PC.

    // Walks there and sits down, past any tip and a lesson's reward, until the desktop shows.
    void UsePc();
    void LeavePc();
    // A purchase on the PC may show what it built; then back to the desktop, and away from it.
    void LeaveTheCutscene();
    // A purchase on the PC that shows what it built: until its cutscene has begun, then through it and away.
    void SitOutTheCutscene();
    // From the desk: opening the PC leads on to a purchase through the lesson's mask, which claims that step.
    void BuyOnPc(std::string_view step);
    // From the desk: one unit from a shop, which is named as in "SayurCrate Icon", on whatever page holds it. A tip
    // that comes up over the shop is read, and the order goes on where it stood: what the cart holds already is not
    // added again.
    void Order(const std::string& shop, std::string_view itemID);
    // Whether an order of it is on its way, or waits at the delivery spot unopened, as the deliveries app lists it.
    static bool IsOrdered(std::string_view itemID);
    // The same as Order, unless one is ordered already: a chore that a tip broke off after its purchase is begun again
    // without buying twice.
    void OrderOnce(const std::string& shop, std::string_view itemID);
    // From the desk: one of each from a tab of the stock shop, then away from the PC.
    void BuyStock(std::string_view tab, std::initializer_list<std::string_view> items);
    // From the desk: a side product's feature on the blueprint app. What its purchase shows is still to come.
    void BuyFeature(std::string_view feature);
    // From the desk: an app's buy button, found by following names downwards, its confirmation, and what it shows.
    void BuyOnApp(std::string_view app, std::initializer_list<std::string_view> button);
    // The same with the app already open; sat out as a cutscene where the purchase is known to show one.
    void BuyOnOpenApp(std::string_view app, std::initializer_list<std::string_view> button,
                      bool showsWhatItBuilt = false);
    // With the bills app open: all of them, confirmed when asked.
    void PayAllBills();
    // From the desk: the page of that member of staff on the staff app, by its id.
    void OpenStaffPage(std::string_view staffID);
    // From the desk: hires the member of staff on the staff app, by its id, and stays on its page.
    void HireStaff(std::string_view staffID);
    // On the staff app: a button of one of the page's panels, confirmed, until the question has gone.
    void BuyOnStaffPage(std::string_view panel, std::string_view button);
    // On the staff app, for the member whose page is open: that many days, set on the slider, or the days that the
    // slider shows, one unless moved.
    void PayStaff(int days = 0);
    // From the desktop, until the app is open.
    Ref<SceneObject> OpenApp(std::string_view app);
    // Follows names downwards from an open app, each at any depth: OnScreen("Skill App", {"Tab player"}).
    static Ref<SceneObject> OnScreen(std::string_view app, std::initializer_list<std::string_view> names);

    // The favours that bring the staff.

    // Whether that step of a favour, such as "teruk-3", is the next to play and whom or what it needs is out in the
    // town.
    static bool IsFavourStepOpen(std::string_view step);
    // From wherever the player stands: the step played, with the talk and the cutscene that belong to it, until it is
    // claimed, and the favour's reward at its end. The cutscene's first and last frames are told to onSight as
    // "cutscene-first" and "cutscene-last".
    void DoFavourStep(std::string_view step);

    // The staff at work.

    // With a stock box of drinks in hand: fills the drinks staff's tray from it, until that drink's place on the tray
    // is full or the box empty.
    void FillDrinksTray();

    // The phone.

    void TakeOutPhone();
    // Taps each part of the phone in turn, and lets its animations end.
    void TapOnPhone(std::initializer_list<std::string_view> names);
    // Sits through an advert that covers it, until that part can be pressed.
    void AwaitOnPhone(std::string_view name);
    // Goes back from any app, and puts the phone away.
    void PutAwayPhone();
    // With the code app open.
    void Redeem(std::string_view code);
    static Ref<SceneObject> PhonePart(std::string_view name);

    // Clothes.

    // At the clothes shop: what that mannequin wears, until it is bought.
    void BuyClothes(std::string_view skinID);
    // In the bedroom: puts on that piece of clothing, bought earlier, and keeps the outfit.
    void Wear(std::string_view skinID);

    // Things in the hands.

    void PickUp(const Target& item);
    // From where the player stands: looks at what is picked up by holding the button (furniture, the fridge, a box
    // whose content a press would take out), or at that part of it, and holds the button until it is in hand.
    void HoldToPickUp(const Target& item, const std::optional<Target>& part = std::nullopt);
    // From within that many metres of the place, where the look at it is clear of what stands between. Where the ghost
    // shows that it cannot stand there, as where something already stands, it is set down a little to one side.
    void PutDown(Vec3 place, float within = 2);
    void Drop();
    // With a box in hand: one that is used up is taken to the flea stand's junk basket and sold there, as a careful
    // player clears the stall of it; one with something left is let fall here, for another filling.
    void ClearAwayBox();
    // Opens a crate with that item at the delivery spot, and takes it; or, once the restocker has taken one up, takes
    // it from the rack that it is put on.
    void Unpack(std::string_view itemID);
    // The pack of stock just ordered, from the delivery spot into the cart: carried by the player, or by the restocker
    // while one is at work, who is waited for.
    void StockTheCart(std::string_view packID);

    // The dining room (Furnishing.cpp).

    // A piece that the player keeps in the stall, and where it stands: a stool, a table, the cracker can on a table.
    struct Piece {
        std::string itemID;
        Vec3 place;
        std::string shop = "DIY";  // the PC's shop that sells it, named as in "DIY Icon"
    };
    // Whether a piece of that item stands there, set down; the game keeps it across restarts.
    static bool IsStanding(const Piece& piece);
    // From wherever the player stands: one from its shop, unpacked at the delivery spot and set down in its place.
    void Furnish(const Piece& piece);
    // Each piece of the room that does not stand in its place, as a thief who got away leaves it: one of that item
    // that lies loose is carried there, and otherwise a new one is bought while the purse holds its price beyond
    // `keep` Lp. Returns the pieces bought.
    std::vector<Piece> Refurnish(float keep);
    // The first place of the room for that item where none stands.
    std::optional<Vec3> EmptyPlace(std::string_view itemID) const;

    // What the player keeps in the dining room, and where.
    std::vector<Piece> room;

    // The broth table.

    // Returns when the table's view has arrived.
    void StepUpToBrothTable();
    void Chop();
    // Takes each ingredient from the trays to the board, slices it and throws it into the pot.
    void SliceAll();
    // The broth the guide teaches: two chickens and an onion, cut, and cooked for a while.
    void CookBroth();
    // Takes the cooked broth and pours it into the cart's pot.
    void PourBroth();

    // The soup cart.

    // Returns when the cart's view has arrived, or when the cart has refused.
    void StepUpToCart();
    void TakeBowl();
    // Into the bowl taken: the dish's ingredients and the broth, until the bowl can be served.
    void FillBowl(Ref<BuildItem> dish);
    // To the serving table, and on to the next bowl unless the cart has let the player go.
    void ServeBowl();
    // From wherever the player stands: a bowl of that dish, served to the table, and away from the cart.
    void Assemble(Ref<BuildItem> dish);
    void LeaveCart();
    // Picks up the bowl that was made for that diner.
    void FetchBowl(Ref<CustomerPundo> diner);
    void BringBowl(Ref<CustomerPundo> diner);
    void ClearServingTable();

    // The day.

    void OpenTheStall();
    void EnterCashier();
    // Round to behind the till, a step beyond the place where whoever works it stands: the way past a line that
    // stands across the doorway.
    void GoRoundBehindTheTill();
    // For the customer at the head of the line.
    void TakePayment();
    void LeaveCashier();
    // Cooks for the oldest order or takes the waiting payments, whichever is due. False when nothing was.
    bool DoNextChore();
    // From the report table, at night, until the player can move on the next morning.
    void EndTheDay();

    // Nuisances.

    // From the tool wheel, by its name there. False when the wheel does not hold it yet.
    bool ChooseTool(std::string_view name);
    void PutAwayTool();
    // Until the stroke or the swap in hand has ended.
    void AwaitHands();
    // Looking at that thing: until the prompt offers it, and a press would reach it.
    void AwaitPrompt(const Target& thing);
    // The same for at most that long: false when the prompt has not come by then.
    bool SeesPromptWithin(const Target& thing, float seconds);
    // After a press of the tool in hand or the fist: until the stroke that it began has ended.
    void AwaitStroke();
    // With the broom or the trash bag in hand: walks up to the piece and clears it away. False when no side of it
    // could be reached.
    bool Sweep(Ref<SceneObject> piece);
    // Sweeps every stain, and bags every piece of trash.
    void TidyUp();
    // With empty hands: knocks down a kid with a blowtorch or the fire lady, brings down a bowl, stock or furniture
    // thief with the baton and takes back what he dropped, catches a diner who runs off without paying, fans out a
    // bowl or the cart on fire, lights the ghost repeller while a spirit is about and picks up the money that a Tuyul
    // let fall, and carries the fly repeller to the diner whom flies are after and switches it on until they are
    // caught. Each repeller is switched off again once it has done its work, to keep its time, and the fly repeller
    // carried back to its place. False when there was
    // nothing to deal with, or nothing to deal with it.
    bool DealWithNuisances();
    // From the desk: the repeller of that id from the hobbies shop, unpacked and set down in its place in the stall.
    void BuyRepeller(std::string_view itemID);
    // Where each repeller stands between its uses: the fly repeller against the back wall of the dining room, to be
    // carried to whoever the flies are after and back, and the ghost lamp beside it, whose reach takes in the stall's
    // front and the till.
    static constexpr Vec3 kFlyRepellerPlace{-2, 0, 14.4f};
    static constexpr Vec3 kGhostLampPlace{-0.6f, 0, 14.4f};
    // With empty hands, by night: runs down the creature that roams the night market's square with the baton. False
    // when none is about.
    bool KnockDownAnomaly();
    // A nuisance's tip may come up in the middle of a chore and hold the game: the chore is then given up and the tip
    // read, which counts as work done; the player leaves the cart, the till or the PC to start it again. So is a chore
    // given up when a nuisance that DealWithNuisances answers comes in sight, with nothing in hand and no screen up (a
    // diner running off without paying, a thief, the fire lady, flies, a burning cart...): the player leaves the cart
    // or the till at once and answers it.
    bool WorkThroughTips(const std::function<bool()>& chore);
    // The same for a chore that must be done, such as a morning's order: after the tip it is begun again from its
    // beginning, until it has been done once without one.
    void DoThroughTips(const std::function<void()>& chore);
    // Runs after it and punches, only with it under the fist, until one punch lands, it has got away or the test says
    // it is over.
    void PunchDown(Ref<SceneObject> body, const std::function<bool()>& done);
    // Runs after a diner that is off without paying, with empty hands, and punches it down, which makes it pay.
    void CatchRunaway(Ref<CustomerPundo> diner);
    // With the baton in hand: runs after it and strikes until it is down.
    void StrikeDown(Ref<SceneObject> body, const std::function<bool()>& down);
    // Takes the bowls that a thief let fall back to the cart.
    void ReturnBowls();
    // Puts what an item thief let fall back in its place; it stays loose where there is no room.
    void PutBack(Ref<SceneObject> item, Vec3 place);
    // Takes the box of stock that a thief let fall back to the cart's tray.
    void ReturnStock(Ref<BuildItem> pack, Vec3 near);

    // The jetty, the casino, the gym and the court (Pastimes.cpp).

    // Walks to the end of the jetty and casts, past the tip that the first visit shows, until the line is out.
    void CastOffTheJetty();
    // The pull: the on-screen button by the mouse, the trigger on the pad.
    void PullTheRod();
    // With the line out: waits for the hint to pull, pulls, and stops the pointer each time it crosses the green until
    // the fish is landed, telling onSight of "fishing-landed" and, once it is in the bag, "fishing-in-the-bag"; then
    // sits through an advert that follows and waits until the player is back on the jetty. False when the fish got
    // away.
    bool LandAFish();
    // Walks up to the casino's table ("Card Pick", "Blackjack" or "Matching") and sits down at it.
    void SitAtCasinoTable(const std::string& table);
    // Gets up from the table: its close button by the mouse, the button that closes menus on the pad.
    void LeaveCasinoTable(const std::string& table);
    // At the card pick: starts a pick, sits through its advert, and turns the card of that multiple, or the first,
    // until the payout shows.
    void PickACard(std::optional<float> multiple = std::nullopt);
    // At the blackjack table: deals a hand with the bet shown, stands on it at once, and takes the verdict, until the
    // next deal shows or the police have seen the player out.
    void PlayBlackjackHand();
    // At the matching table's menu: pays for the setting ("Easy", "Medium" or "Hard"), telling onSight of
    // "casino-matching-menu", and waits until the cards are laid, of which it tells as "casino-matching-board".
    void StartMatching(std::string_view level);
    // Turns each pair in turn until the win shows.
    void MatchAllPairs();
    // Walks up to the trainer and asks for a lesson; the talk is then still to be heard.
    void TalkToTheTrainer();
    // On the bench or at the dumbbell: taps until the meter is full, then waits for the gain and for the player to be
    // back.
    void LiftToTheLimit();

    // At the court's stand, or by a yes to its keeper: starts a game, picks up the loose balls and throws them at the
    // ring until that many are in or the time is up, and claims the prize. Each miss corrects the next aim by its
    // height at the ring. Returns the balls that went in.
    int ShootHoops(int goals, bool askTheKeeper = false);
    // The court's ball nearest the player that lies loose, if one does.
    static Ref<SceneObject> NearestLooseBall();
    // Picks up the ball, walks to the throw line and throws it at the ring.
    void ThrowAtTheRing(const Ref<SceneObject>& ball, float& correction);
    // From the phone's camera tile, until photo mode is open.
    void OpenPhotoMode();
    // From the phone's camera: a selfie, until it is saved, and photo mode closed again.
    void TakeSelfie();

    // With the store name app open: writes the name into its field, by the keys or spelled by the pad, telling onSight
    // of "store-name-written" before the field is left.
    void WriteStoreName(std::string_view name);
    // From the desk: the store's new name on the PC's store name app, applied and paid for, and away from the PC.
    void NameTheStore(std::string_view name);
    // At the crate shop's counter: one crate bought, opened and what it held taken, until the shop is back.
    void OpenACrate();

    // The farm's plot of that number: with the seed in hand, plants it; with the can from the tool wheel, waters it,
    // filling the can at the tap first when it is dry; with empty hands, picks what is ripe, which is laid beside it.
    void PlantSeed(int plot);
    // Picks up what came without a crate, such as a bag of seed, where the delivery left it.
    void TakeDelivered(std::string_view itemID);
    void WaterPlot(int plot);
    void Harvest(int plot);

    // At the first bird pole: the first bird of its window bought and given that name; past the bird lesson's first
    // step, which only explains.
    void BuyABird(std::string_view name);
    // With the bird food in hand: gives it to the pole's feeder, until the bird flies off.
    void FeedTheBird();

    // The night market (Pastimes.cpp). A stall is named as its counter is, without " Play": "Ring Toss", "Balloon
    // Darts", "Ball Throw" or "Wheel".

    // Walks up to the stall's counter and opens its menu.
    void OpenMarketStall(const std::string& stall);
    // From the stall's open menu: pays the fee, plays the round until the time is up, and claims the prize. Points
    // are scored only until the score reaches `enough`, so that a lower tier's prize can be aimed at.
    void PlayRingToss(float enough = kAllThePoints);
    void PopBalloons(float enough = kAllThePoints);
    void ThrowBalls(float enough = kAllThePoints);
    // Throws rings while the marker is over a peg, until the time is up or the score has reached `enough`.
    void TossRings(float enough = kAllThePoints);
    // From the wheel's open menu: a ticket, and the wait until the wheel stops on its prize.
    void SpinTheWheel();
    // Claims what the result panel shows, and waits for the menu to come back.
    void ClaimMarketPrize();
    void LeaveMarketStall(const std::string& stall);
    // The score of the stall's tier whose prize is a ticket for the wheel today, if one is.
    static std::optional<float> TicketScore(std::string_view stall);

    static constexpr float kAllThePoints = 1e9f;
    // Thugs.

    // Walks into the guard of the thug at that spot and hears him out, paying what he asks or refusing it; a player
    // who cannot pay has only the one answer. Returns once the talk is over.
    void TalkToThug(Ref<SpawnerPreman> spot, bool pay);
    // Punches the thug who fights until he is down.
    void BeatThug(Ref<EnemyPreman> thug);

    // The back room.

    // From anywhere, on a day when its door stands in the old garage: through it into the room.
    void EnterBackroom();
    // From inside: the good of that name on the table.
    void BuyInBackroom(std::string_view good);
    // From inside: through its door back to the old garage.
    void LeaveBackroom();

    Driver driver;
    // Told what is on screen at the moments worth a picture.
    std::function<void(std::string_view)> onSight = [](std::string_view) {};

private:
    // On a shop's open app: one of that row's goods in the cart, unless it holds one already.
    void AddToCart(const Ref<SceneObject>& app, const Ref<SceneObject>& row);
    // With a shop's cart filled: to the checkout, the order confirmed and paid, and away from the PC.
    void CheckOut(const Ref<SceneObject>& app);
    std::optional<Vec3> OpenCrate(const Ref<DeliveryCrate>& crate);
    void TakeOffTheRack(std::string_view itemID);
    void OpenToolWheel();
    // The baton held up to throw, as a chase that was broken off may leave it, is lowered once it is back in hand.
    void LowerTheAim();
    // Once a tool or the bare hand is chosen on it.
    void AwaitTheWheelClosed();
    // Presses the stall's pay button and waits until the round begins, telling onSight of "market-paid", then a
    // once the countdown shows of "market-countdown", and of "market-play".
    void PayForARound(const std::string& stall, const PasarMalamMinigameBase& game);
    // The feet's height above the ground floor.
    static float FeetAboveFloor();
    // Off whatever seat or table the player was pushed onto, to the floor.
    void StepDown();
    // Presses its switch until it is on, or off, from another side when someone is in the way.
    void SwitchRepeller(Ref<PengusirLalat> repeller, bool on);
    // Carries the fly repeller within reach of the diner, unless it is there already.
    void BringRepeller(Ref<PengusirLalat> repeller, Ref<CustomerPundo> diner);
    // What is in hand, set down there from beside it, so that a stool behind a table is not set down over the table;
    // where there is no room it is let fall and stays loose.
    void SetDown(Vec3 place);

    // Between two frames of a chore that WorkThroughTips runs: throws when a nuisance to answer is in sight and the
    // chore can be broken off. It looks as DealWithNuisances does, which only looks meanwhile.
    void LookOut();
    // Told by each of DealWithNuisances' answers of what it is about to answer, and where that is. Answering, it tells
    // onSight, and is true. Looking out, it throws for one in sight that has not broken off a chore since the last
    // answer, and is false for the rest, which are passed over. One that the game warns of (`warned`) is in sight from
    // anywhere at the stall.
    bool Sees(std::string_view what, const Ref<SceneObject>& where, bool warned = false);
    // The chase once a runaway is seen, as DealWithNuisances makes it; false when none is.
    bool ChaseRunaway();
    // Knocks down the kid with the blowtorch once he is seen, as DealWithNuisances does; false when none is.
    bool StopKid();
    // For what goes on by itself meanwhile, such as a lit lamp or a repeller at work: steps until the condition holds
    // or the seconds have run out, false then, and meanwhile stops a kid with a blowtorch who comes.
    bool WaitMeanwhile(float seconds, const std::function<bool()>& condition);

    TestApp& app;
    Scheme scheme;
    bool lookingOut = false;                 // while a chore that may be broken off runs
    bool lookingOnly = false;                // while LookOut goes through the answers
    std::vector<Ref<SceneObject>> brokeOff;  // what broke off a chore, not seen again until something is answered
    int tipsRead = 0;                        // that broke off a chore
};

}  // namespace pundo
