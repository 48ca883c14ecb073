#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/framework/Singleton.h"

namespace pundo {

class BackroomCreatureParent;
class DayNightLightningPreset;
class OnTriggerBuyBuildItem;
class TeleportPlayerScript;

// A door to a hidden room that opens in the town every third day. Inside, a few things are for sale, one a day; a
// second purchase shuts the door, and the room's creatures go looking for the player, fine whoever they catch and
// throw them out. The day's purchases are kept in the slot's list of the day's marks.
class EasterEggBackroom : public SceneInstance<EasterEggBackroom> {
public:
    static constexpr char ITEM_PURCHASE_SEPERATOR = '|';
    static constexpr std::string_view ITEM_PURCHASE_COUNT_ID = "EGBroom|";

    static void Describe(Type<EasterEggBackroom>& type);

    // Day 0 never; with a multiple of 0 no day, with -1 every day, else every day whose number it divides.
    static bool IsOnDay(int day, int daysMultipleOf);
    bool IsOnDay(int day) const { return IsOnDay(day, _daysMultipleOf); }

    void Interact_TeleportToBackRoom();
    void Interact_TeleportOutBackroom();
    std::string GetSaveString() const;
    // Puts the count into the list of the day's marks, in place of the one there or after the others.
    void GatherInto(std::vector<std::string>& dailyStringList) const;

    // The rest of the start, once the saved game is in the scene.
    void OnGameInitialized();
    void Load();
    void Save();
    void CheckIsOn(bool bypassDoubleCheck = false);
    void CheckTime(float timeOfDay, bool bypassTriggerActiveCheck = false);
    void SetActiveBackroom(bool active, bool setBGM);
    void SetBGMHorror(bool on);
    void PrepareBackroomOn();
    void PurchaseOverLimit();
    void OnItemBoughtTriggerCallback(Ref<OnTriggerBuyBuildItem> trigger);
    void OnCreatureCaughtPlayer(Ref<BackroomCreatureParent> creature);
    void OnCreatureFinishDialogueCaughtCallback();
    void OnDayChangedCallback();
    void OnTimeChangedCallback(int hour, int minute, float timeOfDay);

    int getCurrentDay() const;
    bool isAccessRejected() const { return _limitPurchase < _itemPurchasedCount; }
    bool IsBackroomOn() const { return _isBackroomOn; }
    bool IsDay() const { return _isDay; }
    bool IsTime() const { return _isTime; }
    int PurchasedCount() const { return _itemPurchasedCount; }
    const std::vector<Ref<BackroomCreatureParent>>& Creatures() const { return _creatures; }

    int _daysMultipleOf = 3;  // days
    bool isAvailableAllTheTime = true;
    float timeStartAvailable = 0;      // hours
    float timeStopAvailable = 0;       // hours
    int _limitPurchase = 1;            // purchases a night
    int _lpCaughtPunishment = 100000;  // Lp
    Event<> onEasterEggOn, onEasterEggOff, onPurchaseOverLimit;

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    // The first frame's part: the room hidden, and the goods and the creatures listened to. Once only.
    void SetUp();
    void EnterBackroom();
    void ExitBackroom();
    void TriggerPurchasesAction(const std::function<void(OnTriggerBuyBuildItem&)>& action);
    void CreaturesAction(const std::function<void(BackroomCreatureParent&)>& action);

    Ref<SceneObject> _backroom;
    Ref<SceneObject> _doorToBackroom;
    Ref<SceneObject> _unstuckPos;
    Ref<DayNightLightningPreset> _lightingPreset;
    Ref<DayNightLightningPreset> _currPreset;
    std::string _backroomBGM;
    std::string _sfxPurchaseOverLimit;
    std::string _sfxPlayerCaught;
    Ref<TeleportPlayerScript> _teleportPlayer;
    Ref<SceneObject> _teleportToBackroom;
    Ref<SceneObject> _teleportOutBackroom;
    std::vector<Ref<OnTriggerBuyBuildItem>> _triggerPurchases;
    std::vector<Ref<BackroomCreatureParent>> _creatures;

    bool _isDay = false;
    bool _isTime = false;
    bool _isBackroomOn = false;
    int _itemPurchasedCount = 0;  // purchases this night
    bool _hasSetUp = false;
    bool _listensToTime = false;
    bool isRadioPlayingBefore = false;
};

}  // namespace pundo
