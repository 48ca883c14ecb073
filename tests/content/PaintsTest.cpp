#include <map>

#include "content/ContentTest.h"
#include "game/customisation/paint/PaintColorManager.h"

namespace pundo {
namespace {

using Paints = ContentTest;

// Every paint that a can, a surface or a model names is in the table, and no two surfaces share an id, since one
// saved list serves every scene.
TEST_F(Paints, EveryPaintNamedExistsAndEverySurfaceIdIsUnique) {
    const auto table = Build<PaintColorManager>("{template: Managers/PaintColorManager}");
    ExpectNamesExist("paint", [&](const std::string& id) { return table->GetPaint(id) != nullptr; });
    std::map<std::string, int> surfaces;
    for (const DataSurvey::Name& name : survey.names) {
        if (name.meaning == "surface") ++surfaces[name.text];
    }
    EXPECT_GE(surfaces.size(), 2);
    for (const auto& [id, count] : surfaces) EXPECT_EQ(count, 1) << id;
}

}  // namespace
}  // namespace pundo
