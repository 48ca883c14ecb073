/*
 * Lists the layer mask as a field of the asset.
 */
#include "engine/navigation/NavigationSettings.h"

namespace pundo {

void NavigationSettings::Describe(Type<NavigationSettings>& type) {
    type.Field("layers", &NavigationSettings::layers);
}

}  // namespace pundo
