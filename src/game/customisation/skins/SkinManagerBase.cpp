/*
 * Decides when a skin manager may load its data, and holds back callers until it has. OnCreate
 * waits either for the game manager or, in a scene without one, for the save itself; Initialize
 * then loads and raises the flag that CallWhenInitialized looks at.
 */
#include "game/customisation/skins/SkinManagerBase.h"

#include "game/framework/GameManager.h"
#include "game/framework/WhenSaveLoaded.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {

void SkinManagerBase::OnCreate() {
    SceneInstanceBase::OnCreate();
    // The game manager may wake after this one.
    if (GameManager::HasInstance() || Scenes::Find<GameManager>()) {
        GameManager::WaitUntilInitialize({this, &SkinManagerBase::Initialize});
    } else {
        StartRoutine(WhenSaveLoaded({this, &SkinManagerBase::Initialize}));
    }
}

void SkinManagerBase::Initialize() {
    LoadData();
    // Raised only after LoadData returns, so waiting callbacks run against loaded data.
    _hasInitialized = true;
}

void SkinManagerBase::CallWhenInitialized(Callback<> callback) {
    if (_hasInitialized) return callback();
    StartRoutine(AwaitInitialized(std::move(callback)));
}

Routine SkinManagerBase::AwaitInitialized(Callback<> callback) {
    co_await Until([&] { return _hasInitialized; });
    callback();
}

void SkinManagerBase::UnlockDefaults(const SkinItems& registered) {
    for (const Ref<PlayerSkinItem>& item : registered) {
        // Passing false avoids a separate save for each default item.
        if (item->defaultUnlocked) UnlockSkin(item->itemId, false);
    }
}

void SkinManagerBase::UnlockSkin(const std::string& id, bool isSave) {
    if (IsSkinUnlocked(id)) return;
    UnlockedList().push_back(id);
    if (isSave) SaveData();
}

void SkinManagerBase::SaveData() {
    OfflineDataManager::Instance()->SaveAllData({.toCloud = true});
}

}  // namespace pundo
