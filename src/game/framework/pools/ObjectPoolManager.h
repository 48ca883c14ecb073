#pragma once

#include <deque>
#include <string>
#include <vector>

#include "game/framework/Singleton.h"

namespace pundo {

// Keeps spare copies of templates that come and go often. An object finds its way back to its pool by its name.
class ObjectPoolManager : public SceneInstance<ObjectPoolManager> {
public:
    // One pool.
    struct PoolObject {
        static void Describe(Type<PoolObject>& type);

        std::string Name;
        Ref<SceneObject> Prefab;
        int StartSize = 0;         // objects made at the start
        bool ReusePrefab = false;  // hands its copies out in rotation, even those still in use
        std::deque<Ref<SceneObject>> _pooledObject;
    };

    static void Describe(Type<ObjectPoolManager>& type);

    // A pool that exists is left as it is. Without an id the pool takes the template's name.
    void RegisterPool(Ref<SceneObject> prefab, int size, bool reusePrefab = false);
    void RegisterPool(const std::string& id, Ref<SceneObject> prefab, int size, bool reusePrefab = false);
    bool IsPoolExists(const std::string& id) const { return _poolDictionary.contains(id); }

    // Empty for an unknown pool. The pose is relative to the parent.
    Ref<SceneObject> SpawnFromPool(const std::string& id, bool setActive = true, Ref<SceneObject> parent = {},
                                   Vec3 position = Vec3(0), Vec3 rotation = Vec3(0), Vec3 scale = Vec3(1));
    void BackToPool(Ref<SceneObject> object, bool delayed1Frame = false);

private:
    void OnFirstFrame() override;
    Ref<SceneObject> Holder();
    Ref<SceneObject> MakeCopy(const PoolObject& pool);
    Ref<SceneObject> Take(PoolObject& pool);
    Routine BackAtEndOfFrame(Ref<SceneObject> object);

    Ref<SceneObject> _parentObjectPool;
    std::vector<PoolObject> _listPrePoolObject;
    OrderedMap<std::string, PoolObject> _poolDictionary;
};

// Sends its object back to its pool after a while.
class ReturnObjectToPool : public Component {
public:
    static void Describe(Type<ReturnObjectToPool>& type);

    void ReturnToPool();

private:
    void OnEnable() override;

    float returnDelay = 0;  // seconds
    bool automaticallyReturnAfterEnabled = false;
};

}  // namespace pundo
