/*
 * Looks up a palette colour by name and falls back to white, so callers always get a usable
 * colour.
 */
#include "game/ui/widgets/ThemeColor.h"

#include "engine/core/Log.h"
#include "engine/data/Resources.h"

namespace pundo {

Color ThemeColor(std::string_view name) {
    const std::optional<Color> color = Resources::PaletteColor(name);
    if (!color) Log::Error("The palette has no colour '{}'", name);
    return color.value_or(kWhite);
}

}  // namespace pundo
