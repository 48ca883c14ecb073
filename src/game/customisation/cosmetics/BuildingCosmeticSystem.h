#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"
#include "game/framework/Singleton.h"

namespace pundo {

class SignItemData;

// The part of the building that a cosmetic dresses.
enum class BuildingCosmeticTypeEnum { GerobakPundo, AtapRumah, PlangRestorant };

// Sits on every cosmetic model that is shown, and says which item it is.
class BuildingCosmeticItemModelHolder : public Component {
public:
    static void Describe(Type<BuildingCosmeticItemModelHolder>& type);

    Ref<SignItemData> buildingCosmeticItemData;
};

// One part of the building: its catalogue, what is bought and worn, and the model on show.
struct BuildingCosmeticContainer {
    static void Describe(Type<BuildingCosmeticContainer>& type);

    void InvokeOnCosmeticItemUnlockedEvent(Ref<SignItemData> item, bool clearEvent);
    void InvokeOnCosmeticItemEquipped(Ref<SignItemData> item, Ref<BuildingCosmeticItemModelHolder> model,
                                      bool clearEvent);

    BuildingCosmeticTypeEnum buildingCosmeticType = BuildingCosmeticTypeEnum::GerobakPundo;
    // What the scene shows until the first cosmetic model comes; a pure look, since it is destroyed then.
    Ref<SceneObject> defaultCosmeticGOInScene;
    Ref<SceneObject> modelParent;
    Ref<SceneObject> previewRTCamera;
    std::vector<Ref<SignItemData>> listCosmeticItem;
    Ref<SignItemData> defaultEquippedCosmeticItem;
    std::vector<Ref<SignItemData>> listDefaultUnlockedCosmeticItem;

    std::vector<std::string> listUnlockedCosmeticID;
    Ref<SignItemData> currEquippedCosmetic;
    Ref<BuildingCosmeticItemModelHolder> currBuildingCosmetic;  // none while the scene's own object shows
    Event<Ref<SignItemData>> onCosmeticItemUnlocked;
    Event<Ref<SignItemData>, Ref<BuildingCosmeticItemModelHolder>> onCosmeticItemEquipped;
};

// Reskins the soup cart, the roof and the sign of the building. Each part wears one item of its catalogue, can show
// any other for a preview, and keeps the bought ids and the worn one in the save. In the main menu it loads straight
// from the save and never gives anything back.
class BuildingCosmeticSystem : public SceneInstance<BuildingCosmeticSystem> {
public:
    static void Describe(Type<BuildingCosmeticSystem>& type);
    using Part = BuildingCosmeticTypeEnum;
    using Done = std::function<void()>;

    bool HasLoadData() const { return hasLoadData; }
    BuildingCosmeticContainer* GetContainer(Part part);

    bool IsCosmeticUnlocked(Part part, const std::string& id);
    bool IsCosmeticUnlocked(Part part, const Ref<SignItemData>& item);
    void UnlockCosmetic(Part part, const std::string& id, bool writeSave);
    void UnlockCosmetic(Part part, const Ref<SignItemData>& item, bool writeSave);
    Ref<SignItemData> GetCosmeticItem(Part part, const std::string& id);
    bool TryGetCosmeticItem(Part part, const std::string& id, Ref<SignItemData>& item);
    std::vector<Ref<SignItemData>> GetAllCosmeticItem(Part part, bool isNewList);
    bool IsCosmeticItemEquipped(Part part, const std::string& id);
    bool IsCosmeticItemEquipped(Part part, const Ref<SignItemData>& item);
    std::string GetEquippedCosmeticID(Part part);
    std::vector<std::string> GetSaveListUnlockedCosmetics(Part part);

    void EquipCosmeticItem(Part part, const Ref<SignItemData>& item, bool bypassUnlockCheck, Done onEquipDone = {},
                           bool writeSave = true);
    void PreviewCosmeticItem(Part part, const Ref<SignItemData>& item, Done onPreviewDone = {});
    void RevertPreviewCosmeticItem(Part part, Done onRevertDone = {});
    void RevertAllPreviewCosmeticItem(Done onRevertDone = {});
    void InstantiateCosmeticItemModel(Part part, const Ref<SignItemData>& item, Done onDone = {});

    void SetActivePreviewRTCam(Part part, bool active);
    void SetActiveAllPreviewRTCam(bool active);
    void SaveCosmetics();

    void SubscribeOnCosmeticItemUnlocked(Part part, const Callback<Ref<SignItemData>>& handler);
    void UnsubscribeOnCosmeticItemUnlocked(Part part, Ref<Entity> owner);
    void SubscribeOnCosmeticItemEquipped(
        Part part, const Callback<Ref<SignItemData>, Ref<BuildingCosmeticItemModelHolder>>& handler);
    void UnsubscribeOnCosmeticItemEquipped(Part part, Ref<Entity> owner);

    std::vector<BuildingCosmeticContainer> listBuildingCosmeticContainer;
    Event<Part, Ref<SignItemData>> onCosmeticItemUnlocked;
    Event<Part, Ref<SignItemData>, Ref<BuildingCosmeticItemModelHolder>> onCosmeticItemEquipped;

private:
    void OnFirstFrame() override;
    Routine WaitForSave();
    Routine RevertAll(Done onRevertDone);
    void LoadData();

    RoutineHandle revertAllRoutine;
    bool hasLoadData = false;
};

}  // namespace pundo
