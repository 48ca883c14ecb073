#include "content/ContentTest.h"
#include "engine/data/Resources.h"
#include "engine/render/Model.h"
#include "engine/render/model/Mesh.h"

namespace pundo {
namespace {

using Garments = ContentTest;

// A garment binds its bones by name long before it is first drawn; the names known without making its mesh are the
// mesh's own, in its order, or it would follow the wrong bones once shown.
TEST_F(Garments, KnowTheirMeshsBonesWithoutMakingIt) {
    int garments = 0;
    for (const Ref<SceneObject>& garment : Resources::LoadAll<SceneObject>("Templates/Skins/Models")) {
        for (const Ref<Model>& model : garment->GetAllInChildren<Model>(Search::WithInactive)) {
            if (!model->GetMesh()) continue;
            const Mesh unmade(model->GetMesh()->Shapes());
            const std::vector<std::string> named = unmade.BoneNames();
            EXPECT_EQ(named, unmade.Geometry().bones) << model->Path();
            garments += !named.empty();
        }
    }
    EXPECT_GE(garments, 20);
}

}  // namespace
}  // namespace pundo
