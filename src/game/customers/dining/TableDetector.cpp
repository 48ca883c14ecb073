/*
 * Connects a seat with the table it stands at. The first frame spawns a separate trigger volume,
 * which is moved to the detector's pose in every later frame and passes on the colliders that
 * enter and leave it. Those reports set or clear Table, and start or stop the continuous line
 * along with it.
 */
#include "game/customers/dining/TableDetector.h"

#include "engine/physics/Physics.h"
#include "game/customers/dining/ConnectingLineRenderer.h"
#include "game/customers/dining/RestoTable.h"
#include "game/framework/GameManager.h"

namespace pundo {

void TableDetector::Describe(Type<TableDetector>& type) {
    type.Field("connectingLinePoint", &TableDetector::connectingLinePoint).Required();
    type.Field("lineRenderer", &TableDetector::lineRenderer).Required();
    type.Field("boxCollider", &TableDetector::boxCollider).Required();
    type.Field("collisionDetector", &TableDetector::collisionDetector).Required();
}

void TableDetector::OnCreate() {
    GameManager::WaitUntilInitialize({this, [this] { IsInitialize = true; }});
}

void TableDetector::OnFirstFrame() {
    // Read here just once for the spawning: a detector already pickable by now gets no volume,
    // while one that becomes pickable later keeps its volume but Detect answers nothing.
    if (IsPickable) return;
    _currentDetector = Instantiate(collisionDetector, Position(), Object()->Rotation())->Get<TableCollisionDetector>();
    _currentDetector->InitCollisionDetector(boxCollider->Size(), boxCollider->Center(), this);
}

void TableDetector::OnFrame() {
    if (_currentDetector) _currentDetector->Object()->SetPose(Position(), Object()->Rotation());
}

void TableDetector::OnDestroy() {
    // The volume was instantiated as a separate object, so it has to be destroyed along with the
    // detector.
    if (_currentDetector) Destroy(_currentDetector->Object());
}

void TableDetector::DrawConnectingLine() {
    if (!Table) return lineRenderer->StopDrawConnectingLine();
    lineRenderer->DrawConnectingLine(connectingLinePoint->Position(), Table->connectingLinePoint->Position());
}

Ref<RestoTable> TableDetector::Detect(const Collider& collider) const {
    return IsInitialize && !IsPickable ? RestoTable::Of(collider) : nullptr;
}

void TableDetector::OnInsideTableArea(const Collider& collider) {
    const Ref<RestoTable> table = Detect(collider);
    // A full or inactive table leaves an earlier Table and its line as they were.
    if (!table || table->IsMaxSeat() || !table->IsTableActive) return;
    Table = table;
    lineRenderer->DrawConnectingLineContiniously(connectingLinePoint, table->connectingLinePoint);
}

void TableDetector::OnExitTableArea(const Collider& collider) {
    // Where two tables overlap, entering A and then B leaves B in Table, so leaving A must not
    // clear it. The test for an empty Table comes first because Detect's empty answer would
    // otherwise count as a match.
    if (!Table || Detect(collider) != Table) return;
    Table = nullptr;
    lineRenderer->StopDrawConnectingLineContiniously();
}

void TableCollisionDetector::Describe(Type<TableCollisionDetector>& type) {
    type.Field("boxCollider", &TableCollisionDetector::boxCollider).Required();
}

void TableCollisionDetector::InitCollisionDetector(Vec3 size, Vec3 center, Ref<TableDetector> detector) {
    boxCollider->SetSize(size);
    boxCollider->SetCenter(center);
    _tableDetector = detector;
}

void TableCollisionDetector::OnTriggerEnter(Collider& other) {
    if (_tableDetector) _tableDetector->OnInsideTableArea(other);
}

void TableCollisionDetector::OnTriggerExit(Collider& other) {
    if (_tableDetector) _tableDetector->OnExitTableArea(other);
}

}  // namespace pundo
