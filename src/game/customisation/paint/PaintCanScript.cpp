/*
 * Keeps a paint can's state, a paint id and a count of uses, in step with its text form, its model
 * and its counter. Text comes in through SetItemProperties, which colours one material slot by way
 * of PaintColorManager and then reads the count; GetItemProperties writes the same two values
 * back. PaintUsed lowers the count and, once none is left, has the player's hand destroy what it
 * holds.
 */
#include "game/customisation/paint/PaintCanScript.h"

#include <charconv>

#include "engine/core/Format.h"
#include "engine/render/Model.h"
#include "engine/ui/Lettering.h"
#include "game/customisation/paint/PaintColorManager.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"

namespace pundo {

void PaintCanScript::Describe(Type<PaintCanScript>& type) {
    using Self = PaintCanScript;
    type.Field("paintID", &Self::paintID).Names("paint");
    type.Field("mesh", &Self::mesh);
    type.Field("matIdx", &Self::matIdx);
    type.Field("chargeCounterText", &Self::chargeCounterText);
    type.Field("currCharge", &Self::currCharge);
}

std::string PaintCanScript::GetItemProperties() const {
    return paintID + "|" + std::to_string(currCharge);
}

void PaintCanScript::SetItemProperties(const std::string& properties) {
    if (properties.empty()) return;
    const std::vector<std::string> parts = Split(properties, "|");
    if (!mesh) return;
    paintID = parts[0];
    if (!PaintColorManager::PutOn(paintID, mesh.Get(), matIdx)) return;  // an unknown paint, or no such slot
    if (parts.size() < 2) {
        currCharge = DEFAULT_CHARGE;
    } else {
        const std::string& count = parts[1];
        // The whole text must be a number: "7" gives 7 uses, while "7x" stops at the x and counts
        // as broken.
        const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), currCharge);
        if (error != std::errc() || end != count.data() + count.size() || count.empty()) {
            currCharge = 0;  // its next use is its last
            return;
        }
    }
    UpdateText();
}

// A can fresh from the shop has no properties yet: it shows its own paint and full count.
void PaintCanScript::OnFirstFrame() {
    if (mesh) PaintColorManager::PutOn(paintID, mesh.Get(), matIdx);
    UpdateText();
}

void PaintCanScript::UpdateText() {
    if (chargeCounterText) chargeCounterText->SetText(std::to_string(currCharge));
}

void PaintCanScript::PaintUsed() {
    --currCharge;
    UpdateText();
    if (currCharge > 0) return;
    // This destroys the hand's current item, whatever it is, so PaintUsed must run only while this
    // can is the one held.
    if (const auto player = PlayerScript::Existing()) player->pickupScript->DestroyCurrHeldItem(false);
}

}  // namespace pundo
