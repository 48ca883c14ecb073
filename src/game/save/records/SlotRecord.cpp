/*
 * Stores one game as a single flat JSON map, although its values lie partly in the record and
 * partly in the features' parts. Writing walks SlotKeys, which settles the order and remembers it
 * until a kind is added or removed, and fetches each value through In. Reading parses the text
 * once and offers the same map first to the record's own fields, then to each part in turn. The
 * passes that mend or keep parts are separate steps, left to the caller; loading does not run
 * them.
 */
#include "game/save/records/SlotRecord.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/data/Json.h"

namespace pundo {

namespace {

using Slot = PlayerData_Storage_Per_Slot;

// Collects the stored fields, drops repeated keys, then writes out the listed keys followed by the
// rest. With fields a, b, c held and the order c, z, a, the result is c, a, b: z is skipped
// because nothing holds it, and b follows as unlisted.
std::vector<SlotKey> OrderedSlotKeys() {
    // The record's own keys first, then each part's by the part's name: the order of whatever is not listed.
    std::vector<std::size_t> parts;
    for (std::size_t part = 0; part < SlotParts::Kinds().size(); ++part) {
        // A removed kind has a null type, which the sort below and the walk over fields would
        // dereference.
        if (SlotParts::Kinds()[part].type) parts.push_back(part);
    }
    // Kinds are added by static initialisers, whose order across source files the language does
    // not fix. Sorting by name keeps the written order of unlisted keys the same from one build to
    // the next.
    std::ranges::stable_sort(parts, {}, [](std::size_t part) { return SlotParts::Kinds()[part].type->name; });

    std::vector<SlotKey> held;
    const auto take = [&](const TypeInfo& type, std::size_t part) {
        for (const FieldInfo& field : type.fields) {
            if (IsStoredType(*field.type)) held.push_back({&field, part});
        }
    };
    take(TypeOf<Slot>(), SlotParts::none);
    for (const std::size_t part : parts) take(*SlotParts::Kinds()[part].type, part);

    std::map<std::string_view, std::size_t> byKey;
    for (std::size_t i = 0; i < held.size(); ++i) {
        // emplace keeps the first holder of a key, and the record's own fields were taken first,
        // so they win over a part's. The loser is blanked rather than erased because byKey stores
        // positions in `held`: if entries 0 and 3 share a key, entry 3 loses its field and entries
        // 4 onwards stay where byKey expects them.
        if (!byKey.emplace(held[i].field->name, i).second) {
            Log::Error("Two parts of the slot record hold the key {}", held[i].field->name);
            held[i].field = nullptr;
        }
    }
    std::vector<SlotKey> keys;
    for (const std::string_view key : SlotKeyOrder()) {
        // The exchange leaves an entry without a field behind, which is how the loop below knows
        // that this key has been placed already.
        if (const auto found = byKey.find(key); found != byKey.end())
            keys.push_back(std::exchange(held[found->second], {}));
    }
    for (const SlotKey& key : held) {
        if (key.field) keys.push_back(key);
    }
    return keys;
}

}  // namespace

// The address of the key's value. The field must be applied to the object that declares it: this
// record where the part is `none`, otherwise the part of that index, which is created here if the
// record did not hold it yet.
void* Slot::In(const SlotKey& key) {
    return key.field->In(key.part == SlotParts::none ? static_cast<void*>(this) : parts.At(key.part));
}

// Creates nothing: for a part that the record lacks, the address lies in the defaults shared by
// every such record.
const void* Slot::In(const SlotKey& key) const {
    return key.field->In(key.part == SlotParts::none ? static_cast<const void*>(this) : parts.At(key.part));
}

void Slot::MendTakenParts() {
    for (std::size_t part = 0; part < SlotParts::Kinds().size(); ++part) {
        const SlotPartKind& kind = SlotParts::Kinds()[part];
        // At creates a part that the record lacks, so Taken also runs on one that still has its
        // initial values.
        if (kind.type && kind.taken) kind.taken(parts.At(part));
    }
}

void Slot::KeepPartsThatTheTextLacks(std::string_view storedText, const Slot& held) {
    for (std::size_t part = 0; part < SlotParts::Kinds().size(); ++part) {
        const SlotPartKind& kind = SlotParts::Kinds()[part];
        if (!kind.type || !kind.keptWhenLacking) continue;
        // The part is kept or replaced whole. With three fields and one of their names found in
        // the text, it stays as this record has it, and the other two are not fetched from `held`.
        const bool lacksAll = std::ranges::none_of(
            kind.type->fields, [&](const FieldInfo& field) { return storedText.find(field.name) != storedText.npos; });
        // `held` is const, so if it has no such part either, its defaults are assigned.
        if (lacksAll) kind.value->assign(parts.At(part), held.parts.At(part));
    }
}

void Slot::KeepPartsThroughNewGame(const Slot& held) {
    for (std::size_t part = 0; part < SlotParts::Kinds().size(); ++part) {
        const SlotPartKind& kind = SlotParts::Kinds()[part];
        // Overwrites whatever this record has in the part, so values set in it before this call
        // are lost.
        if (kind.type && kind.keptOnNewGame) kind.value->assign(parts.At(part), held.parts.At(part));
    }
}

// The list is rebuilt only when the generation has moved. The count starts at 0 and the remembered
// value at -1, so the first call always builds. The reference is to the one shared list, which a
// later call may refill after a kind is added or removed, so do not hold iterators into it across
// such a change.
const std::vector<SlotKey>& SlotKeys() {
    static std::vector<SlotKey> keys;
    static int generation = -1;
    if (generation != SlotParts::Generation()) {
        keys = OrderedSlotKeys();
        generation = SlotParts::Generation();
    }
    return keys;
}

std::string SlotToJson(const Slot& record) {
    Node map{.kind = Node::Kind::Map};
    // The record is const here, so a part it does not hold is written from the kind's defaults:
    // its keys appear in the text all the same, and saving adds no parts to the record.
    for (const SlotKey& key : SlotKeys()) map.Add(key.field->name, StoredNode(*key.field->type, record.In(key)));
    return WriteJson(map);
}

bool SlotFromJson(std::string_view text, Slot& record) {
    const std::optional<Node> node = ParseJson(text);
    // The value type is put together by hand because the header leaves ValueTraits for this record
    // empty, which keeps it from being stored as a plain field without its parts.
    if (!node || !ReadStoredNode(*node, ValueType{.kind = ValueType::Kind::Record, .record = &TypeOf<Slot>}, &record)) {
        return false;
    }
    for (std::size_t part = 0; part < SlotParts::Kinds().size(); ++part) {
        const SlotPartKind& kind = SlotParts::Kinds()[part];
        // Reads from the same map as the record's own fields, since parts have no nested object of
        // their own in the text. At creates the part first, so missing keys leave its initial
        // values.
        if (kind.type && !ReadStoredNode(*node, *kind.value, record.parts.At(part))) return false;
    }
    return true;
}

// The position of a line here matters just for keys that SlotKeyOrder does not list. Several
// strings differ from their members, and it is the string that has to stay.
void PlayerData_Storage_Per_Slot::Describe(Type<PlayerData_Storage_Per_Slot>& type) {
    using Slot = PlayerData_Storage_Per_Slot;
    type.Field("name", &Slot::playerName);
    type.Field("gender", &Slot::gender);
    type.Field("handTypeIdx", &Slot::handTypeIdx);
    type.Field("skinColorIdx", &Slot::skinColorIdx);
    type.Field("money", &Slot::money);
    type.Field("moneyMp", &Slot::moneyMp);
    type.Field("timePlayed", &Slot::timePlayed);
    type.Field("mainQuestCompleted", &Slot::mainQuestCompleted);
    type.Field("questDataList", &Slot::questDataList);
    type.Field("currTime", &Slot::currTime);
    type.Field("currDay", &Slot::currDay);
    type.Field("timeStamp", &Slot::timeStamp);
    type.Field("redeemedCodesList", &Slot::redeemedCodesList);
    type.Field("randomizedRedeemCodesList", &Slot::randomizedRedeemCodesList);
    type.Field("buyableUnlockedList", &Slot::buyableUnlockedList);
    type.Field("oneTimePopUpShown", &Slot::oneTimePopUpShown);
    type.Field("oneTimePopUpNotRead", &Slot::oneTimePopUpNotRead);
    type.Field("uniqueQuestInteractableList", &Slot::uniqueQuestInteractableList);
    type.Field("dailyStringList", &Slot::dailyStringList);
    type.Field("genericThrowableSystemList", &Slot::genericThrowableSystemList);
    type.Field("unlockedFanArtList", &Slot::unlockedFanArtList);
    type.Field("genericSavedStringList", &Slot::genericSavedStringList);
    type.Field("newUpdatePopupList", &Slot::newUpdatePopupList);
    type.Field("redeemedQuestRewardsList", &Slot::redeemedQuestRewardsList);
    type.Field("playerMarkedQuestID", &Slot::playerMarkedQuestID);
    type.Field("playerMarkedTutorialID", &Slot::playerMarkedTutorialID);
    // Stored under the business name although the member speaks of rank.
    type.Field("playerMarkedBusinessChallenge", &Slot::playerMarkedRankChallenge);
    type.Field("playerMarkedDailyChallenge", &Slot::playerMarkedDailyChallenge);
    type.Field("playerMarkerPos", &Slot::playerMarkerPos);
    type.Field("playerMarkerSceneNameLocation", &Slot::playerMarkerSceneNameLocation);
    type.Field("moneyTicket", &Slot::moneyTicket);
    type.Field("moneyMaterial", &Slot::moneyMaterial);
    type.Field("sideQuestCompleted", &Slot::sideQuestCompleted);
    type.Field("genericFloatWithIdList", &Slot::genericFloatWithIdList);
    type.Field("achievementDataList", &Slot::achievementDataList);
    type.Field("easterEggList", &Slot::easterEggList);
    type.Field("adCounter", &Slot::adCounter);
    type.Field("adTimeStamp", &Slot::adTimeStamp);
    type.Field("adLevel", &Slot::adLevel);
    type.Field("adProgress", &Slot::adProgress);
    type.Field("hasWatchedAdDailyReport", &Slot::hasWatchedAdDailyReport);
    type.Field("totalLevelXP", &Slot::totalLevelXP);
    type.Field("currHealth", &Slot::currHealth);
    type.Field("currMaxHealth", &Slot::currMaxHealth);
    // The stored key has a `curr` that the member lacks.
    type.Field("currBoostCustToken", &Slot::boostCustToken);
    type.Field("floor1RoomGridUnlocked", &Slot::floor1RoomGridUnlocked);
    type.Field("floor2RoomGridUnlocked", &Slot::floor2RoomGridUnlocked);
    type.Field("currentDate", &Slot::currentDate);
    type.Field("currentMonth", &Slot::currentMonth);
    type.Field("businessCurrTierIdx", &Slot::businessCurrTierIdx);
    type.Field("businessCurrXp", &Slot::businessCurrXp);
    type.Field("businessTierCurrXp", &Slot::businessTierCurrXp);
    type.Field("businessStatsDataList", &Slot::businessStatsDataList);
    type.Field("businessUpgradeUnlockedList", &Slot::businessUpgradeUnlockedList);
    type.Field("businessCurrentLoanPaidAmt", &Slot::businessCurrentLoanPaidAmt);
    // The key has a capital B where the member has a small one.
    type.Field("isBusinessOpen", &Slot::isbusinessOpen);
    type.Field("totalRatingXP", &Slot::totalRatingXP);
    type.Field("unlockedSkillList", &Slot::unlockedSkillList);
    type.Field("businessName", &Slot::businessName);
    type.Field("businessNameColor", &Slot::businessNameColor);
    type.Field("equippedSignId", &Slot::equippedSignId);
    type.Field("unlockedSignId", &Slot::unlockedSignId);
    type.Field("unlockedBusinessSkinList", &Slot::unlockedBusinessSkinList);
    type.Field("equippedBusinessSkin", &Slot::equippedBusinessSkin);
    type.Field("unlockedRumahSkinList", &Slot::unlockedRumahSkinList);
    type.Field("equippedRumahSkin", &Slot::equippedRumahSkin);
    type.Field("digitalBankStoredMoney", &Slot::digitalBankStoredMoney);
    type.Field("digitalBankCurrTier", &Slot::digitalBankCurrTier);
    type.Field("digitalBankCurrTimer", &Slot::digitalBankCurrTimer);
    type.Field("minigameMathCoin", &Slot::minigameMathCoin);
    type.Field("paintableSurfaceDataList", &Slot::paintableSurfaceDataList);
    type.Field("itemsInSceneRegisteredList", &Slot::itemsInSceneRegisteredList);
    type.Field("trashBagCurrentThreshold", &Slot::trashBagCurrentThreshold);
    type.Field("maxBagSlot", &Slot::maxBagSlot);
    type.Field("bagUpgradeTier", &Slot::bagUpgradeTier);
    type.Field("activeEventsList", &Slot::activeEventsList);
    type.Field("eventTimerList", &Slot::eventTimerList);
    type.Field("landPlantList", &Slot::landPlantList);
    type.Field("playerUnlockedCosmetics", &Slot::playerUnlockedCosmetics);
    type.Field("playerEquippedCosmetics", &Slot::playerEquippedCosmetics);
    type.Field("npcUnlockedCosmetics", &Slot::npcUnlockedCosmetics);
    type.Field("npcEquippedCosmetics", &Slot::npcEquippedCosmetics);
    type.Field("unlockedGerobakBuildingCosmeticList", &Slot::unlockedGerobakBuildingCosmeticList);
    type.Field("equippedGerobakBuildingCosmetic", &Slot::equippedGerobakBuildingCosmetic);
    type.Field("unlockedAtapBuildingCosmeticList", &Slot::unlockedAtapBuildingCosmeticList);
    type.Field("equippedAtapBuildingCosmetic", &Slot::equippedAtapBuildingCosmetic);
    type.Field("unlockedPlangBuildingCosmeticList", &Slot::unlockedPlangBuildingCosmeticList);
    type.Field("equippedPlangBuildingCosmetic", &Slot::equippedPlangBuildingCosmetic);
    type.Field("isPlayerInJail", &Slot::isPlayerInJail);
    type.Field("casinoCounterPlay", &Slot::casinoCounterPlay);
    type.Field("casinoCounterWin", &Slot::casinoCounterWin);
    type.Field("casinoClosed", &Slot::casinoClosed);
    type.Field("activeBrothID", &Slot::activeBrothID);
    type.Field("brothRemainingDays", &Slot::brothRemainingDays);
    type.Field("cooldownsList", &Slot::cooldownsList);
    type.Field("demolishObjectList", &Slot::demolishObjectList);
    type.Field("isTutorialFinished", &Slot::isTutorialFinished);
}

}  // namespace pundo
