#pragma once

#include "game/save/records/BusinessStatTypeEnum.h"
#include "game/ui/AnimatedScreen.h"

namespace pundo {

class Text;

// One line of the statistics screen.
class StatisticLine : public Component {
public:
    static void Describe(Type<StatisticLine>& type);

    void Refresh();

private:
    BusinessStatTypeEnum stat{};
    bool isMoney = false;
    Ref<Text> value;
};

// The milestone board's page of all-time statistics. It fills every line below it.
class StatisticUIScript : public AnimatedScreen {
public:
    static void Describe(Type<StatisticUIScript>& type);

    void OpenMenu() override;
};

}  // namespace pundo
