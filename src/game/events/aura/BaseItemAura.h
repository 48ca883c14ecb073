#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/events/aura/AuraCanvas.h"
#include "game/items/interaction/TriggerEventBaseClass.h"
#include "game/items/inventory/IItemProperties.h"
#include "game/player/interaction/IHoverableObject.h"

namespace pundo {

class AnimationOpenClose;
class Collider;
class ItemAuraDurationCanvasScript;
class SphereCollider;

// A placed item that, switched on, acts on what of the chosen tags comes within its sphere, for a running time that
// the item keeps in its property text.
class BaseItemAura : public TriggerEventBaseClass, public IItemProperties, public IHoverableObject {
public:
    static void Describe(Type<BaseItemAura>& type);

    void Hovered() override;
    void Unhovered() override;
    virtual void ItemAuraStart(bool forceRestart, bool isStartedOnLoad);
    virtual void ItemAuraPause();
    virtual void DecreaseDuration(float amount);
    virtual void OnObjectSelectionEntered(Ref<Collider> other) = 0;
    virtual void OnObjectSelectionExited(Ref<Collider> other) = 0;
    virtual void OnItemAuraEnded();
    // Shows the reach for a moment, as the item is set down.
    void Placed();
    // What comes into the sphere and leaves it, when the sphere is not the item's own collider.
    void AuraEntered(Ref<Collider> other);
    void AuraExited(Ref<Collider> other);

    std::string GetItemProperties() const override;
    void SetItemProperties(const std::string& properties) override;

    bool IsActive() const { return isActive; }
    bool IsRunning() const { return itemActivationRoutine.IsRunning(); }
    float ElapsedDuration() const { return currentElapsedDuration; }
    float TimeLeft() const { return duration - currentElapsedDuration; }
    void SetElapsedDuration(float seconds);

    float radius = 10;  // metres
    bool useDuration = true;
    float duration = 60;               // seconds
    float minusDurationOnTrigger = 5;  // seconds taken for each thing the aura acts on
    std::vector<std::string> tagSelection;
    float indicatorAppearDur = 1;    // seconds, as is the delay
    float canvasAutoCloseDelay = 2;  // seconds
    Event<> onItemAuraStarted;
    Event<> onItemAuraPaused;
    Event<> onItemAuraEnded;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Routine ItemActivation();
    // The running time is used up: the item ends, unless its kind would rather stop.
    virtual void OnDurationUsedUp() { OnItemAuraEnded(); }
    bool IsSelected(const Collider& other) const;
    void OpenCanvas();
    void HideCanvas();

    Ref<SphereCollider> colliderAura;
    bool isActive = false;
    Ref<SceneObject> radiusIndicator;
    Ref<AnimationOpenClose> indicatorAnim;  // kept for the data; the reach is shown by scale alone
    Ref<SceneObject> durationIndicatorCanvas;
    Ref<AnimationOpenClose> canvasAnim;
    Ref<ItemAuraDurationCanvasScript> canvasScript;
    RoutineHandle itemActivationRoutine;
    float currentElapsedDuration = 0;  // seconds used

private:
    AuraCanvas _canvas;
};

}  // namespace pundo
