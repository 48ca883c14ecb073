#pragma once

#include <string>
#include <vector>

#include "game/customisation/skins/EquippedSkinsData.h"
#include "game/framework/Singleton.h"

namespace pundo {

// What the player's and the staff's skin managers share: loading once the saved game is there, and a list of
// unlocked skins that lives in the save manager, so that every change goes out with the next save.
class SkinManagerBase : public SceneInstanceBase {
public:
    bool HasInitialized() const { return _hasInitialized; }
    bool IsSkinUnlocked(const std::string& id) const { return Contains(UnlockedList(), id); }
    // An id that is unlocked already changes nothing and saves nothing.
    void UnlockSkin(const std::string& id, bool isSave);
    void SaveData();

protected:
    void OnCreate() override;
    void CallWhenInitialized(Callback<> callback);
    void UnlockDefaults(const SkinItems& registered);

    virtual std::vector<std::string>& UnlockedList() const = 0;
    virtual void LoadData() = 0;

private:
    void Initialize();
    Routine AwaitInitialized(Callback<> callback);

    bool _hasInitialized = false;
};

}  // namespace pundo
