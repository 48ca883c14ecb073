#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace pundo {

class BuildItem;
class PickablesScript;

// A volume that reacts to the player or to an item: always, at certain hours, once, or by chance.
class GenericOnTriggerEnterEventScript : public Component {
public:
    enum class TriggerTypeEnum { Player, BuildItem };
    enum class BuildItemDestroyEnum { DontDestroy, DestroyAllItem, DestroyCorrectItem, DestroyWrongItem };

    static void Describe(Type<GenericOnTriggerEnterEventScript>& type);

    void Execute(Ref<Collider> other);
    // Switches the volume to match the hour.
    void CheckTime(float timeOfDay);

    Event<> onEnter;
    Event<> onCorrectBuildItem;
    Event<> onWrongBuildItem;
    Event<> onEnterRandomChance;

private:
    void OnFirstFrame() override;
    void FollowClock();
    bool ReceiveItem(PickablesScript& pickable);

    bool isAvailableAllTheTime = true;
    float timeStartAvailable = 0;  // hours; a start after the stop wraps past midnight
    float timeStopAvailable = 0;   // hours
    TriggerTypeEnum _triggerType = TriggerTypeEnum::Player;
    Ref<BuildItem> _buildItem;  // without one, every item is correct
    BuildItemDestroyEnum _destroyType = BuildItemDestroyEnum::DestroyCorrectItem;
    bool _isOnlyExecutedOnce = false;
    bool _hasExecuted = false;  // not saved
    bool _isRandom = false;
    float _randomChance = 50;  // must beat a roll of 1 to 99
    Ref<Collider> _col;        // the object's own unless set
};

}  // namespace pundo
