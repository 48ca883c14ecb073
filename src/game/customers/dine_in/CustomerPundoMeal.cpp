/*
 * Takes the customer from the door to the end of its meal: it walks to its seat, thinks, orders a
 * dish and perhaps a drink, waits, and eats. The player's and the staff's ways of serving meet in
 * StartMeal for the dish and in TakeDrink for the drink. What is settled here is kept for the
 * payment: PayAmount, the flags for a correct dish, a drink and crackers, and the table's share of
 * the tip. CurrentPatience starts in WaitForOrderEnter and goes on counting at the cashier.
 */
#include "game/customers/dine_in/CustomerPundo.h"

#include "engine/core/Random.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "game/business_day/products/BusinessProductManager.h"
#include "game/business_day/weather/WeatherSystem.h"
#include "game/customers/CustomerCanvasScript.h"
#include "game/customers/CustomerData.h"
#include "game/customers/dining/RestoSeat.h"
#include "game/customers/dining/RestoTable.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/customers/spawning/CustomerSpawner.h"
#include "game/events/core/GameEventManager.h"
#include "game/events/kinds/EventLalat.h"
#include "game/framework/audio/AudioManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/interaction/kinds/OnTriggerGiveItem.h"
#include "game/items/world/PickablesScript.h"
#include "game/kitchen/bowl/MangkukPundo.h"
#include "game/kitchen/broth/BrothBuffManager.h"
#include "game/kitchen/crackers/CrispCan.h"
#include "game/kitchen/crackers/CrispCanContainer.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/products/ProductContainers.h"
#include "game/kitchen/station/PundoAssemblingSystem.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/progression/Ledger.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"
#include "game/quests/Quests.h"
#include "game/quests/Tutorials.h"
#include "game/quests/story/StoryReferenceManager.h"
#include "game/quests/tutorial/SideProductTutorials.h"
#include "game/staff/StaffManager.h"
#include "game/staff/StaffWork.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

namespace {

using Dialogue = CustomerCanvasDialogueIdEnum;

constexpr float kTutorialPatience = 999;  // seconds
const Vec2 kCrackerDelay{2, 4};
constexpr int kEatingFromTheHand = 3;  // a variant of eating

// The roll starts at 1, so a chance of 0 never comes up.
bool Roll(float percent) {
    // The draw spans 99 units, so a chance of 80 passes in 79 cases of 99, slightly under its
    // nominal value, while 100 always passes.
    return Random::Real(1, 100) <= percent;
}

// The favourite by its chance, even when it is still locked; otherwise any that is unlocked.
template <class Product>
std::shared_ptr<Product> DrawProduct(Ref<BuildItem> favourite, float chance) {
    const Ref<BusinessProductManager> products = BusinessProductManager::Instance();
    // A favourite that is not set falls through to the random draw. The result can be null, which
    // both ChooseDish and DecideWhatDrinkToOrder test for.
    if (Roll(chance) && favourite) return products->GetBusinessProduct<Product>(favourite->itemID);
    return products->RandomGetProduct<Product>();
}

// In percent, for Roll. In sunny weather the 100 means that the roll cannot fail, so only a locked
// drink feature or a missing product prevents the order.
float CalculateDrinkOrderChances() {
    switch (WeatherSystem::Now()) {
        case WeatherType::Raining: return 85;
        case WeatherType::Sunny: return 100;
        case WeatherType::Snowing: return 75;
        default: return CustomerPundo::CUSTOMER_BUY_DRINK_CHANCES;
    }
}

void DestroyHeldItem() {
    if (const auto player = PlayerScript::Existing()) player->pickupScript->DestroyCurrHeldItem(false);
}

}  // namespace

// The seat must have been set before this state is entered, since it is used here without a test.
void CustomerPundo::WalkToSeatEnter() {
    SetDestinationToTarget(_targetSeat->GetCustomerSitPos(this), false, false, SetWeatherAnimation());
    onCustomerWalkToStore.Raise(this);
}

void CustomerPundo::WalkToSeatUpdate() {
    const Ref<SceneObject> place = _targetSeat ? _targetSeat->GetCustomerSitPos(this) : nullptr;
    // The seat or its sitting place can go away during the walk, so both are looked up again in
    // each update and the visit is cancelled when either is missing.
    if (!place) return CancelIncomingCustomer();
    if (!HasArrived()) return;

    _targetSeat->OnCustomerArrived(this);
    SnapToPosition(*place, sitPosOffset);
    StopMoving(true);
    canvas->SetSeated(true);
    // The benefits of the place are copied once, on arrival: the patience for WaitForOrderEnter,
    // the shorter meal for EatEnter. A seat without a table leaves the reduction at 0.
    _extraPatience = _targetSeat->extraPatience;
    if (_targetSeat->Table) _eatTimeReduction = _targetSeat->Table->eatingTimeReduction;
    PlayAtCustomer("Customer Duduk");
    _fsm.ChangeState(Deciding);
}

void CustomerPundo::DecidingEnter() {
    _decidingDuration = Random::Real(_randomDecidingDuration);
    canvas->ShowDialogue(Dialogue::DecidingOrder);
    CustomerSpawner::Instance()->AddToCustomerOnStore(this);
}

void CustomerPundo::DecidingUpdate() {
    if (_fsm.StateElapseTime < _decidingDuration) return;
    // False stands for two cases, a kitchen that can make nothing and a failed roll on the price,
    // and both end in the same complaint.
    if (!DecideWantToOrder()) return LeaveWithComplaint(CustomerComplaint::ExpensivePrice);

    HasDrinkOrder = DecideWhatDrinkToOrder();
    // Reported only after the drink is chosen, because DecideWhatDrinkToOrder asks whether this
    // very deed is still awaited before it puts in the lesson's drink.
    if (HasDrinkOrder) Tutorials::Report(Deed::CustomerDecided);
    if (HasDrinkOrder) StaffWork::AskDrinkStaff();
    _fsm.ChangeState(WaitForOrder);
}

// Null when the kitchen can make nothing at all.
std::shared_ptr<PundoProductContainer> CustomerPundo::ChooseDish() const {
    const Ref<PundoAssemblingSystem> station = PundoSystem::Instance()->assemblingSystem;
    const auto cannotBeMade = [&](const auto& dish) { return !dish || !station->CanOrderBeMade(dish->product); };

    const auto wish = DrawProduct<PundoProductContainer>(stat->preferedFood, stat->foodOrderChances);
    // The wish counts only if the station can make it. Otherwise the choice is random among the
    // products that can be made, so a missing ingredient changes the order and does not end the
    // visit.
    if (!cannotBeMade(wish)) return wish;
    auto available = BusinessProductManager::Instance()->GetProducts<PundoProductContainer>(true);
    std::erase_if(available, cannotBeMade);
    return available.empty() ? nullptr : Random::Pick(available);
}

bool CustomerPundo::DecideWantToOrder() {
    const auto dish = ChooseDish();
    // The tutorial skips the roll on the price but not the test for a dish, so even there an empty
    // kitchen yields no order.
    if (!dish || !(IsForgivingTutorial() || Roll(dish->BuyChances()))) return false;

    CustomerSpawner::Instance()->AddCustomerNumber(this);
    CustomerOrder = dish;
    // The price is fixed at the moment of ordering, so a later change does not touch this dish.
    // Drinks and crackers are priced in CustomerPay.
    PayAmount = dish->CurrentPrice();
    // The ticket is handed the customer itself, so its number, dish and price are filled in first.
    PundoSystem::Instance()->AddOrderTicket(this);
    return true;
}

bool CustomerPundo::DecideWhatDrinkToOrder() {
    if (!BusinessUpgradeManager::Instance()->IsFeatureUnlocked(BusinessFeatureIDEnum::Drink)) return false;
    if (!Roll(CalculateDrinkOrderChances())) return false;
    CustomerDrinkOrder = DrawProduct<DrinkProductContainer>(stat->preferedDrink, stat->drinkOrderChances);
    const auto lesson = FindStory<QuestTutorialFeatureMinuman>();
    // The lesson's drink replaces the one drawn, but only while the tutorial still waits for a
    // customer to decide. The feature and weather tests above apply to the lesson too.
    if (lesson && lesson->tutorialOrder && Tutorials::Await(Deed::CustomerDecided)) {
        CustomerDrinkOrder = BusinessProductManager::Instance()->GetProductContainer(lesson->tutorialOrder->itemID);
    }
    return CustomerDrinkOrder != nullptr;
}

void CustomerPundo::WaitForOrderEnter() {
    _anim->PlayIdleSitting(IsMale());
    giveInteraction->SetActive(true);
    giveDrinkInteraction->SetActive(HasDrinkOrder);

    // The broth multiplies the customer's and the seat's patience, and the musician's share is
    // added after that, unmultiplied. With 60 + 10 seconds, a broth bonus of 1.2 and 5 from the
    // musician: 70 * 1.2 + 5 = 89.
    Patience = Quests::InTutorial() ? kTutorialPatience : stat->patience + _extraPatience;
    if (const auto broth = BrothBuffManager::Existing()) Patience *= broth->GetPatienceBonus();
    Patience += MusicianPatience();
    CurrentPatience = Patience;
    canvas->ShowOrderPanel(custNum, this, Patience);
    Tutorials::Report(Deed::CustomerWaitsForOrder);
}

void CustomerPundo::WaitForOrderUpdate() {
    if (!LosePatience(true)) return;
    LeaveWithComplaint(CustomerComplaint::OutOfPatience);
}

// A bowl that has been through the bag keeps only the number. An open ticket means that the number is a stale one.
bool CustomerPundo::IsOwnBowl(const MangkukPundo& bowl) {
    if (bowl.OrderingCustomer) return bowl.OrderingCustomer == this;
    return bowl._customerNumber == custNum && !PundoSystem::Instance()->GetOrderTicket(this);
}

void CustomerPundo::GiveOrder(Ref<SceneObject> obj) {
    const Ref<MangkukPundo> bowl = obj->Get<MangkukPundo>();
    const Ref<PickablesScript> pickable = obj->Get<PickablesScript>();
    // Anything that is not a bowl, or comes at the wrong time, is passed over in silence. Only a
    // bowl meant for someone else gets a message.
    if (!bowl || !pickable || !IsWaitingToBeServed()) return;
    if (!IsOwnBowl(*bowl)) return Refuse("popup-wrong-order-customer");

    // The serving table would otherwise put the order back on the list.
    pickable->OnDestroyed.RemoveAll();
    // The dish and the properties are read before DestroyHeldItem, which does away with the bowl
    // they come from.
    const Ref<BuildItem> dish = pickable->itemToPlace;
    const std::string properties = bowl->GetItemProperties();
    DestroyHeldItem();
    StartMeal(*dish, properties);
}

// Staff bring an item and its properties, not a bowl in the hand, so IsOwnBowl is not asked.
// Missing properties or a customer that is not waiting make the call do nothing.
void CustomerPundo::StaffGiveOrder(Ref<BuildItem> orderItem, const std::string& orderProperty) {
    const Ref<BuildItem> dish = orderItem ? PickablesScript::ItemOf(orderItem->Prefab()) : nullptr;
    if (dish && !orderProperty.empty() && IsWaitingToBeServed()) StartMeal(*dish, orderProperty);
}

void CustomerPundo::StartMeal(const BuildItem& dish, const std::string& bowlProperties) {
    _hasHadBowl = true;
    // Only the item's id decides. A wrong dish is still eaten, but at the flat
    // FALSE_ORDER_PAYMENT, without a tip, with a complaint and for twice the time.
    _isPundoOrderCorrect = dish.itemID == CustomerOrder->ItemID();
    if (!_isPundoOrderCorrect) PayAmount = FALSE_ORDER_PAYMENT;

    // Without a table the bowl moves to the hand. This must happen before the change to Eat,
    // because EatEnter picks the animation by where the bowl hangs.
    if (!_targetSeat || !_targetSeat->Table) mangkukPundo->Object()->Parent()->SetParent(bowlHand, false);
    eatObject.ActivateDeactivateObjects(true);
    mangkukPundo->SetItemProperties(bowlProperties);
    mangkukPundo->AddBroth(false);
    giveInteraction->SetActive(false);
    onCustomerServed.Raise(this);
    PlaySFX("Pickup");
    _fsm.ChangeState(Eat);
}

bool CustomerPundo::WantsDrink(Ref<BuildItem> item) const {
    // HasDrinkOrder is tested first, as CustomerDrinkOrder may be null without it.
    return HasDrinkOrder && !IsDrinkOrderGiven && item && item->itemID == CustomerDrinkOrder->ItemID();
}

void CustomerPundo::GiveDrinkOrder(Ref<SceneObject> obj) {
    const Ref<BuildItem> item = PickablesScript::ItemOf(obj);
    // An object with no item is ignored while a drink is still owed. A wrong item, or a customer
    // that is owed no drink, leads to a refusal.
    if (WantsDrink(item)) {
        DestroyHeldItem();
        TakeDrink();
    } else if (item || !HasDrinkOrder || IsDrinkOrderGiven) {
        Refuse("popup-wrong-order-customer");
    }
}

void CustomerPundo::StaffGiveDrinkOrder(Ref<BuildItem> item) {
    if (!HasDrinkOrder || IsDrinkOrderGiven) return Notify("no-drink-order-customer");
    if (WantsDrink(item)) TakeDrink();
}

void CustomerPundo::TakeDrink() {
    // Set before the event is raised, so that listeners already see the drink as served.
    // CustomerPay charges for the drink by this flag.
    IsDrinkOrderGiven = true;
    canvas->HideAdditionalPanel(true);
    drinkParticle->Play();
    PlayAtCustomer("Minum");
    onCustomerDrinkServed.Raise(this);
    giveDrinkInteraction->SetActive(false);
    Tutorials::Report(Deed::DrinkServed);
    Ledger::AddAchievement(AchievementGroup::ServeMinuman);
    Ledger::AddChallenges(BusinessTierObjTypeEnum::ServeCustomerDrink);
    Ledger::AddStat(BusinessStatTypeEnum::ServeDrinkToCustomer);
}

bool CustomerPundo::IsHoldingBowl() const {
    return mangkukPundo->Object()->IsWithin(*bowlHand);
}

void CustomerPundo::EatEnter() {
    // Back from a burning bowl, the meal goes on with the time it had left: 8 seconds before the
    // fire are still 8 after it, and a wrong dish is not complained about twice.
    if (std::exchange(_affectedByArsonistKid, false)) return;

    if (IsHoldingBowl()) {
        _anim->PlaySitEatingAnim(true, kEatingFromTheHand);
    } else {
        _anim->PlaySitEatingAnim(true, IsMale());
    }
    if (IsForgivingTutorial()) {
        _eatDuration = TUTORIAL_EATING_DURATION;
    } else {
        // The table's reduction comes off first, then the broth scales the rest, and a wrong dish
        // doubles the result. For 20 seconds, a reduction of 5 and a factor of 0.8 that is (20 -
        // 5) * 0.8 = 12, or 24 with the wrong dish.
        _eatDuration = stat->eatingDuration - _eatTimeReduction;
        if (const auto broth = BrothBuffManager::Existing()) _eatDuration *= broth->GetTimeReductionBonus();
        if (!_isPundoOrderCorrect) {
            AddComplaint(CustomerComplaint::WrongOrder);
            _eatDuration *= 2;
        }
    }
    _decidingDuration = Random::Real(kCrackerDelay);
    canvas->ShowPatienceDialogue(Dialogue::CustomerEating, _eatDuration);
    if (!IsDrinkOrderGiven) canvas->ShowAdditionalPanel(this);
    if (const auto events = GameEventManager::Existing()) {
        const Ref<EventLalat> flies = events->GetEvent<EventLalat>();
        if (flies && flies->State == EventState::Active) flies->EventStart();
    }
    Tutorials::Report(Deed::CustomerEats);
}

void CustomerPundo::EatUpdate() {
    // The countdown crosses zero once, so there is one try for crackers in a meal.
    if (_decidingDuration > 0 && (_decidingDuration -= Time::Delta()) <= 0) TryTakeCrisp();
    _eatDuration -= Time::Delta();
    canvas->UpdateDurationPanel(_eatDuration);
    if (_eatDuration <= 0) FinishMeal();
}

void CustomerPundo::TryTakeCrisp() {
    const auto upgrades = BusinessUpgradeManager::Existing();
    if (!upgrades || !upgrades->IsFeatureUnlocked(BusinessFeatureIDEnum::Kerupuk) || !_targetSeat->Table) return;
    const Ref<CrispCan> can = _targetSeat->Table->crispCanContainer->GetAvailableRandomCan();
    const CrispContainer* crackers = can ? can->GetCurrentCrispContainer() : nullptr;
    if (!crackers || !Roll(crackers->buyChances)) return;
    CustomerKerupukOrder =
        BusinessProductManager::Instance()->GetBusinessProduct<KerupukProductContainer>(crackers->productItem->itemID);
    // The product is looked up before the can is touched, so a failed lookup costs no cracker and
    // leaves IsKerupukOrderTaken false.
    if (!CustomerKerupukOrder) return;
    can->TakeCrisp(1);
    PlayAtCustomer("Makan Kerupuk");
    crispParticle->Play();
    IsKerupukOrderTaken = true;
    Ledger::AddAchievement(AchievementGroup::ServeKerupuk);
    Ledger::AddChallenges(BusinessTierObjTypeEnum::ServeCustomerKerupuk);
}

void CustomerPundo::EatExit() {
    giveDrinkInteraction->SetActive(false);
    // In a pause for a fire the customer keeps its seat, its bowl and its place in the meal, so
    // the rest waits for the real end.
    if (_affectedByArsonistKid) return;

    _anim->PlaySitEatingAnim(false, IsMale());
    eatObject.ActivateDeactivateObjects(false);
    canvas->HideAllPanel();
    // It stays with a seat that a thief is carrying.
    if (_targetSeat && !_targetSeat->TakenByThief) _targetSeat->OnCustomerLeave(this);
    // Kept now for DrawTip, which runs at the cashier when the table is behind it. A table tip of
    // 200 with a broth multiplier of 1.5 is stored as 300; with no table it stays 0.
    if (_targetSeat && _targetSeat->Table) _bonusBaseTip = _targetSeat->Table->GetBaseTip();
    if (const auto broth = BrothBuffManager::Existing()) _bonusBaseTip *= broth->GetTipMultiplier();
    if (HasLatchesOn) AddComplaint(CustomerComplaint::AnnoyedByFly);
    onCustomerEatExit.Raise(this);
}

}  // namespace pundo
