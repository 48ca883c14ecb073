/*
 * Keeps one bird and carries its earnings from feeding to payment. SetFlying has the bird roll an
 * amount, GenerateMaterial moves that into the nest at the day change, and ClaimedReward pays the
 * nest out. The birdFlying flag ties the steps together: it marks a roll that is not in the nest
 * yet, and it is saved along with the roll. Load finds a saved bird among the templates by its id.
 */
#include "game/minigames/birds/BirdPole.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Type.h"
#include "engine/render/Model.h"
#include "engine/scene/SceneObject.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/framework/GameManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/minigames/birds/Bird.h"
#include "game/minigames/birds/BirdInfoUI.h"
#include "game/progression/Ledger.h"
#include "game/quests/Tutorials.h"
#include "game/ui/tips/OneTimePopUpManagers.h"

namespace pundo {

void BirdPole::BirdFoodType::Describe(Type<BirdFoodType>& type) {
    type.Field("foodId", &BirdFoodType::foodId);
    type.Field("multiplier", &BirdFoodType::multiplier);
}

void BirdPole::Describe(Type<BirdPole>& type) {
    using Self = BirdPole;
    type.Field("poleID", &Self::poleID).Required();
    type.Field("birds", &Self::birds);
    type.Field("birdPosition", &Self::birdPosition).Required();
    type.Field("foodTypes", &Self::foodTypes);
    type.Field("infoUI", &Self::infoUI).Required();
    type.Field("birdNest", &Self::birdNest).Required();
    type.Field("flyingPath", &Self::flyingPath);
    type.Operation("ShowBirdInfo", &Self::ShowBirdInfo);
    type.Operation("SetFlying", &Self::SetFlying);
    type.Operation("ClaimedReward", &Self::ClaimedReward);
    type.Operation("GenerateMaterial", &Self::GenerateMaterial);
}

void BirdPole::OnFirstFrame() {
    GameManager::WaitUntilInitialize({this, &BirdPole::Initialize});
}

void BirdPole::Initialize() {
    infoUI->Initialized(this);
    // A scene without a clock still gets a working pole, but no day change brings its bird home.
    if (const auto clock = DayNightManager::Existing()) clock->OnChangeDay.Add(this, &BirdPole::GenerateMaterial);
    ShowNest();
}

void BirdPole::ShowBirdInfo() {
    // When the report is taken, the pop-up comes in place of the window.
    if (Tutorials::Report(Deed::BirdPoleShown)) {
        OneTimePopUpManagers::Instance()->TryShowPopUp(OneTimePopUpTypeEnum::TutorialBirdFeedingBurung, {}, {}, true);
        return;
    }
    // With no bird this passes null, which opens the store.
    infoUI->ShowUI(currentBird);
}

void BirdPole::SetFlying(Ref<BuildItem> item) {
    if (!item) return;
    // The lesson's last step, after which the food is eaten as on any other day.
    if (Tutorials::Report(Deed::BirdFlown)) {
        OneTimePopUpManagers::Instance()->TryShowPopUp(OneTimePopUpTypeEnum::TutorialBirdFeedingBurungTerbang, {}, {},
                                                       true);
    }
    for (const BirdFoodType& food : foodTypes) {
        // An unlisted food, a pole without a bird or an empty path leaves the flight, the flag and
        // the daily challenge untouched.
        if (food.foodId != item->itemID || !currentBird || flyingPath.empty()) continue;
        const Ref<SceneObject> destination = Random::Pick(flyingPath);
        currentBird->Fly(food.multiplier, destination->Position());
        birdFlying = true;
        Ledger::AddDailyChallenge(DailyChallengeObjEnum::KasihMakanBurung);
    }
}

void BirdPole::GenerateMaterial() {
    // The flag is cleared at the end, so a roll is added once. With 500 in the nest and a roll of
    // 1500, the first call leaves 2000 and a second one returns here.
    if (!birdFlying || !currentBird) return;
    currentMaterialAmount += currentBird->GetMateralAmount;
    ShowNest();
    currentBird->ResetBird();
    birdFlying = false;
}

void BirdPole::ClaimedReward() {
    // The payment reads the same field that the next line empties, so it has to come first.
    GameManager::Instance()->AddCurrency(MoneyType::Lp, currentMaterialAmount);
    currentMaterialAmount = 0;
    ShowNest();
}

// The store and Load both place birds through here. The pole keeps the new instance, so flights
// and rolls are written to that and not to the template.
void BirdPole::AddBird(Ref<Bird> birdTemplate) {
    if (!birdTemplate) return;
    currentBird = Instantiate(birdTemplate, birdPosition);
    currentBird->Object()->SetLocalPose(Vec3(0), kNoRotation);
}

void BirdPole::SetBirdName(const std::string& name) {
    if (currentBird) currentBirdName = name;
}

// The nest is not touched: material already brought home can still be claimed, while a roll still
// in the air is lost with the bird.
void BirdPole::RemoveBird() {
    if (currentBird) Destroy(currentBird->Object());
    currentBird = nullptr;
    currentBirdName = "";
    // The next bird starts at home, whatever the last one was doing.
    birdFlying = false;
    infoUI->CloseWindow();
}

void BirdPole::TestAddBird() {
    if (!birds.empty()) AddBird(birds.front());
}

// The roll is kept on the bird and stays there after it has come home, so it is written just while
// the bird is away and is 0 otherwise.
BirdPoleSaveData BirdPole::Save() const {
    return {.poleID = poleID,
            .birdID = currentBird ? currentBird->birdID : "",
            .birdName = currentBirdName,
            .birdFlying = birdFlying,
            .currentMaterialAmount = currentMaterialAmount,
            .flyingMaterialAmount = currentBird && birdFlying ? currentBird->GetMateralAmount : 0};
}

void BirdPole::Load(const BirdPoleSaveData& saved) {
    // The nest is the pole's, with or without a bird.
    currentMaterialAmount = saved.currentMaterialAmount;
    ShowNest();
    if (saved.birdID.empty()) return;
    const auto found = std::ranges::find_if(birds, [&](const Ref<Bird>& bird) { return bird->birdID == saved.birdID; });
    // An id that matches no template leaves the pole without a bird, but with the nest amount
    // loaded above.
    if (found == birds.end()) {
        Log::Warning("No bird {} for the pole {}", saved.birdID, poleID);
        return;
    }
    // Comes before the roll below, which is written to the instance made here.
    AddBird(*found);
    currentBirdName = saved.birdName;
    birdFlying = saved.birdFlying;
    if (!birdFlying) return;
    currentBird->GetMateralAmount = saved.flyingMaterialAmount;
    // A bird saved in flight is shown as already gone: no flight is played, and its first model is
    // hidden.
    if (const std::vector<Model*> models = Model::InTree(*currentBird->Object()); !models.empty()) {
        models.front()->Object()->SetActive(false);
    }
}

void BirdPole::ShowNest() const {
    // The nest follows the amount just when this is called, so each change of the amount needs a
    // call after it.
    birdNest->SetActive(currentMaterialAmount > 0);
}

}  // namespace pundo
