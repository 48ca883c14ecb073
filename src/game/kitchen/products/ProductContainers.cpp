/*
 * Describes three kinds of product on top of their shared base, and makes pricing a soup dish also
 * mark it as displayed.
 */
#include "game/kitchen/products/ProductContainers.h"

namespace pundo {

void PundoProductContainer::Describe(Type<PundoProductContainer>& type) {
    type.Base<BaseProductContainer>();
}

void PundoProductContainer::SetPrice(float price) {
    BaseProductContainer::SetPrice(price);
    // Set on each call, whatever the price.
    hasDisplayOnStore = true;
}

void DrinkProductContainer::Describe(Type<DrinkProductContainer>& type) {
    type.Base<BaseProductContainer>();
}

void KerupukProductContainer::Describe(Type<KerupukProductContainer>& type) {
    type.Base<BaseProductContainer>();
}

}  // namespace pundo
