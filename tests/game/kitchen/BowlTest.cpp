/*
 * Runs bowls, crafting canvases and ingredient indicators through being filled, reset and
 * interrupted. Each test builds its objects from a template or an inline scene description, drives
 * them by direct calls, and reads the outcome from the object or the scene. Where a result takes
 * frames to appear, the test steps time itself before reading it.
 */
#include "engine/data/Resources.h"
#include "engine/ui/Image.h"
#include "game/items/definitions/BuildItem.h"
#include "game/kitchen/assembling/AssemblingDisplays.h"
#include "game/kitchen/assembling/AssemblingIngredientIndicator.h"
#include "game/kitchen/bowl/MangkukPundo.h"
#include "game/kitchen/recipes/UIWitchCraftingCanvas.h"
#include "support/TestApp.h"

namespace pundo {
namespace {

using Bowls = AppTest;

// The string has four fields split by '#': a name, a number, a flag and the topping visuals,
// themselves split by '|'.
TEST_F(Bowls, APropertyStringKeepsWhatReadsAndDropsTheRest) {
    const std::string sohun = "ingredient-sohun;0,0.05,0;0,90,0;1,1,1;";
    // The flag ignores case and outer spaces, a fifth field is ignored, and a stored scale of 0.5
    // comes back as 1. A string without '#' is taken as visuals alone. An unreadable number
    // becomes 0; an unreadable or absent flag becomes False, and then no visuals are written.
    // Unknown ids, two-number vectors and empty entries are dropped one by one, while a bare id
    // gets default placement.
    const std::pair<std::string, std::string> cases[] = {
        {"D#7#True#" + sohun, "D#7#True#" + sohun},
        {"D#-1# tRue #ingredient-sohun;0,0.05,0;0,90,0;0.5,0.5,0.5;#more", "D#-1#True#" + sohun},
        {sohun, "#0#True#" + sohun},
        {"D#7#True#", "D#7#True#"},
        {"D#x#perhaps#" + sohun, "D#0#False#no-visual-data"},
        {"D#7", "D#7#False#no-visual-data"},
        {"D#7#True#stone;0,0,0;0,0,0;|ingredient-pundo;1,2;0,0,0;||" + sohun, "D#7#True#" + sohun},
        {"D#7#True#ingredient-pundo", "D#7#True#ingredient-pundo;0,0,0;0,0,0;1,1,1;"},
    };
    for (const auto& [stored, written] : cases) {
        const auto bowl = Build<MangkukPundo>("template: Kitchen/Bowl/Any");
        bowl->SetItemProperties(stored);
        EXPECT_EQ(bowl->GetItemProperties(), written) << stored;
    }
}

TEST_F(Bowls, AReusedBowlShowsOnlyItsNewDishAndKeepsFifteenSpareVisuals) {
    const auto bowl = Build<MangkukPundo>("template: Kitchen/Bowl/Any");
    const auto shows = [&](const char* dish) { return bowl->Object()->FindChild(dish)->IsActive(); };
    bowl->SetItemProperties("pundo-kuah#1#False#no-visual-data");
    EXPECT_TRUE(shows("pundo-kuah"));
    bowl->ResetMangkukVisual();
    bowl->SetItemProperties("pundo-mie#2#False#no-visual-data");
    EXPECT_TRUE(shows("pundo-mie"));
    EXPECT_FALSE(shows("pundo-kuah"));

    // The reset keeps fifteen of the twenty toppings for reuse. The next request takes one of
    // them, which leaves 14 spare and 1 shown.
    for (int i = 0; i < 20; ++i) bowl->GetIngredientVisual("ingredient-pundo", true);
    bowl->ResetMangkukVisual();
    Step();
    bowl->GetIngredientVisual("ingredient-pundo", true);
    EXPECT_EQ(Find("Spare Toppings")->ChildCount(), 14);
    EXPECT_EQ(Find("Toppings")->ChildCount(), 1);
}

using KitchenDisplays = AppTest;

TEST_F(KitchenDisplays, ACraftingCanvasFillsItsFirstFreeSlot) {
    const auto canvas = Build<UIWitchCraftingCanvas>(R"(
        WorldCanvas: {}
        AnimationOpenClose: {}
        UIWitchCraftingCanvas: {ingredientSlot: ./*, anim: .}
        children: [{for: 2, name: Slot$i, Image: "", UIWitchCraftingSlot: .}])");
    const auto items = Resources::LoadAll<BuildItem>("Items/Dishes");
    // With two slots, items[2] is dropped and not queued, so Slot0 is still free for items[3]
    // after the removal.
    for (int i = 0; i < 3; ++i) canvas->SetItemSlotContent(items.at(i));
    canvas->RemoveItemSlotContent(items[0]);
    canvas->SetItemSlotContent(items[3]);
    EXPECT_EQ(Find<Image>("Slot0")->GetSprite(), items[3]->ItemSprite());
    EXPECT_EQ(Find<UIWitchCraftingSlot>("Slot1")->Item, items[1]);
    canvas->ResetCanvas();
    EXPECT_FALSE(Find<UIWitchCraftingSlot>("Slot1")->isUsed());
}

TEST_F(KitchenDisplays, AShowCutsAHideShortOnTheNextFrame) {
    const auto panels = Build<AssemblingSystemUI>(R"(
        name: Panel
        AnimationOpenClose: {open: {type: Scale, to: 1, duration: 0.1}, close: {type: Scale, to: 0, duration: 1}}
        AssemblingSystemUI: {listOfUI: .})");
    panels->TryHideUI();
    StepSeconds(0.5f);
    EXPECT_LT(Find("Panel")->LocalScale().x, 0.6f);
    // The one-second close is about half done. Had the opening waited for it to end, the scale
    // would still be below 1 after 0.2 seconds.
    panels->TryShowUI();
    StepSeconds(0.2f);
    EXPECT_EQ(Find("Panel")->LocalScale().x, 1);
}

TEST_F(KitchenDisplays, AnIndicatorCountsRepeatedUnits) {
    Build("{Canvas: {}, children: [{name: In}, {name: Out}, {name: Count, Text: x}]}");
    AssemblingIngredientIndicator<BuildItem> indicator;
    indicator.activeIcon = Find("In");
    indicator.inactiveIcon = Find("Out");
    indicator.counter = Find<Text>("Count");
    indicator.canAddMultiple = true;
    indicator.IngredientAdded();
    indicator.IngredientAdded();
    EXPECT_EQ(indicator.counter->GetText(), "2");
    EXPECT_FALSE(Find("Out")->IsActive());
    indicator.ResetIndicator();
    EXPECT_FALSE(Find("In")->IsActive() || Find("Count")->IsActive());
}

}  // namespace
}  // namespace pundo
