#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Sprite.h"
#include "game/framework/pools/PooledComponent.h"

namespace pundo {

class Image;
class Land;
class Model;
class Rect;

// The soil of a plot: dark and wet once it is watered, dry again from the next day.
class LandVisual : public Component {
public:
    static void Describe(Type<LandVisual>& type);

    Color ShownColor() const { return currentColor; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnWatering();
    void OnChangeDay();
    void ShowThePlotOnceSetUp();
    void ShiftTo(bool wet);

    Ref<Land> parentLand;
    Ref<Model> soilRenderer;
    Color dryColor{0, 0, 0, 1};
    Color wetColor{0.3f, 0.15f, 0.05f, 1};
    float colorTransitionDuration = 0.8f;  // seconds

    Color currentColor;
    Tween shift;
    Tween settle;
    bool shownWet = false;
    bool colourRead = false;
};

// The marks between the days on a plot's grow bar.
class DividingBarUI : public Component {
public:
    static void Describe(Type<DividingBarUI>& type);

    // One mark between each two of that many days, the first at its share of the bar's width.
    void SetDividingBar(int count);
    const PooledComponent<Rect>& Marks() const { return marks; }

private:
    Ref<Rect> markTemplate;
    Ref<SceneObject> markParent;  // its own object unless set
    PooledComponent<Rect> marks;
};

// The seed's picture on a plot's panel.
class UISeedIcon : public Component {
public:
    static void Describe(Type<UISeedIcon>& type);

    void SetSeedIcon(Sprite sprite);

private:
    Ref<Image> icon;
};

// The front of a seed bag shows what it grows.
class SeedBagImage : public Component {
public:
    static void Describe(Type<SeedBagImage>& type);

private:
    void OnFirstFrame() override;

    Ref<Image> picture;
};

}  // namespace pundo
