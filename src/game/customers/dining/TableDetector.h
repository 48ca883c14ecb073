#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class BoxCollider;
class ConnectingLineRenderer;
class RestoTable;
class TableCollisionDetector;

// The seat's end of the line to its table. Unless a placed seat drives it, it looks for a table by itself.
class TableDetector : public Component {
public:
    static void Describe(Type<TableDetector>& type);

    // Once, to its table; without one the line is hidden.
    void DrawConnectingLine();
    void OnInsideTableArea(const Collider& collider);
    void OnExitTableArea(const Collider& collider);
    void SetPickableState(bool isPlaced) { IsPickable = isPlaced; }
    void SetDetectedTable(Ref<RestoTable> table) { Table = table; }

    Ref<RestoTable> Table;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;
    // Empty while it is not looking, or when that is no table.
    Ref<RestoTable> Detect(const Collider& collider) const;

    Ref<SceneObject> connectingLinePoint;
    Ref<ConnectingLineRenderer> lineRenderer;
    Ref<BoxCollider> boxCollider;        // gives the size of the volume
    Ref<SceneObject> collisionDetector;  // the volume's template

    bool IsPickable = false;
    bool IsInitialize = false;
    Ref<TableCollisionDetector> _currentDetector;
};

// The volume that follows a detector about. It is an object of its own, so the seat's layers and body do not matter.
class TableCollisionDetector : public Component {
public:
    static void Describe(Type<TableCollisionDetector>& type);

    void InitCollisionDetector(Vec3 size, Vec3 center, Ref<TableDetector> detector);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<BoxCollider> boxCollider;
    Ref<TableDetector> _tableDetector;
};

}  // namespace pundo
