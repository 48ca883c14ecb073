/*
 * Hands out copies of templates by pool id and takes them back for later use. RegisterPool fills a
 * queue, SpawnFromPool takes from its front, and BackToPool adds to its end. Idle copies are kept
 * inactive under a common holder object. ReturnObjectToPool goes on a spawned object and calls
 * BackToPool after a delay.
 */
#include "game/framework/pools/ObjectPoolManager.h"

namespace pundo {

void ObjectPoolManager::PoolObject::Describe(Type<PoolObject>& type) {
    type.Field("Name", &PoolObject::Name).Required();
    type.Field("Prefab", &PoolObject::Prefab).Required();
    type.Field("StartSize", &PoolObject::StartSize);
    type.Field("ReusePrefab", &PoolObject::ReusePrefab);
}

void ObjectPoolManager::Describe(Type<ObjectPoolManager>& type) {
    type.Field("listPrePoolObject", &ObjectPoolManager::_listPrePoolObject);
}

void ObjectPoolManager::OnFirstFrame() {
    for (const PoolObject& pool : _listPrePoolObject) {
        // A listed pool with a start size of 0 is not registered, so spawning from it gives
        // nothing until RegisterPool is called for it.
        if (pool.StartSize > 0) RegisterPool(pool.Name, pool.Prefab, pool.StartSize, pool.ReusePrefab);
    }
}

void ObjectPoolManager::RegisterPool(Ref<SceneObject> prefab, int size, bool reusePrefab) {
    RegisterPool(prefab->Name(), prefab, size, reusePrefab);
}

void ObjectPoolManager::RegisterPool(const std::string& id, Ref<SceneObject> prefab, int size, bool reusePrefab) {
    if (IsPoolExists(id)) return;
    PoolObject pool{id, prefab, size, reusePrefab};
    for (int i = 0; i < size; ++i) pool._pooledObject.push_back(MakeCopy(pool));
    _poolDictionary[id] = std::move(pool);
}

Ref<SceneObject> ObjectPoolManager::SpawnFromPool(const std::string& id, bool setActive, Ref<SceneObject> parent,
                                                  Vec3 position, Vec3 rotation, Vec3 scale) {
    PoolObject* pool = _poolDictionary.Find(id);
    if (!pool) return nullptr;
    const Ref<SceneObject> copy = Take(*pool);
    copy->SetParent(parent, false);
    copy->SetLocalPose(position, FromEuler(rotation));
    copy->SetLocalScale(scale);
    // Activation comes last, so that components waking up here find the parent and pose already
    // set.
    copy->SetActive(setActive);
    return copy;
}

void ObjectPoolManager::BackToPool(Ref<SceneObject> object, bool delayed1Frame) {
    if (!object) return;
    if (delayed1Frame) {
        StartRoutine(BackAtEndOfFrame(object));
        return;
    }
    // This happens even to an object that belongs to no pool: it ends up inactive under the
    // holder.
    object->SetActive(false);
    object->SetParent(Holder());
    PoolObject* pool = _poolDictionary.Find(object->Name());
    // Copies of a reusing pool never left the queue. For the others, the Contains check keeps an
    // object returned twice from being queued twice and handed to two users.
    if (pool && !pool->ReusePrefab && !Contains(pool->_pooledObject, object)) pool->_pooledObject.push_back(object);
}

Routine ObjectPoolManager::BackAtEndOfFrame(Ref<SceneObject> object) {
    co_await EndOfFrame();
    // If the object is gone by now, the empty check in BackToPool ends it.
    BackToPool(object);
}

Ref<SceneObject> ObjectPoolManager::Holder() {
    // The holder is made on first use, and again if it has been destroyed.
    if (!_parentObjectPool) {
        _parentObjectPool = SceneObject::Create("Parent Object Pool", Object());
        _parentObjectPool->SetActive(false);
        _parentObjectPool->SetPosition({76, 0, 37});
    }
    return _parentObjectPool;
}

// Made under the inactive holder, a copy first wakes when it is handed out.
Ref<SceneObject> ObjectPoolManager::MakeCopy(const PoolObject& pool) {
    const Ref<SceneObject> copy = Instantiate(pool.Prefab, Holder());
    copy->SetActive(false);
    // BackToPool looks the pool up by this name, so a spawned object that is renamed no longer
    // returns to its queue.
    copy->SetName(pool.Name);
    return copy;
}

Ref<SceneObject> ObjectPoolManager::Take(PoolObject& pool) {
    std::deque<Ref<SceneObject>>& queue = pool._pooledObject;
    // Copies destroyed elsewhere are dropped first, so the front of the queue is usable.
    std::erase_if(queue, [](const Ref<SceneObject>& copy) { return !copy || copy->IsDoomed(); });
    // The start size is no limit: an empty queue grows by one copy.
    if (queue.empty()) queue.push_back(MakeCopy(pool));
    const Ref<SceneObject> copy = queue.front();
    queue.pop_front();
    // With copies A, B and C, the fourth spawn hands out A again, even if it is still in use.
    if (pool.ReusePrefab) queue.push_back(copy);
    return copy;
}

void ReturnObjectToPool::Describe(Type<ReturnObjectToPool>& type) {
    type.Field("returnDelay", &ReturnObjectToPool::returnDelay);
    type.Field("automaticallyReturnAfterEnabled", &ReturnObjectToPool::automaticallyReturnAfterEnabled);
    type.Operation("ReturnToPool", &ReturnObjectToPool::ReturnToPool);
}

// Runs at each enabling, so a reused copy starts its delay afresh every time it is spawned active.
void ReturnObjectToPool::OnEnable() {
    if (automaticallyReturnAfterEnabled) ReturnToPool();
}

void ReturnObjectToPool::ReturnToPool() {
    Delay(returnDelay, [this] { ObjectPoolManager::Instance()->BackToPool(Object()); });
}

}  // namespace pundo
