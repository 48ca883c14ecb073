#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "game/events/NuisanceSaveData.h"
#include "game/progression/upgrades/BusinessRoomIDEnum.h"

namespace pundo {

// How many come of one successful roll, both ends included.
struct SpawnAmountRange {
    static void Describe(Type<SpawnAmountRange>& type);

    int x = 1;  // pieces at least
    int y = 1;  // pieces at most
};

// Keeps the customers that stand in a room's volume.
template <class Self>
class CustomerDetectorArea : public Component {
public:
    bool ContainCustomer(const Ref<SceneObject>& customer) const { return Contains(customerObjList, customer); }

    std::vector<Ref<SceneObject>> customerObjList;

private:
    void OnTriggerEnter(Collider& other) override {
        const Ref<SceneObject> customer = other.Object();
        if (customer->Tag() == "Customer" && !Contains(customerObjList, customer)) customerObjList.push_back(customer);
    }
    // One that vanishes inside stays listed.
    void OnTriggerExit(Collider& other) override { std::erase(customerObjList, other.Object()); }
};

// Mess that customers leave in the rooms of the business: every piece is placed in the scene from the start, one pool
// to a room, and is only switched on by a roll and off when the player clears it away. `Container` names its room,
// chance, amount, area and pieces; `Target` is the tool target on a piece, whose OnCleaned reports its clearing.
template <class Container, class Target>
class ChanceSpawnPool : public Component {
public:
    // Counted over the unlocked rooms only.
    int GetObjActiveAmount() const {
        return SumUnlocked([](const Container& room) {
            return static_cast<int>(std::ranges::count_if(room.Pool(), &ChanceSpawnPool::IsOn));
        });
    }
    int GetTotalObjectAmountOnAllUnlockedRooms() const {
        return SumUnlocked([](const Container& room) { return static_cast<int>(room.Pool().size()); });
    }
    int GetAmountDirtyForDirtyStateOnAllUnlockedRooms() const {
        return SumUnlocked([](const Container& room) { return room.amountActiveForDirtyState; });
    }
    // A fraction from 0 to 1; 0 without any piece.
    float GetActivePercentage() const {
        const int total = GetTotalObjectAmountOnAllUnlockedRooms();
        return total == 0 ? 0 : static_cast<float>(GetObjActiveAmount()) / static_cast<float>(total);
    }

    // A random piece of that room that is off, or none.
    Ref<SceneObject> GetObjectFromPoolByPosition(int position) const {
        if (position < 0 || position >= Count(spawnList)) return {};
        std::vector<Ref<SceneObject>> free;
        for (const Ref<SceneObject>& piece : spawnList[position].Pool()) {
            if (piece && !piece->IsActiveSelf()) free.push_back(piece);
        }
        return free.empty() ? Ref<SceneObject>{} : Random::Pick(free);
    }

    // A spawn request for a room, which nothing but a configured event makes.
    void ExecuteRoom(BusinessRoomIDEnum room) {
        if (IsBlocked(false)) return;
        for (int i = 0; i < Count(spawnList); ++i) {
            if (!spawnList[i].isRoomUnlocked || spawnList[i].roomId != room) continue;
            if (Roll(spawnList[i])) Fill(i, false);
            onEventExecuted.Raise();
            return;
        }
    }

    // The pieces that are on, by position in each room, rooms in order.
    template <class SaveData>
    std::vector<SaveData> SavePositions(std::vector<int> SaveData::*field) const {
        std::vector<SaveData> saved;
        for (const Container& room : spawnList) {
            SaveData& entry = saved.emplace_back();
            for (int i = 0; i < Count(room.Pool()); ++i) {
                if (IsOn(room.Pool()[i])) (entry.*field).push_back(i);
            }
        }
        return saved;
    }

    std::vector<Container> spawnList;
    std::vector<Ref<SceneObject>> objActiveList;  // switched on and not cleared since

    Event<> onEventExecuted;
    Event<Ref<SceneObject>> onTrashAdded;
    Event<Ref<SceneObject>> onTrashRemoved;
    Event<> onObjectDeactivated;

protected:
    // The fields and operations that both kinds of mess share.
    template <class Self>
    static void DescribePool(Type<Self>& type) {
        type.Field("spawnList", &Self::spawnList);
        type.Field("onEventExecuted", &Self::onEventExecuted);
        type.Field("onTrashAdded", &Self::onTrashAdded);
        type.Field("onTrashRemoved", &Self::onTrashRemoved);
        type.Field("onObjectDeactivated", &Self::onObjectDeactivated);
        type.Operation("Execute", [](Self& self, Ref<SceneObject> customer) { self.ExecuteCustomer(customer); });
        type.Operation("ExecuteRoom", [](Self& self, BusinessRoomIDEnum room) { self.ExecuteRoom(room); });
    }

    static bool IsOn(const Ref<SceneObject>& piece) { return piece && piece->IsActiveSelf(); }

    void OnCreate() override {
        for (Container& room : spawnList) {
            for (const Ref<SceneObject>& piece : room.Pool()) {
                if (piece) piece->SetActive(false);
            }
        }
    }

    // Peaceful mode blocks only what asks for it; a protected day blocks everything.
    virtual bool IsBlocked(bool byCustomer) const = 0;
    // Heard for each piece that is switched on and announced, by a customer or by a load.
    virtual void Announced(const Ref<SceneObject>& /*piece*/) {}

    // A chance from 0 to 99 succeeds once more in a hundred than its whole number says: even 0 does now and then.
    static bool Roll(const Container& room) { return room.spawnChance >= static_cast<float>(Random::Int(0, 100)); }

    void ExecuteCustomer(const Ref<SceneObject>& customer) {
        if (IsBlocked(true)) return;
        for (int i = 0; i < Count(spawnList); ++i) {
            const Container& room = spawnList[i];
            if (!room.isRoomUnlocked || !room.area || !room.area->ContainCustomer(customer)) continue;
            if (Roll(room)) Fill(i, true);
            break;
        }
        onEventExecuted.Raise();
    }

    void Fill(int position, bool announce) {
        const SpawnAmountRange amount = spawnList[position].spawnAmount;
        const int count = Random::Int(amount.x, amount.y + 1);
        for (int n = 0; n < count; ++n) {
            if (const Ref<SceneObject> piece = GetObjectFromPoolByPosition(position)) SwitchOn(piece, announce);
        }
    }

    void SwitchOn(const Ref<SceneObject>& piece, bool announce) {
        piece->SetActive(true);
        if (!Contains(objActiveList, piece)) objActiveList.push_back(piece);
        const Ref<Target> target = piece->Get<Target>();
        if (!target) return;
        onTrashAdded.Raise(piece);
        if (announce) Announced(piece);
        target->OnCleaned.RemoveAll();
        target->OnCleaned.Add(this, [this, piece] { OnTrashCleaned(piece); });
    }

    // Switches on what was saved, in rooms that are open now; the rest is dropped, and so are indices that fit no
    // piece.
    template <class SaveData>
    void LoadPositions(const std::vector<SaveData>& saved, std::vector<int> SaveData::*field, bool announce) {
        objActiveList.clear();
        for (int i = 0; i < Count(spawnList); ++i) {
            Container& room = spawnList[i];
            room.isRoomUnlocked = IsRoomOpen(room.roomId);
            if (!room.isRoomUnlocked || i >= Count(saved)) continue;
            for (const int index : saved[i].*field) {
                if (index < 0 || index >= Count(room.Pool()) || !room.Pool()[index]) continue;
                SwitchOn(room.Pool()[index], announce);
            }
        }
    }

    void OnTrashCleaned(const Ref<SceneObject>& piece) {
        std::erase(objActiveList, piece);
        onObjectDeactivated.Raise();
        onTrashRemoved.Raise(piece);
    }

    static bool IsRoomOpen(BusinessRoomIDEnum room);

private:
    template <class Measure>
    int SumUnlocked(Measure measure) const {
        int sum = 0;
        for (const Container& room : spawnList) {
            if (room.isRoomUnlocked) sum += measure(room);
        }
        return sum;
    }
};

// Whether the upgrades have opened the room; the default room always is.
bool IsBusinessRoomOpen(BusinessRoomIDEnum room);

template <class Container, class Target>
bool ChanceSpawnPool<Container, Target>::IsRoomOpen(BusinessRoomIDEnum room) {
    return IsBusinessRoomOpen(room);
}

}  // namespace pundo
