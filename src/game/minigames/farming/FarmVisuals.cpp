/*
 * Draws the state of a farming plot: the soil's colour, the marks on its grow bar, and the seed's
 * picture on panel and bag. LandVisual follows the plot's watering event and the day change,
 * blending the soil between dry and wet, then checks what it shows against the plot itself. The
 * other components keep no plot state and draw what they are handed or what the item beside them
 * holds.
 */
#include "game/minigames/farming/FarmVisuals.h"

#include "engine/data/Type.h"
#include "engine/render/Model.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/framework/GameManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/world/PickablesScript.h"
#include "game/minigames/farming/Land.h"

namespace pundo {

void LandVisual::Describe(Type<LandVisual>& type) {
    using Self = LandVisual;
    type.Field("parentLand", &Self::parentLand).Required();
    type.Field("soilRenderer", &Self::soilRenderer).Required();
    type.Field("dryColor", &Self::dryColor);
    type.Field("wetColor", &Self::wetColor);
    type.Field("colorTransitionDuration", &Self::colorTransitionDuration);
}

// The renderer's colour is read on the first enable only, so later ones blend on from the last
// colour shown. Listeners are gone while disabled, so the check at the end catches a watering or a
// new day missed meanwhile.
void LandVisual::OnEnable() {
    if (!colourRead) currentColor = soilRenderer->GetColor(0);
    colourRead = true;
    parentLand->onWatering.Add(this, &LandVisual::OnWatering);
    if (const auto clock = DayNightManager::Existing()) clock->OnChangeDay.Add(this, &LandVisual::OnChangeDay);
    ShowThePlotOnceSetUp();
}

void LandVisual::OnDisable() {
    parentLand->onWatering.Remove(this, &LandVisual::OnWatering);
    if (const auto clock = DayNightManager::Existing()) clock->OnChangeDay.Remove(this, &LandVisual::OnChangeDay);
    settle.Cancel();
}

void LandVisual::OnWatering() {
    ShiftTo(true);
}

// A new day dries the soil. The plots dry, and a morning's rain waters them again, in the order of the day's
// listeners, and a load raises the day change before the plots have their saved watering: the soil shows its plot as
// it stands once that is over.
void LandVisual::OnChangeDay() {
    ShiftTo(false);
    ShowThePlotOnceSetUp();
}

// Reads the plot only after a zero delay, the game's initialisation and one more zero delay. If
// soil and plot agree by then, no blend starts.
void LandVisual::ShowThePlotOnceSetUp() {
    settle.Cancel();
    settle = Delay(0, [this] {
        GameManager::WaitUntilInitialize({this, [this] {
                                              settle = Delay(0, [this] {
                                                  if (parentLand->IsWatered() != shownWet) ShiftTo(!shownWet);
                                              });
                                          }});
    });
}

// shownWet changes at once and so names the colour being headed for, not the one on screen.
// Starting from currentColor avoids a jump: a blend stopped halfway to wet goes back from that
// half shade.
void LandVisual::ShiftTo(bool wet) {
    shownWet = wet;
    const Color target = wet ? wetColor : dryColor;
    shift.Cancel();
    const Color from = currentColor;
    shift = Tween::Value(Object(), 0.0f, 1.0f, colorTransitionDuration, {this, [this, from, target](float t) {
                                                                             currentColor = Lerp(from, target, t);
                                                                             soilRenderer->SetColor(0, currentColor);
                                                                         }});
}

void DividingBarUI::Describe(Type<DividingBarUI>& type) {
    type.Field("markTemplate", &DividingBarUI::markTemplate).Required();
    type.Field("markParent", &DividingBarUI::markParent);
}

// Four days on a bar 200 wide give three marks, at 50, 100 and 150. One day or none gives no
// marks, so the division by count is not reached with zero.
void DividingBarUI::SetDividingBar(int count) {
    const Ref<SceneObject> parent = markParent ? markParent : Object();
    const Ref<Rect> rect = parent->Get<Rect>();
    const float width = rect ? rect->Width() : 0;
    marks.Show(std::max(count - 1, 0), markTemplate, parent, [&](int i, Rect& mark) {
        mark.SetOffset({width / count * (i + 1), 0});
    });
}

void UISeedIcon::Describe(Type<UISeedIcon>& type) {
    type.Field("icon", &UISeedIcon::icon).Required();
}

void UISeedIcon::SetSeedIcon(Sprite sprite) {
    icon->SetSprite(std::move(sprite));
}

void SeedBagImage::Describe(Type<SeedBagImage>& type) {
    type.Field("picture", &SeedBagImage::picture).Required();
}

void SeedBagImage::OnFirstFrame() {
    const auto pickable = Get<PickablesScript>();
    if (pickable && pickable->itemToPlace) picture->SetSprite(pickable->itemToPlace->ItemSprite());
}

}  // namespace pundo
