/*
 * Writes prices and the store's name onto the boards in the world. The two menu boards wait for
 * the game manager, then write the name at once and the product prices a few frames later, and
 * listen for renames on the store-name screens. A PriceBoard instead shows one feature's price
 * from the feature price manager and rewrites it on that manager's change event.
 */
#include "game/customisation/boards/PriceBoards.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "game/business_day/products/BaseProductContainer.h"
#include "game/business_day/products/BusinessProductManager.h"
#include "game/customisation/banner/UICustomize.h"
#include "game/framework/GameManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/Localize.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/furnishing/FeaturePriceManager.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {
namespace {

// Leaves the text as it stands when the item, the text, the product manager or the product is
// missing, so a board may leave some of its lines unassigned.
void ShowUnitPrice(const Ref<BuildItem>& item, const Ref<Text>& text) {
    if (!item || !text) return;
    const auto products = BusinessProductManager::Existing();
    const auto product = products ? products->GetProductContainer(item->itemID) : nullptr;
    if (!product) return;
    text->SetText(GameManager::Instance()->GetFormattedCurrency(MoneyType::Lp, product->UnitPrice()));
}

void ShowBusinessName(const Ref<LanguageText>& name) {
    if (name) name->SetRawText(ShownName(OfflineDataManager::Instance()->businessName));
}

// A rename on the store-name screen shows at once.
template <class Board>
void FollowRenames(Board& board) {
    // Inactive screens are searched too, because the store-name screen may be closed when the
    // board starts. The search runs once, so a screen created later is not followed. The board is
    // passed as the handler's owner and is also captured by reference.
    for (const Ref<UICustomize>& screen : Scenes::FindAll<UICustomize>(Search::WithInactive)) {
        screen->OnStoreNameChanged.Add(&board, [&board] { board.SetBusinessName(); });
    }
}

}  // namespace

void DrinksPriceContainer::Describe(Type<DrinksPriceContainer>& type) {
    type.Field("drinks", &DrinksPriceContainer::drinks);
    type.Field("text", &DrinksPriceContainer::text);
}

void DrinksPriceContainer::SetPrice() const {
    ShowUnitPrice(drinks, text);
}

void KerupukPriceContainer::Describe(Type<KerupukPriceContainer>& type) {
    type.Field("kerupuk", &KerupukPriceContainer::kerupuk);
    type.Field("text", &KerupukPriceContainer::text);
}

void KerupukPriceContainer::SetPrice() const {
    ShowUnitPrice(kerupuk, text);
}

void PriceListScript::Describe(Type<PriceListScript>& type) {
    using Self = PriceListScript;
    type.Field("qamua", &Self::qamua);
    type.Field("tehSusbro", &Self::tehSusbro);
    type.Field("colangCaling", &Self::colangCaling);
    type.Field("unta", &Self::unta);
    type.Field("superMilk", &Self::superMilk);
    type.Field("mirasJ", &Self::mirasJ);
    type.Field("_businessName", &Self::_businessName);
    type.Operation("SetBusinessName", &Self::SetBusinessName);
}

void PriceListScript::OnFirstFrame() {
    GameManager::WaitUntilInitialize({this, [this] {
                                          StartRoutine(SetAllPrice());
                                          SetBusinessName();
                                          FollowRenames(*this);
                                      }});
}

void PriceListScript::SetBusinessName() {
    ShowBusinessName(_businessName);
}

Routine PriceListScript::SetAllPrice() {
    // ShowUnitPrice gives up silently on a product that is not there yet, and the board does not
    // try again by itself. The three frame ends give the products time to appear before the single
    // pass.
    for (int i = 0; i < 3; ++i) co_await EndOfFrame();
    for (const DrinksPriceContainer* drink : {&qamua, &tehSusbro, &colangCaling, &unta, &superMilk, &mirasJ}) {
        drink->SetPrice();
    }
}

void PriceListScriptKerupuk::Describe(Type<PriceListScriptKerupuk>& type) {
    using Self = PriceListScriptKerupuk;
    type.Field("kerupukKulit", &Self::kerupukKulit);
    type.Field("kerupukPutih", &Self::kerupukPutih);
    type.Field("kerupukRambak", &Self::kerupukRambak);
    type.Field("_businessName", &Self::_businessName);
    type.Operation("SetBusinessName", &Self::SetBusinessName);
}

// The name does not depend on the products, so it is written without waiting for the routine that
// fills in the prices.
void PriceListScriptKerupuk::OnFirstFrame() {
    GameManager::WaitUntilInitialize({this, [this] {
                                          StartRoutine(SetAllPrice());
                                          SetBusinessName();
                                          FollowRenames(*this);
                                      }});
}

void PriceListScriptKerupuk::SetBusinessName() {
    ShowBusinessName(_businessName);
}

Routine PriceListScriptKerupuk::SetAllPrice() {
    for (int i = 0; i < 3; ++i) co_await EndOfFrame();
    for (const KerupukPriceContainer* cracker : {&kerupukKulit, &kerupukPutih, &kerupukRambak}) cracker->SetPrice();
}

void PriceBoardContainer::Describe(Type<PriceBoardContainer>& type) {
    type.Field("featureID", &PriceBoardContainer::featureID);
    type.Field("featureText", &PriceBoardContainer::featureText);
    type.Field("perHour", &PriceBoardContainer::perHour);
}

// Besides writing the first price, this records in _config whether the feature is known.
// UpdatePrice relies on that flag, so it does nothing until a call here has found the config.
void PriceBoardContainer::SetPrice() {
    const auto prices = FeaturePriceManager::Existing();
    const FeatureConfig* config = prices ? prices->GetConfig(static_cast<int>(featureID)) : nullptr;
    _config = config != nullptr;
    if (config && featureText) WriteText(*config);
}

void PriceBoardContainer::UpdatePrice() {
    if (!_config) return;
    const auto prices = FeaturePriceManager::Existing();
    // The config is looked up afresh on each update instead of being kept from SetPrice, so no
    // pointer into the manager is held between price changes.
    const FeatureConfig* config = prices ? prices->GetConfig(static_cast<int>(featureID)) : nullptr;
    if (config && featureText) WriteText(*config);
}

// Both callers check featureText first, and it must not be null here. With perHour the formatted
// price replaces {val} in the localised "price-board" string; otherwise the price stands alone as
// raw text.
void PriceBoardContainer::WriteText(const FeatureConfig& config) const {
    const std::string price = GameManager::Instance()->GetFormattedCurrency(MoneyType::Lp, config.CurrentPrice());
    if (perHour) {
        featureText->SetStringIDText("price-board", {{"{val}", price}});
    } else {
        featureText->SetRawText(price);
    }
}

void PriceBoard::Describe(Type<PriceBoard>& type) {
    type.Field("priceContainer", &PriceBoard::priceContainer);
    type.Operation("UpdatePrice", &PriceBoard::UpdatePrice);
}

void PriceBoard::OnFirstFrame() {
    // The first price comes before the subscription, so _config is already settled when a change
    // event calls UpdatePrice.
    priceContainer.SetPrice();
    if (const auto prices = FeaturePriceManager::Existing()) prices->onPriceChange.Add(this, &PriceBoard::UpdatePrice);
}

void PriceBoard::OnDisable() {
    Unsubscribe();
}

void PriceBoard::OnDestroy() {
    Unsubscribe();
}

// Runs on disable and again on destroy, so it has to cope with being called twice. The manager may
// already be gone by then, hence the null check.
void PriceBoard::Unsubscribe() {
    if (const auto prices = FeaturePriceManager::Existing()) prices->onPriceChange.RemoveOwner(this);
}

}  // namespace pundo
