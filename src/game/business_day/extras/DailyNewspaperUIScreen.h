#pragma once

#include "game/items/interaction/TriggerEventBaseClass.h"
#include "game/ui/AnimatedScreen.h"

namespace pundo {

// Shows one page of the newspaper, which is drawn once a day.
class DailyNewspaperUIScreen : public AnimatedScreen {
public:
    static void Describe(Type<DailyNewspaperUIScreen>& type);
    void OpenMenu() override;

private:
    void Init();
    void SelectRandomNewspaper();
    void SetPage(int index);

    std::vector<Ref<SceneObject>> pages;
};

// The newspaper that lies outside the stall.
class TriggerInteractionNewspaper : public TriggerEventBaseClass {
public:
    static void Describe(Type<TriggerInteractionNewspaper>& type);
    void Execute() override;
};

}  // namespace pundo
