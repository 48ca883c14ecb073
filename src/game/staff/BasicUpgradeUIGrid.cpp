/*
 * Fills one upgrade panel: SetUI writes the level number and a localised description into the text
 * fields that Describe binds as required.
 */
#include "game/staff/BasicUpgradeUIGrid.h"

#include "engine/core/Format.h"
#include "engine/data/Type.h"
#include "game/framework/localisation/LanguageText.h"

namespace pundo {

void BasicUpgradeUIGrid::Describe(Type<BasicUpgradeUIGrid>& type) {
    type.Field("gridPanel", &BasicUpgradeUIGrid::gridPanel).Required();
    type.Field("lvlText", &BasicUpgradeUIGrid::lvlText).Required();
    type.Field("descText", &BasicUpgradeUIGrid::descText).Required();
}

void BasicUpgradeUIGrid::SetUI(int lvl, const std::string& descStringId, float value, bool usePercentSymbol) const {
    lvlText->SetText(std::to_string(lvl + 1));
    // The percent sign joins the value itself, so the localised text need not hold it.
    descText->SetStringIDText(descStringId, {{"{value}", FormatNumber(value) + (usePercentSymbol ? "%" : "")}});
}

}  // namespace pundo
