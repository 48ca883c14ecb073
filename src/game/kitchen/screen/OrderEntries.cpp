/*
 * Fills and moves the cards that show customer orders. SetOrderInfo ties a card to a ticket and
 * writes what stays fixed, and OnFrame then refreshes the patience bar for as long as the card
 * holds that ticket. A list row grows to its height before its card slides in, while the pinned
 * card only slides.
 */
#include "game/kitchen/screen/OrderEntries.h"

#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Button.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/items/definitions/BuildItem.h"
#include "game/kitchen/recipes/CraftingSystem.h"
#include "game/kitchen/screen/RecipeViews.h"

namespace pundo {

void UIOrderTicketView::Describe(Type<UIOrderTicketView>& type) {
    using Self = UIOrderTicketView;
    type.Field("card", &Self::card).Required();
    type.Field("orderIcon", &Self::orderIcon).Required();
    type.Field("orderNumber", &Self::orderNumber).Required();
    type.Field("orderName", &Self::orderName).Required();
    type.Field("patienceBar", &Self::patienceBar).Required();
    type.Field("patienceColors", &Self::patienceColors);
    type.Field("recipeRows", &Self::recipeRows);
    type.Field("hiddenAnchoredPosition", &Self::hiddenAnchoredPosition);
    type.Field("shownAnchoredPosition", &Self::shownAnchoredPosition);
}

void UIOrderTicketView::SetOrderInfo(OrderTicketPtr ticket) {
    CustomerOrder = ticket;
    // A ticket without a customer, or whose dish no recipe makes, gives a card without icon,
    // number or name. A locked recipe is still found here.
    const auto recipe = ticket->customer ? CraftingSystem::Instance()->FindRecipe(ticket->order) : nullptr;
    orderIcon->SetSprite(recipe ? recipe->Icon() : Sprite());
    // Pads to two digits: customer 7 shows as 07, customer 12 as 12.
    orderNumber->SetText(recipe ? fmt::format("{:02}", ticket->CustomerNumber()) : "");
    orderName->SetActive(static_cast<bool>(recipe));
    patienceBar->SetFill(1);
    if (!recipe) return;
    orderName->SetStringIDText(ticket->order->itemNameID);
    RecipeIngredientContainer::ShowRecipe(recipeRows, *recipe);
}

void UIOrderTicketView::OnFrame() {
    const std::optional<float> patience = CustomerOrder ? CustomerOrder->Patience() : std::nullopt;
    // Without a ticket or a patience value the bar keeps what it last showed.
    if (!patience) return;
    patienceBar->SetFill(*patience);
    patienceBar->SetColor(patienceColors.Evaluate(*patience));
}

void UIOrderTicketView::Slide(bool in, Callback<> onDone) {
    // Cancels only what runs on the card's object. The row's height is animated on the entry's own
    // object, so the card has to be a separate object for both to run together in HideEntry.
    Tween::CancelAll(card->Object());
    card->TweenOffset(in ? shownAnchoredPosition : hiddenAnchoredPosition, kSlideSeconds)
        .With(Ease::OutQuad)
        .OnComplete(std::move(onDone));
}

void UIOrderTicketView::PutCardAside() {
    Tween::CancelAll(card->Object());
    card->SetOffset(hiddenAnchoredPosition);
    CustomerOrder = nullptr;
}

void UICustomerOrderEntry::Describe(Type<UICustomerOrderEntry>& type) {
    type.Base<UIOrderTicketView>();
    type.Field("entryButton", &UICustomerOrderEntry::entryButton).Required();
    type.Field("entryHeight", &UICustomerOrderEntry::entryHeight);
}

void UICustomerOrderEntry::ShowEntry() {
    // The button works only once the card is in place: 0.35 s for the height, then 0.35 s for the
    // slide, about 0.7 s in all.
    const auto slideIn = [this] { Slide(true, {this, [this] { entryButton->SetInteractable(true); }}); };
    AnimateEntryScale(entryHeight).OnComplete({this, slideIn});
}

void UICustomerOrderEntry::HideEntry(Callback<> onHidden) {
    // Switched off first, so that a leaving row cannot be picked. Height and card then move
    // together, and the ticket stays on the row until ForceHideEntry drops it.
    entryButton->SetInteractable(false);
    AnimateEntryScale(0);
    Slide(false, std::move(onHidden));
}

void UICustomerOrderEntry::ForceHideEntry() {
    entryButton->SetInteractable(false);
    Tween::CancelAll(Object());
    Get<Rect>()->SetHeight(0);
    PutCardAside();
}

Tween UICustomerOrderEntry::AnimateEntryScale(float toHeight) {
    const Ref<Rect> row = Get<Rect>();
    Tween::CancelAll(Object());
    // Starts from the present height, so a row that is hidden while still opening shrinks from
    // where it is.
    return Tween::Value(Object(), row->Height(), toHeight, kSlideSeconds, {row, &Rect::SetHeight}).With(Ease::OutCirc);
}

void UICustomerOrderPinEntry::Describe(Type<UICustomerOrderPinEntry>& type) {
    type.Base<UIOrderTicketView>();
}

void UICustomerOrderPinEntry::HideEntry(Callback<> onHidden) {
    const auto finish = [this, onHidden] {
        // Cleared before the callback, because UICustomerOrder then asks HasPinOrder to learn
        // whether the pin is free.
        CustomerOrder = nullptr;
        onHidden();
    };
    Slide(false, {this, finish});
}

void UICustomerOrderTab::Describe(Type<UICustomerOrderTab>& type) {
    type.Base<UITabButton>();
    type.Field("newItemNotif", &UICustomerOrderTab::newItemNotif).Required();
    type.Field("pinnedItemNotif", &UICustomerOrderTab::pinnedItemNotif).Required();
}

}  // namespace pundo
