#pragma once

#include "engine/core/Ref.h"

namespace pundo {

class LanguageText;
class SceneObject;
class Text;
template <class T>
class Type;

// The panel that shows one level of an upgrade, of a staff member or of a feature.
struct BasicUpgradeUIGrid {
    static void Describe(Type<BasicUpgradeUIGrid>& type);

    // The level counts from 0 and is shown from 1. The value stands for the description's {value}.
    void SetUI(int lvl, const std::string& descStringId, float value, bool usePercentSymbol = false) const;

    Ref<SceneObject> gridPanel;
    Ref<Text> lvlText;
    Ref<LanguageText> descText;
};

}  // namespace pundo
