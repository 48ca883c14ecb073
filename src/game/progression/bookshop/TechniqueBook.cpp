/*
 * Puts the books of the bookshop on show and sells them. The activator hands its technique and
 * level to the trigger, then switches its two groups of objects by the level the player has
 * reached, and again after upgrades until its own level is owned. The purchase itself is left to
 * TokoBukuTeknikManager.
 */
#include "game/progression/bookshop/TechniqueBook.h"

#include "engine/core/Log.h"
#include "engine/data/Type.h"
#include "game/framework/GameManager.h"

namespace pundo {

void OnTriggerBuyTokoBukuTeknik::Describe(Type<OnTriggerBuyTokoBukuTeknik>& description) {
    description.Base<TriggerEventBaseClass>();
}

void OnTriggerBuyTokoBukuTeknik::Init(TokoBukuTeknikTypeEnum bookType, int level) {
    const TokoBukuTeknikLevelContainer* book = TokoBukuTeknikManager::Instance()->GetTeknikLevel(bookType, level);
    // On this path the trigger keeps its default technique and price.
    if (!book) return Log::Error("{}: the technique has no level {}", Path(), level);
    type = bookType;
    teknik = *book;
    interactionNameStringID = teknik.interactionNameStringId;
    businessRankRequirement = teknik.price.businessRankReqToBuy;
}

void OnTriggerBuyTokoBukuTeknik::Execute() {
    TriggerEventBaseClass::Execute();
    // The manager checks money, level and rank and tells the player of a refusal, so the result is
    // not needed here.
    TokoBukuTeknikManager::Instance()->UpgradeTeknik(type);
}

std::optional<InteractionPrice> OnTriggerBuyTokoBukuTeknik::ShownPrice() const {
    return InteractionPrice{teknik.price.moneyType, teknik.price.BuyPrice()};
}

void TokoBukuTeknikObjectActivator::Describe(Type<TokoBukuTeknikObjectActivator>& description) {
    using Self = TokoBukuTeknikObjectActivator;
    description.Field("type", &Self::type).Required();
    description.Field("level", &Self::level);
    description.Field("objectsWhenLevelUnlocked", &Self::objectsWhenLevelUnlocked);
    description.Field("objectsWhenPreviousLevelUnlocked", &Self::objectsWhenPreviousLevelUnlocked);
    description.Field("interactionTrigger", &Self::interactionTrigger);
}

void TokoBukuTeknikObjectActivator::OnFirstFrame() {
    if (!GameManager::HasInstance()) return;
    // Name and price come from the configured levels, not from the player's progress, so this need
    // not wait for initialisation.
    if (interactionTrigger) interactionTrigger->Init(type, level);
    GameManager::WaitUntilInitialize({this, &TokoBukuTeknikObjectActivator::Initialize});
}

void TokoBukuTeknikObjectActivator::Initialize() {
    const auto books = TokoBukuTeknikManager::Existing();
    // An owned book has nothing left to wait for, so it does not listen at all.
    if (!books || ShowObjects()) return;
    books->OnTeknikUpgraded.Add(this, [this, books] {
        if (ShowObjects()) books->OnTeknikUpgraded.RemoveOwner(this);
    });
}

// For level 2, a player at level 0 has neither group switched on, at level 1 the first, and at
// level 2 both, with the owned group applied last.
bool TokoBukuTeknikObjectActivator::ShowObjects() const {
    const TokoBukuTeknikContainer* teknik = TokoBukuTeknikManager::Instance()->GetTeknikContainer(type);
    const bool owned = teknik && teknik->currLevel >= level;
    objectsWhenPreviousLevelUnlocked.ActivateDeactivateObjects(teknik && teknik->currLevel >= level - 1);
    objectsWhenLevelUnlocked.ActivateDeactivateObjects(owned);
    return owned;
}

}  // namespace pundo
