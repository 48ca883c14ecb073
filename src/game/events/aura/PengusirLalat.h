#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/events/aura/AuraCanvas.h"
#include "game/items/inventory/IItemProperties.h"
#include "game/player/interaction/IHoverableObject.h"

namespace pundo {

class AnimationOpenClose;
class Collider;
class ItemAuraDurationCanvasScript;
class SphereCollider;

// The fly repeller: a placed item that, while switched on, catches every cloud of flies that comes within its range,
// and uses up its time until it is spent and gone. Its switch and its time travel with it.
class PengusirLalat : public Component, public IItemProperties, public IHoverableObject {
public:
    static void Describe(Type<PengusirLalat>& type);

    void ToggleActive();
    void ToggleActivate(bool state);
    void SetActivateFalse();
    void ShowAura();
    void Hovered() override;
    void Unhovered() override;
    // A collider that came into the catching sphere.
    void OnDetected(Ref<Collider> other);
    std::string GetItemProperties() const override;
    void SetItemProperties(const std::string& properties) override;

    bool IsOn() const { return activate; }
    float CurrentDuration() const { return currentDuration; }

    float detectionRadius = 2.5f;         // metres
    float duration = 120;                 // seconds
    float indicatorTweenDuration = 0.4f;  // seconds, as is the delay
    float canvasAutoCloseDelay = 2;       // seconds
    Event<> onActivate;
    Event<> onDeactivate;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    Routine HideIndicatorLater();
    void HideIndicator();
    void OpenCanvas();

    Ref<SphereCollider> detectionCollider;
    Ref<SceneObject> indicatorRange;
    Ref<ItemAuraDurationCanvasScript> durationCanvas;
    Ref<AnimationOpenClose> canvasAnim;

    bool activate = false;
    bool toogleActive = false;
    float currentDuration = 0;  // seconds left
    Vec3 _indicatorOriginalScale{1};
    bool _isPropertiesLoaded = false;
    RoutineHandle _deactivateIndicatorRoutine;
    AuraCanvas _canvas;
};

}  // namespace pundo
