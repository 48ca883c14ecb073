#pragma once

#include <optional>
#include <vector>
#include "engine/core/Lists.h"
#include "engine/scene/Component.h"
#include "game/framework/simpleFSM.h"
#include "game/kitchen/broth/KuahIngredient.h"

namespace pundo {

class KuahMiniGameTable;
class Outline;
class SlicingIngredient;
class UISlicingBar;

// The broth table's cutting board. What is queued on it is chopped by tapping, one unit after another, and swiped left
// into the pot. A unit counts as in the pot as soon as its turn comes.
class PapanPotong : public Component {
public:
    enum class SlicingMiniGameState { Idle, StartSlicing, DoneSlicing };

    static void Describe(Type<PapanPotong>& type);

    void AddIngredientsToSlice(KuahIngredient ingredient);
    int GetCurrentIngredientCount() const { return Count(addedSliceIngredient); }
    bool isNoSliceIngredient() const { return addedSliceIngredient.empty(); }
    SlicingMiniGameState CurrentState() const { return _fsm.currentstate; }
    void StartSlicing();
    // Ends any run and clears the board. The pot stays as it is.
    void ResetPapan();
    void EnableInteractionMinigame(bool enable);

private:
    static constexpr float VISUAL_DURATION = 0.75f;   // seconds
    static constexpr float CAMERA_TWEEN_DUR = 0.75f;  // seconds

    void OnCreate() override;
    void OnFrame() override { _fsm.Update(); }
    Ref<SlicingIngredient> GetIngredientVisual(KuahIngredient ingredient) const;
    void PrepareNextIngredient();
    void ChopEnter();
    void ChopUpdate();
    void ChopExit();
    void DoSlice();
    void SwipeEnter();
    bool DetectSwipe();
    void SwipeUpdate();
    void SwipeExit();
    void ThrowIntoPot(Ref<SlicingIngredient> unit);
    void GoOnAfterSwipe();
    void ExitSlicingGame();

    Ref<KuahMiniGameTable> kuahMinigame;
    std::vector<Ref<SlicingIngredient>> ingredientVisuals;  // templates, in the order of KuahIngredient
    Ref<Collider> papanPotongInteraction;
    Ref<Outline> _outline;
    float maxSliceValue = 100;  // slice points
    float slicePower = 10;      // slice points a cut
    Ref<SceneObject> slicingCamera;
    float flyDuration = 0.8f;         // seconds
    float delayBeforeDestroy = 0.2f;  // seconds
    float height = 2;                 // metres, of a slice's arc
    Ref<SceneObject> onQueueParent;
    Ref<SceneObject> currIngredientPos;
    std::vector<Ref<SceneObject>> ingredientPlacementPos;  // one for each slot that the pot can have
    Ref<UISlicingBar> slicingUI;
    Ref<SceneObject> slicedIngredientVisuals;  // jolts at each chop
    Ref<SceneObject> potTargetPos;
    Ref<SceneObject> pisauVisual;
    Vec3 knifeRestPosition{0};
    float chopDistance = 0.2f;  // metres
    float chopDuration = 0.1f;  // seconds

    simpleFSM<SlicingMiniGameState> _fsm;
    std::vector<KuahIngredient> addedSliceIngredient;
    std::vector<Ref<SlicingIngredient>> _spawnedIngredients;  // one for each of those, empty where it has no look
    int _currentSlicingIndex = 0;                             // index into _spawnedIngredients
    float _currentSliceValue = 0;                             // slice points
    std::optional<Vec2> _startTouchPos;
    int startFrame = 0;  // frame number it began on
    Tween afterSwipe;
    Tween cameraOff;
};

}  // namespace pundo
