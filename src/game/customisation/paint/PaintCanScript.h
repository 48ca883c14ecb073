#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/items/inventory/IItemProperties.h"

namespace pundo {

class Lettering;
class Model;

// A can of paint in the hand: its paint and the uses left, kept as "paint|uses" with the item wherever it goes.
class PaintCanScript : public Component, public IItemProperties {
public:
    static constexpr int DEFAULT_CHARGE = 20;  // coats of paint

    static void Describe(Type<PaintCanScript>& type);

    std::string GetItemProperties() const override;
    void SetItemProperties(const std::string& properties) override;
    void UpdateText();
    // One use; the last one takes the empty can out of the hand.
    void PaintUsed();

    const std::string& PaintID() const { return paintID; }
    int CurrCharge() const { return currCharge; }

private:
    void OnFirstFrame() override;

    std::string paintID;
    Ref<Model> mesh;
    int matIdx = 0;  // index of the material slot
    Ref<Lettering> chargeCounterText;
    int currCharge = DEFAULT_CHARGE;  // coats of paint left
};

}  // namespace pundo
