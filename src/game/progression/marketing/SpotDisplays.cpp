/*
 * Sets the pictures on billboards and flyer stands.
 */
#include "game/progression/marketing/SpotDisplays.h"

#include "engine/data/Type.h"
#include "engine/ui/Image.h"

namespace pundo {

void BillboardTextureSetter::Describe(Type<BillboardTextureSetter>& type) {
    type.Field("inactiveSprite", &BillboardTextureSetter::inactiveSprite);
    type.Field("activeSprite", &BillboardTextureSetter::activeSprite);
    type.Field("display", &BillboardTextureSetter::display).Required();
}

// Picks from the stored sprites, so a sprite passed to UpdateActiveSprite appears only at the next
// call with true.
void BillboardTextureSetter::ShowPoster(bool active) {
    display->SetSprite(active ? activeSprite : inactiveSprite);
}

void FlyerNameSetter::Describe(Type<FlyerNameSetter>& type) {
    type.Field("adsImg", &FlyerNameSetter::adsImg);
}

// Takes effect at once; without an image it does nothing.
void FlyerNameSetter::InitializeFlyer(const Sprite& flyerSprite) {
    if (adsImg) adsImg->SetSprite(flyerSprite);
}

}  // namespace pundo
