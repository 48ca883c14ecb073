/*
 * Fills and empties a soup bowl, both its counts and what is seen of them. Ingredients and broth
 * are counted as soon as they are added, while their animations run on. Each running animation has
 * an id in _ingredientOnAnimation, and CanBeServed waits until that list is empty. The station is
 * told at each landing and at the end of the pour, so that it can update its buttons.
 */
#include "game/kitchen/bowl/MangkukPundo.h"

#include "engine/core/Random.h"
#include "engine/data/Type.h"
#include "game/customers/dine_in/CustomerPundo.h"
#include "game/framework/audio/AudioManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/kitchen/bowl/PundoIngredientVisual.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/station/PundoAssemblingSystem.h"
#include "game/ui/animation/TweenJumpMovementExtention.h"

namespace pundo {

namespace {

// Each further unit of an ingredient is turned by this many degrees, so that it does not hide the one before.
constexpr float kTurnPerUnit = 137;

// PundoSystem and its assembling system must exist before a bowl calls this.
PundoAssemblingSystem& Station() {
    return *PundoSystem::Instance()->assemblingSystem;
}

}  // namespace

void MangkukPundo::Describe(Type<MangkukPundo>& type) {
    type.Base<PickablePundoItemProperty>();
    type.Field("dropPoint", &MangkukPundo::dropPoint);
    type.Field("jumpPower", &MangkukPundo::jumpPower);
    type.Field("brothVisual", &MangkukPundo::brothVisual).Required();
    type.Field("brothStartingPos", &MangkukPundo::_brothStartingPos);
}

// Appends random hex digits four at a time until 32 follow the dash, which takes eight rounds.
// This lets two units of the same ingredient be told apart while both are in the air.
std::string MangkukPundo::GenerateAnimationID(std::string_view identification) {
    std::string id = fmt::format("{}-", identification);
    while (id.size() <= identification.size() + 32) id += fmt::format("{:04x}", Random::Int(0, 0x10000));
    return id;
}

void MangkukPundo::InitializePundoVisual() {
    PickablePundoItemProperty::InitializePundoVisual();
    // The broth's pose in the scene is its poured state. It is recorded before anything moves it,
    // since AddBroth and Pour use it as their goal.
    _brothPosition = brothVisual->LocalPosition();
    _brothScale = brothVisual->LocalScale();
    brothVisual->SetActive(false);
    _ingredientOnAnimation.clear();
}

// Both totals change together here; code that alters content alone would put IngredientCount out
// of step.
void MangkukPundo::AddIngredient(Ref<BuildItem> ingredient, int count) {
    content[ingredient] += count;
    IngredientCount += count;
}

void MangkukPundo::AddIngredient(Ref<BuildItem> ingredient, Vec3 ingredientPos) {
    const Ref<PundoIngredientVisual> visual = GetIngredientVisual(ingredient->itemID, false);
    // The count is read before this unit is added, so the first unit is turned by 0 degrees, the
    // second by 137 and the third by 274.
    visual->Object()->SetLocalEuler({0, kTurnPerUnit * static_cast<float>(GetBowlContent(ingredient)), 0});
    visual->SetAnimationID(GenerateAnimationID(ingredient->itemID));
    _ingredientOnAnimation.push_back(visual->AnimationID);
    BringIn(visual, ingredientPos);
    // The unit counts from take-off, so GetBowlContent may be ahead of what has landed.
    AddIngredient(ingredient, 1);

    // On landing, the id is taken off the list before it is blanked, because the removal looks it
    // up by the visual's current id. The station is told last, when CanBeServed already reflects
    // this landing.
    visual->onEnterBowl.Add(this, [this, visual] {
        RemoveFirst(_ingredientOnAnimation, visual->AnimationID);
        visual->SetAnimationID("");
        OnIngredientInsideBowl();
    });
}

void MangkukPundo::BringIn(Ref<PundoIngredientVisual> visual, Vec3 from) {
    const Ref<SceneObject> object = visual->Object();
    const Vec3 aboveBowl = Random::Pick(dropPoint)->LocalPosition();
    // Physics is switched on only when the tween ends, so that it does not pull against the
    // movement.
    const Callback<> release{visual, [visual] { visual->EnablePhysics(true); }};
    if (visual->tweenToPos) {
        object->SetLocalScale(Vec3(1));
        // The start is a point in the world, but the goal is local to the bowl. The object is
        // placed before it is shown, so it does not flash up at its old spot.
        object->SetPosition(from);
        object->SetActive(true);
        TweenJumpMovementExtention::TweenLocalJump(
            object, aboveBowl, {.jumpPower = jumpPower, .duration = TWEEN_DURATION, .onComplete = release});
    } else if (visual->dropFromPoint) {
        object->SetLocalScale(Vec3(0));
        object->SetLocalPosition(aboveBowl);
        object->SetActive(true);
        Tween::Scale(object, Vec3(1), TWEEN_DURATION).OnComplete(release);
    }
}

void MangkukPundo::OnIngredientInsideBowl() {
    Station().CheckForAssemblingActionButtonState();
    PlaySFX("Bahan Masuk Mangkuk");
}

int MangkukPundo::GetBowlContent(Ref<BuildItem> ingredient) const {
    const int* units = content.Find(ingredient);
    return units ? *units : 0;
}

void MangkukPundo::AddBroth(bool visualizeBroth) {
    HasBroth = true;
    // A poured broth starts small and low and grows to the recorded pose; otherwise it appears
    // there at once.
    brothVisual->SetLocalPosition(visualizeBroth ? _brothStartingPos : _brothPosition);
    brothVisual->SetLocalScale(visualizeBroth ? Vec3(0) : _brothScale);
    brothVisual->SetActive(true);
    if (visualizeBroth) Pour();
}

void MangkukPundo::Pour() {
    // The pour holds an id like any ingredient, so the bowl cannot be served until it ends. The id
    // is copied, because the lambda outlives this call and the list may change meanwhile.
    const std::string id = _ingredientOnAnimation.emplace_back(GenerateAnimationID("broth"));
    const auto finish = [this, id] {
        RemoveFirst(_ingredientOnAnimation, id);
        Station().CheckForAssemblingActionButtonState();
    };
    Tween::Scale(brothVisual, _brothScale, TWEEN_DURATION);
    // Both tweens last equally long, so only one needs to report the end.
    Tween::MoveLocal(brothVisual, _brothPosition, TWEEN_DURATION).OnComplete({this, finish});
}

void MangkukPundo::SetOrderingCustomer(Ref<CustomerBaseClass> customer) {
    OrderingCustomer = customer.As<CustomerPundo>();
}

// A known customer's number wins over the one set by SetCustomerOrderNumber.
int MangkukPundo::OrderNumber() const {
    return OrderingCustomer ? OrderingCustomer->custNum : _customerNumber;
}

void MangkukPundo::ResetMangkuk(bool returnIngredient) {
    // Ingredients go back to the station first, because ResetMangkukVisual clears the content they
    // are counted from.
    if (returnIngredient) Station().ReturnIngredient(content);
    Station().ResetBowlContentDisplay();
    ResetMangkukVisual();
}

void MangkukPundo::ResetMangkukVisual() {
    // The member list is emptied before the first visual goes back to the pool, so the bowl no
    // longer lists a visual that it has given up.
    for (const auto& visual : std::exchange(_currentVisual, {})) ReturnVisualToPool(visual);
    content.clear();
    IngredientCount = 0;
    setVisualByProperty = true;
    // A pour still under way would otherwise go on moving and scaling the hidden broth.
    Tween::CancelAll(brothVisual);
    brothVisual->SetActive(false);
    HasBroth = false;
    // Dropping the ids of unfinished animations lets the emptied bowl start with nothing pending.
    _ingredientOnAnimation.clear();
}

}  // namespace pundo
