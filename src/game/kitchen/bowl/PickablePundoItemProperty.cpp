/*
 * Turns what a bowl shows into a text and back. GetItemProperties writes the dish, the customer
 * and an entry for each look in _currentVisual; SetItemProperties reads such a text, and its
 * ShowEntry fetches a look through GetIngredientVisual and puts it in place. Looks come from
 * visualPool first and are otherwise instantiated from visualPrefab, and ReturnVisualToPool takes
 * them back. setVisualByProperty decides between single ingredients and the dish's ready-made
 * look, both in writing and in reading.
 */
#include "game/kitchen/bowl/PickablePundoItemProperty.h"

#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/data/Type.h"
#include "game/items/definitions/BuildItem.h"
#include "game/kitchen/bowl/GenericMangkukVisual.h"
#include "game/kitchen/bowl/PundoIngredientVisual.h"

namespace pundo {

namespace {

// Dish, customer, flag and visual data, in that order.
constexpr int kFieldCount = 4;

std::string EntryOf(const PundoIngredientVisual& visual) {
    const SceneObject& object = *visual.Object();
    // Pose and scale are local, so an entry holds good wherever the bowl itself stands.
    return fmt::format("{};{};{};{};", visual.ingredient->itemID,
                       ItemPropertiesUtility::VectorToString(object.LocalPosition()),
                       ItemPropertiesUtility::VectorToString(object.LocalEuler()),
                       ItemPropertiesUtility::VectorToString(object.LocalScale()));
}

// Zero for a field that is missing, and none for one that is no vector.
std::optional<Vec3> VectorAt(const std::vector<std::string>& fields, int index) {
    if (!HasIndex(fields, index) || fields[index].empty()) return Vec3(0);
    try {
        return ItemPropertiesUtility::ParseVector(fields[index]);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

void PickablePundoItemProperty::Describe(Type<PickablePundoItemProperty>& type) {
    using Self = PickablePundoItemProperty;
    type.Field("visualPrefab", &Self::visualPrefab);
    type.Field("visualRoot", &Self::visualRoot).Required();
    type.Field("poolRoot", &Self::poolRoot).Required();
    type.Field("visualPool", &Self::visualPool);
    type.Field("genericVisual", &Self::genericVisual);
    type.Field("defaultVisual", &Self::defaultVisual);
    type.Field("buildItemID", &Self::_buildItemID).Names("item");
    type.Field("setVisualByProperty", &Self::setVisualByProperty);
}

void PickablePundoItemProperty::InitializePundoVisual() {
    // Looks that start out in the pool have not been through ResetVisual, so their physics is
    // switched off here.
    for (const auto& visual : visualPool) visual->InitializeVisual();
}

std::string PickablePundoItemProperty::GetItemProperties() const {
    // The last field is mere filler: with the flag at False, SetItemProperties reads no entries
    // from it.
    if (!setVisualByProperty) return fmt::format("{}#{}#False#no-visual-data", _buildItemID, _customerNumber);

    std::vector<std::string> entries;
    for (const auto& visual : _currentVisual) entries.push_back(EntryOf(*visual));
    return fmt::format("{}#{}#True#{}", _buildItemID, _customerNumber, Join(entries, "|"));
}

void PickablePundoItemProperty::SetItemProperties(const std::string& properties) {
    if (properties.empty()) return;

    // A single part is the visual data alone. A text that was cut short keeps the fields that it has.
    std::vector<std::string> parts = Split(properties, "#");
    if (parts.size() > 1) {
        // Padded with empty fields or cut to four, so that the indexes below and parts.back()
        // hold. "soto#7" becomes soto, 7 and two empty fields; the flag then reads as false and
        // the dish's look is shown.
        parts.resize(kFieldCount);
        _buildItemID = parts[0];
        _customerNumber = ParseInt(parts[1]).value_or(0);
        setVisualByProperty = ToLower(Trim(parts[2])) == "true";
    }
    // After a single part the flag still has its earlier value, so such a text is read as entries
    // only if the bowl shows single ingredients already.
    if (setVisualByProperty) {
        for (const std::string& entry : Split(parts.back(), "|")) ShowEntry(entry);
    }
    ShowDishLook(!setVisualByProperty);
}

void PickablePundoItemProperty::ShowEntry(std::string_view entry) {
    if (entry.empty()) return;
    const std::vector<std::string> fields = Split(entry, ";");
    // An entry of nothing but an id is shown at the root's origin without rotation, while one with
    // an unreadable vector is skipped whole.
    const std::optional<Vec3> position = VectorAt(fields, 1);
    const std::optional<Vec3> angles = VectorAt(fields, 2);
    const Ref<SceneObject> visual = position && angles ? GetIngredientVisualObject(fields[0], true) : nullptr;
    if (!visual) return Log::Warning("A bowl cannot show \"{}\"", entry);

    visual->SetLocalPose(*position, FromEuler(*angles));
    visual->SetLocalScale(Vec3(1));
}

void PickablePundoItemProperty::ShowDishLook(bool shown) {
    // Neither look is a required field. The generic one takes precedence, and it is emptied by
    // name rather than switched off.
    if (genericVisual) {
        genericVisual->SetVisual(shown ? _buildItemID : "");
    } else if (defaultVisual) {
        defaultVisual->SetActive(shown);
    }
}

Ref<PundoIngredientVisual> PickablePundoItemProperty::GetIngredientVisual(std::string_view itemID, bool isActive) {
    const auto shows = [&](const Ref<PundoIngredientVisual>& visual) { return visual->ingredient->itemID == itemID; };
    Ref<PundoIngredientVisual> visual;
    if (const auto* pooled = FindIf(visualPool, shows)) {
        // The reference is copied before RemoveFirst, because pooled points into the very list
        // that changes there.
        visual = *pooled;
        RemoveFirst(visualPool, visual);
        visual->Object()->SetParent(visualRoot, false);
    } else if (const auto* prefab = FindIf(visualPrefab, shows)) {
        visual = Instantiate(*prefab, visualRoot);
        // Only a new instance needs this; for a pooled one, ResetVisual or InitializePundoVisual
        // has done it.
        visual->InitializeVisual();
    } else {
        return nullptr;
    }
    _currentVisual.push_back(visual);
    visual->SetActive(isActive);
    return visual;
}

Ref<SceneObject> PickablePundoItemProperty::GetIngredientVisualObject(std::string_view itemID, bool isActive) {
    const Ref<PundoIngredientVisual> visual = GetIngredientVisual(itemID, isActive);
    return visual ? visual->Object() : nullptr;
}

void PickablePundoItemProperty::ReturnVisualToPool(Ref<PundoIngredientVisual> visual) {
    visual->ResetVisual();
    visual->SetActive(false);
    // Counts the children of poolRoot, not the entries of visualPool. With 15 there already, the
    // look is destroyed instead of kept.
    if (poolRoot->ChildCount() >= MAX_VISUAL_POOL) return Destroy(visual->Object());

    visual->Object()->SetParent(poolRoot, false);
    visualPool.push_back(visual);
}

}  // namespace pundo
