#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

class Text;
class UIOrderTicketView;

// The oldest open tickets on the HUD, and how many more there are.
class OrderTicketsHUD : public Component {
public:
    static void Describe(Type<OrderTicketsHUD>& type);

private:
    void OnFrame() override;

    std::vector<Ref<UIOrderTicketView>> cards;
    Ref<Text> moreText;
};

}  // namespace pundo
