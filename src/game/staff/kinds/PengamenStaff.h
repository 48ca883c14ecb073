#pragma once

#include <string>

#include "game/framework/simpleFSM.h"
#include "game/staff/BusinessStaffBaseClass.h"

namespace pundo {

class BuildItem;

// The street musician: it plays at its spot all day, which makes waiting diners more patient and, once upgraded,
// leaving ones rate higher. A chili or a leaf buys a special song; a guitar, once, changes its pose.
class PengamenStaff : public BusinessStaffBaseClass {
public:
    static constexpr float CABE_SONG_DUR = 60;                   // seconds
    static constexpr float DAUN_SONG_DUR = 60;                   // seconds
    static constexpr float SPECIAL_UPGRADE_RATING_INCREASE = 1;  // stars added to the rating
    static constexpr const char* SPECIAL_UPGRADE_REQ = "pengamen-gitar-given";
    static constexpr float DIST_TO_SPOT = 0.9375f;  // metres

    enum class StaffStateEnum { Idle, WalkToIdle, OffMap, Demo };

    static void Describe(Type<PengamenStaff>& type);

    void SetSong(const std::string& audioId);
    void PlayIdleAnim() const;
    float GetPatienceIncrease() const;
    float GetRatingIncrease() const;
    void GiveCabeDaun(Ref<BuildItem> item);
    void GiveGitar(Ref<BuildItem> item);

    void Init() override;
    void InitFSM() override;
    void StartShift() override;
    void EndShift() override;
    void ToggleIsResting() override;

    StaffStateEnum CurrentState() const { return _fsm.currentstate; }
    bool IsSpecialSong() const { return isSpecialSong; }
    const std::string& Song() const { return currentSong; }

private:
    void LeaveDemo() override;
    using Phase = StaffStateEnum;

    void OnFrame() override;
    void Place();
    bool HasGuitarPose() const;
    int IdleVariant() const { return HasGuitarPose() ? 1 : 0; }  // the guitar pose once it has been given one
    void IdleEnter();
    void IdleExit();
    void WalkToIdleEnter();
    void WalkToIdleUpdate();
    void DemoEnter();
    void DemoExit();

    ObjectsToActivateDeactivate activeDuringIdle;
    ObjectsToActivateDeactivate activeAfterGivenGuitar;
    Ref<BuildItem> cabeItem;
    Ref<BuildItem> daunItem;
    Ref<BuildItem> gitarItem;
    Ref<AudioSource> audioSource;
    std::string normalSongAudioId;
    std::string cabeSongAudioId;
    std::string daunSongAudioId;
    simpleFSM<StaffStateEnum> _fsm;
    float timer = 0;  // seconds left of the special song
    bool isSpecialSong = false;
    std::string currentSong;
};

}  // namespace pundo
