#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace pundo {

class Image;

// The face of a billboard: the hired poster, or the one that offers the space.
class BillboardTextureSetter : public Component {
public:
    static void Describe(Type<BillboardTextureSetter>& type);

    void ShowPoster(bool active);
    void UpdateActiveSprite(Sprite sprite) { activeSprite = std::move(sprite); }

private:
    Sprite inactiveSprite;
    Sprite activeSprite;
    Ref<Image> display;
};

// The picture on a flyer stand.
class FlyerNameSetter : public Component {
public:
    static void Describe(Type<FlyerNameSetter>& type);

    void InitializeFlyer(const Sprite& flyerSprite);

private:
    Ref<Image> adsImg;
};

}  // namespace pundo
