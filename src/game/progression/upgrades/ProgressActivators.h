#pragma once

#include "engine/scene/Component.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"
#include "game/progression/BusinessFeatureIDEnum.h"
#include "game/progression/upgrades/BusinessRoomIDEnum.h"

namespace pundo {

// The base of the components that switch scene objects as the business grows. It initialises them once the saved game
// is known, which in a scene without a game manager is when the save has loaded.
class ProgressObjectActivator : public Component {
protected:
    virtual void Initialize() = 0;

private:
    void OnFirstFrame() override;
};

// Switches its objects on from a rank upward.
class BusinessRankObjectActivator : public ProgressObjectActivator {
public:
    static void Describe(Type<BusinessRankObjectActivator>& type);

private:
    void OnCreate() override { objects.DeactivateAllObjects(); }
    void Initialize() override;
    void FollowRank();

    int businessRankReq = 1;  // a business rank
    ObjectsToActivateDeactivate objects;
};

// Switches its objects on with a room, or else with a feature or one of its tiers.
class BusinessUpgradeObjectActivator : public ProgressObjectActivator {
public:
    static void Describe(Type<BusinessUpgradeObjectActivator>& type);

private:
    void OnCreate() override { objects.DeactivateAllObjects(); }
    void Initialize() override;
    void FollowPurchases();
    bool IsBought() const;
    bool IsBoughtInSavedGame() const;

    bool checkRoom = false;
    BusinessRoomIDEnum roomId{};
    bool checkFeature = false;
    BusinessFeatureIDEnum featureId{};
    int featureRankToActivate = 0;                                // a tier; 0 is any
    std::vector<BusinessFeatureIDEnum> additionalFeatureToCheck;  // any of these will do while the feature is locked
    ObjectsToActivateDeactivate objects;
};

// The objects of one floor cell: those that show it is next for sale, those it brings, and the walls that sink away.
class RoomGridUnlockedObjectActivator : public ProgressObjectActivator {
public:
    static void Describe(Type<RoomGridUnlockedObjectActivator>& type);

private:
    void OnCreate() override;
    void Initialize() override;
    void OnCellUnlocked(int cell);
    void SinkWalls();
    void ReleaseWallItems() const;

    RoomGridFloor floor{};
    int roomIdx = 0;  // index of the cell on its floor
    ObjectsToActivateDeactivate objectsWhenNextToBeUnlocked;
    ObjectsToActivateDeactivate objectsWhenUnlocked;
    ObjectsToActivateDeactivate objectsToAnimateDownOnUnlock;
    Ref<SceneObject> wallObjectKinematicerArea;  // its pose and scale mark the box in which wall items drop
};

}  // namespace pundo
