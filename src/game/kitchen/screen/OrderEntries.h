#pragma once

#include <vector>

#include "game/kitchen/orders/OrderTicket.h"
#include "game/ui/widgets/UITabButton.h"

namespace pundo {

class RecipeIngredientContainer;
class Rect;
class Text;

// A card that slides in to show a ticket: its dish, its customer's number and the patience that is left.
class UIOrderTicketView : public Component {
public:
    static constexpr float kSlideSeconds = 0.35f;  // seconds

    static void Describe(Type<UIOrderTicketView>& type);

    void SetOrderInfo(OrderTicketPtr ticket);

    OrderTicketPtr CustomerOrder;

protected:
    void Slide(bool in, Callback<> onDone);
    void PutCardAside();

    Ref<Rect> card;

private:
    void OnFrame() override;

    Ref<Image> orderIcon;
    Ref<Text> orderNumber;
    Ref<LanguageText> orderName;
    Ref<Image> patienceBar;
    Gradient patienceColors;  // from none left to all
    std::vector<Ref<RecipeIngredientContainer>> recipeRows;
    Vec2 hiddenAnchoredPosition{0};
    Vec2 shownAnchoredPosition{0};
};

// A row of the order list. It makes room for itself before its card slides in.
class UICustomerOrderEntry : public UIOrderTicketView {
public:
    static void Describe(Type<UICustomerOrderEntry>& type);

    bool IsUsed() const { return CustomerOrder != nullptr; }
    void ShowEntry();
    void HideEntry(Callback<> onHidden);
    // At once, and forgets the ticket.
    void ForceHideEntry();

    Ref<Button> entryButton;

private:
    Tween AnimateEntryScale(float toHeight);

    float entryHeight = 0;  // canvas units
};

// The card of the selected ticket.
class UICustomerOrderPinEntry : public UIOrderTicketView {
public:
    static void Describe(Type<UICustomerOrderPinEntry>& type);

    bool HasPinOrder() const { return CustomerOrder != nullptr; }
    void ShowEntry(Callback<> onShown) { Slide(true, std::move(onShown)); }
    // Both forget the ticket.
    void HideEntry(Callback<> onHidden);
    void ForceHideEntry() { PutCardAside(); }
};

// The tab of one kind of order.
class UICustomerOrderTab : public UITabButton {
public:
    static void Describe(Type<UICustomerOrderTab>& type);

    void SetNewNotif(bool shown) { newItemNotif->SetActive(shown); }
    void SetPinnedItem(bool shown) { pinnedItemNotif->SetActive(shown); }

private:
    Ref<SceneObject> newItemNotif;     // a ticket came while another tab was shown
    Ref<SceneObject> pinnedItemNotif;  // the pinned ticket is of this kind
};

}  // namespace pundo
