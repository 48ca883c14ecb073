#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/Node.h"
#include "engine/scene/Component.h"
#include "engine/services/ServiceResult.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/records/GlobalRecord.h"
#include "game/save/records/SlotRecord.h"

namespace pundo {

// The global record of the cloud copy, and the record of the slot that it names.
struct CloudRecords {
    std::optional<PlayerData_Storage_Global> global;
    std::optional<PlayerData_Storage_Per_Slot> slot;
};

// The save manager's dealings with cloud storage: restoring a fresh install, signing in, uploading, and following a
// change of account. It lives on the save manager's object.
class CloudSaveSync : public Component {
public:
    static void Describe(Type<CloudSaveSync>& type);

    // Finishes the start-up load, at once with a local game and after asking the cloud without one.
    void InitialLoadAfterLogin();
    void TryLoginAndCheckData();
    // Whether a sign-in may be tried here: cloud storage is available and the saves are not kept local only.
    bool CanSignIn() const;
    void ConfirmChooseCloudLogin();
    void ConfirmChooseLocalLogin();

    // Does nothing while signed out. For each other slot the cloud keeps the better of its text and the local one.
    void SaveCloudDataMobile(const std::string& globalSave, const std::string& slotDataSave, int slot);
    // Gives each local slot the better of its text and the cloud's, and loads the slot in use. The local games that
    // the cloud's took the place of are kept as their slots' backups, and named in `replacedGames`.
    bool CompareAllLocalAndCloudSaves();

    CloudRecords GetCloudData() const;
    std::optional<Node> GetCloudData_Old(std::string_view key) const;
    void ClearTempCloudData() { tempCloudData.reset(); }

    // As last fetched in the main menu; set, but without records, when the cloud held none.
    std::optional<CloudRecords> tempCloudData;
    // The slots whose local game the last sign-in replaced, with what the save-slot screen showed of each.
    std::vector<std::pair<int, SlotSummary>> replacedGames;

private:
    void OnEnable() override;
    void OnDisable() override;

    void SynchronizeAtStartUp(bool hasLocalSave);
    void Synchronize();
    void OnTimeOut();
    void OnSynchronizeComplete(const ServiceResult& result);
    void OnSynchronizeFailed(const std::string& reason);
    void OnRegularSynchronization();
    void OnSignedOutSynchronization();
    void CompleteSignIn();

    void OnUserChange(const std::string& userId);
    Routine WaitUntilTempDataNotNull(std::string userID);
    void ApplyAccountChange(const std::string& userID, CloudRecords fetched);
    void LoadFromCloudCallback(CloudRecords records);

    void ShowLoader(float seconds);
    void FinishLoading();

    float syncTimeout = 10;  // real seconds
    Tween timeOut;
    RoutineHandle accountChange;
    // The new account's copy has not been looked at yet, so nothing may be written over it.
    bool awaitsNewAccount = false;
    bool ownsLoader = false;
    bool toldCannotRead = false;
};

}  // namespace pundo
