/*
 * Keeps one count per kind of cracker and mirrors changes to the counter canvas and the fill
 * visual. Stock comes in through AddStock, which refuses a second kind while the first is still
 * there, and leaves through TakeCrisp, which draws on the first container that isn't empty. Both
 * finish in ShowContent, so the display follows the count. GetItemProperties and SetItemProperties
 * turn the counts into text and back.
 */
#include "game/kitchen/crackers/CrispCan.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "game/framework/audio/AudioManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/kitchen/PlayerHands.h"
#include "game/kitchen/crackers/CrispCanViews.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/quests/Tutorials.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

namespace {

// By name or by number.
CrispType ParseCrispType(const std::string& text) {
    // The name is tried first, then a number. Text that is neither gives 0, which is Undefined.
    const std::optional<int> named = EnumInfoOf<CrispType>().ValueOf(text);
    return static_cast<CrispType>(named ? *named : ParseInt(text).value_or(0));
}

}  // namespace

void CrispContainer::Describe(Type<CrispContainer>& description) {
    description.Field("icon", &CrispContainer::icon);
    description.Field("type", &CrispContainer::type);
    description.Field("maxCapacity", &CrispContainer::maxCapacity);
    description.Field("buyChances", &CrispContainer::buyChances);
    description.Field("productItem", &CrispContainer::productItem).Required();
    description.Field("visual", &CrispContainer::visual);
}

void CrispCan::Describe(Type<CrispCan>& type) {
    type.Field("crisps", &CrispCan::crisps);
    type.Field("canvas", &CrispCan::canvas).Required();
    // AddStock is overloaded, so a lambda picks the version that takes an object.
    type.Operation("AddStock", [](CrispCan& can, Ref<SceneObject> stock) { can.AddStock(stock); });
    type.Operation("OnCanPlaced", &CrispCan::OnCanPlaced);
}

bool CrispCan::IsContain(CrispType type) {
    const CrispContainer* container = GetContainer(type);
    return container && !container->IsEmpty();
}

CrispContainer* CrispCan::GetContainer(CrispType type) {
    return FindBy(crisps, &CrispContainer::type, type);
}

CrispContainer* CrispCan::GetCurrentCrispContainer() {
    return FindIf(crisps, [](const CrispContainer& container) { return !container.IsEmpty(); });
}

// The held item is destroyed and the deed reported only after the other overload has accepted the
// pieces, so a refused pack is left as it was.
void CrispCan::AddStock(Ref<SceneObject> stock) {
    const Ref<CrispStock> pack = stock->Get<CrispStock>();
    if (!pack || !AddStock(pack->_type, pack->_stockCount)) return;
    PlayerHands().DestroyCurrHeldItem();
    Destroy(stock);
    Tutorials::Report(Deed::CrackerCanRestocked);
}

// Only the count before the refill is held against the limit, so a pack goes in whole: 45 of 50
// plus a pack of 20 gives 65, and the next pack is refused as full.
bool CrispCan::AddStock(CrispType type, int amount) {
    CrispContainer* container = GetContainer(type);
    if (!container) {
        Refuse();
    } else if (!IsEmpty() && !IsContain(type)) {
        Refuse("can-already-contain");
    } else if (container->IsFull()) {
        Refuse("ui-popup-crips-can-full");
    } else {
        PlaySFX("Place");
        container->AddCrisp(amount);
        ShowContent(*container);
        return true;
    }
    return false;
}

// True means that there was something to take, not that the full amount was there: taking 5 from 3
// leaves 0 and still answers true.
bool CrispCan::TakeCrisp(int amount) {
    CrispContainer* container = GetCurrentCrispContainer();
    if (!container) return false;
    container->TakeCrisp(amount);
    ShowContent(*container);
    return true;
}

void CrispCan::OnCanPlaced() {
    Tutorials::Report(Deed::CrackerCanPlaced);
}

void CrispCan::ShowContent(const CrispContainer& container) {
    canvas->SetCounter(container.icon, container.CurrentCapacity(), container.maxCapacity);
    if (!container.visual) return;
    container.visual->SetActive(!container.IsEmpty());
    container.visual->SetVisual(container.CapacityPercetage());
}

std::string CrispCan::GetItemProperties() const {
    std::vector<std::string> entries;
    for (const CrispContainer& container : crisps) {
        entries.push_back(fmt::format("{}#{}", EnumName(container.type), container.CurrentCapacity()));
    }
    return Join(entries, "|");
}

void CrispCan::SetItemProperties(const std::string& properties) {
    for (const std::string& entry : Split(properties, "|")) {
        const std::vector<std::string> fields = Split(entry, "#");
        // An entry without a "#", or of a kind that this can has no container for, is skipped, and
        // the rest are still read.
        CrispContainer* container = fields.size() > 1 ? GetContainer(ParseCrispType(fields[0])) : nullptr;
        if (!container) continue;
        container->SetCrispCapacity(std::max(ParseInt(fields[1]).value_or(0), 0));
        // The containers share one canvas, so showing an empty one listed later would overwrite
        // the count of the filled one.
        if (!container->IsEmpty()) ShowContent(*container);
    }
}

}  // namespace pundo
