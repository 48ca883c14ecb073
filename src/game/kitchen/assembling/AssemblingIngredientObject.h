#pragma once

#include "engine/render/effects/Outline.h"
#include "engine/scene/Component.h"
#include "game/kitchen/assembling/AssemblingDisplays.h"

namespace pundo {

// The tray, jar or pot of one ingredient, which the player clicks. T is what names an ingredient.
template <class T>
class AssemblingIngredientObject : public Component {
public:
    virtual void TakeIngredient() { _interactionEnable = false; }
    void EnableInteraction(bool value) { _interactionEnable = value; }

    Ref<T> ingredient;
    Ref<SceneObject> halfFullVisual;
    Ref<SceneObject> fullVisual;
    Ref<IngredientCountIcon> iconCanvas;

protected:
    template <class Derived>
    static void DescribeIngredient(Type<Derived>& type) {
        using Self = AssemblingIngredientObject;
        type.Field("ingredient", &Self::ingredient).Required();
        type.Field("outline", &Self::outline);
        type.Field("sfxAudioID", &Self::sfxAudioID).Names("sound");
        type.Field("halfFullVisual", &Self::halfFullVisual);
        type.Field("fullVisual", &Self::fullVisual);
        type.Field("iconCanvas", &Self::iconCanvas);
    }

    Ref<Outline> outline;
    std::string sfxAudioID;
    bool _interactionEnable = false;
    bool _outlineIsActive = false;
    bool _outlineForceActive = false;  // held on by the station, whatever the pointer does
};

}  // namespace pundo
