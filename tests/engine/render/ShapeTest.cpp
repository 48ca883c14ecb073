/*
 * Turns lines of shape text into meshes and checks their volume, place, error messages, materials,
 * coarser versions, bones and surfaces. Most tests are tables of lines with the result worked out
 * by hand, and name the line when a check fails. Those about materials, bones and surfaces build
 * whole models, since slots, copies and child objects come into play there.
 */
#include "engine/render/Model.h"
#include "engine/render/model/Mesh.h"
#include "support/TestApp.h"

namespace pundo {
namespace {

using Shapes = AppTest;

std::shared_ptr<const Mesh> MeshOf(const std::string& line) {
    return ShapeList::FromLines({line}).mesh;
}

// Right only for a closed surface whose every triangle faces outwards.
float VolumeOf(const Mesh& mesh) {
    const std::vector<Vec3> corners = mesh.SolidTriangles();
    // Each triangle adds the signed volume of the tetrahedron it forms with this point. For a
    // closed surface the point makes no difference, but a missing face would add nothing if its
    // plane held the point, so it lies off the centre and the axes, where many faces and edges
    // are. A triangle that faces inwards takes volume away.
    const Vec3 apex(0.3f, -0.7f, 0.4f);
    float volume = 0;
    for (size_t i = 0; i < corners.size(); i += 3) {
        volume += Dot(corners[i] - apex, Cross(corners[i + 1] - apex, corners[i + 2] - apex)) / 6;
    }
    return volume;
}

TEST_F(Shapes, AreClosedAndFaceOutwards) {
    const std::pair<const char*, float> volumes[] = {
        {"box 1 2 3", 6},
        {"box 2 bevel 0.1", 7.885f},
        {"box 1 3 1 taper 0", 1},
        {"wedge 1 2 3", 3},
        {"roof 1 2 3 turn 10 20 30", 3},
        {"cylinder 2 1 sides 64", kPi},
        {"cone 2 3 sides 64", kPi},
        {"sphere 2 sides 64", 4 * kPi / 3},
        {"dome 2 1 sides 64", 2 * kPi / 3},
        {"capsule 2 3 sides 64", 7 * kPi / 3},
        {"torus 3 1 sides 64", 4.075f},
        {"lathe 0 0, 1 0, 1 1, 0 1 sides 64", kPi},
        {"lathe 0 1, 1 1, 1 0, 0 0 sides 64", kPi},
        {"extrude 2, 0 0, 2 0, 2 1, 1 1, 1 2, 0 2", 6},
        {"slab 2, 0 2, 1 2, 1 1, 2 1, 2 0, 0 0", 6},
        {"tube 2, 0 0 0, 0 1 0, 0 3 0 sides 64", 3 * kPi},
        {"wedge 1 2 3 at 2 0 2 mirror xz", 12},
        {"box 1 repeat 3 2 0 0 repeat 2 0 2 0 ring 2", 12},
    };
    // The tolerance is relative and leaves room for round shapes being polygons: a circle of 64
    // sides has about 0.16% less area than a true one.
    for (const auto& [line, volume] : volumes) EXPECT_NEAR(VolumeOf(*MeshOf(line)), volume, volume * 0.01f) << line;
}

TEST_F(Shapes, StandWhereTheLineSays) {
    Define("Templates/Peg", "Model: box 1 on 0 0 0");
    // With "at" the box is centred on the point, with "on" it stands on it and also turns about
    // it, so the box tipped by 90 reaches from 0 to 4 along z. The scale of a used template leaves
    // the step of its copies alone: pegs 2 wide at x = 0 and 5 end at 6.
    const std::pair<const char*, Bounds> places[] = {
        {"box 2 4 6 at 1 0 0", {{0, -2, -3}, {2, 2, 3}}},
        {"box 2 4 6 on 0 1 0 turn 90", {{-3, 1, -1}, {3, 5, 1}}},
        {"box 2 4 2 on 0 0 0 turn 90 0 0", {{-1, -1, 0}, {1, 1, 4}}},
        {"box 1 at 2 0 1 mirror x", {{-2.5f, -0.5f, 0.5f}, {2.5f, 0.5f, 1.5f}}},
        {"plane 1 at 0 0 2 ring 2 90", {{-0.5f, 0, -0.5f}, {2.5f, 0, 2.5f}}},
        {"slab 1, 0 0, 2 0, 0 3 on 0 0 0", {{0, 0, 0}, {2, 1, 3}}},
        {"use Peg at 0 1 0 scale 2 repeat 2 5 0 0", {{-1, 1, -1}, {6, 3, 1}}},
    };
    for (const auto& [line, expected] : places) {
        // The bounds are copied because nothing here holds on to the mesh after this statement; a
        // reference into it could dangle.
        const Bounds bounds = MeshOf(line)->Geometry().bounds;
        EXPECT_LT(Distance(bounds.min, expected.min) + Distance(bounds.max, expected.max), 1e-4f) << line;
    }
}

TEST_F(Shapes, MistakesAreNamed) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"cube 1", "unknown kind 'cube'"},
        {"torus 1", "'torus' takes diameter thickness"},
        {"lathe 0 0 1 0 1", "'lathe' takes"},
        {"box 0", "above 0"},
        {"box 1 at 1 2", "a number is missing"},
        {"box 1 octarine", "unknown word or colour 'octarine'"},
        {"box 1 at 1 2 3 4", "stray number 4"},
        {"box 1 mirror w", "'mirror' takes"},
        {"box 1 repeat 999 1 0 0 repeat 999 0 1 0", "copies"},
        {"use Nothing", "'use' needs a template"},
    };
    for (const auto& [line, message] : mistakes) {
        EXPECT_THAT([&] { MeshOf(line); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(message)));
    }
    // The faulty shape stands on the third line of the text below, and the error must point there.
    ExpectError(":3");
    Build("name: Bad\nModel:\n  - box 1 octarine");
}

TEST_F(Shapes, CopiesShareTheirMeshButNotTheirMaterials) {
    const auto first = Build<Model>(R"(
name: Thing
Model:
  shapes: [box 1 0xFF0000, [box 1 0x00FF00 slot shirt, box 1 slot 2 nocollide]]
  materials: {shirt: 0x0000FF bricks})");
    const Ref<Model> second = Instantiate(first);
    second->SetColor(0, kBlack);
    second->SetColor(9, kBlack);

    EXPECT_EQ(first->GetMesh(), second->GetMesh());
    // A named slot gets a number past those written as numbers: the highest here is 2, so "shirt"
    // is 3. Slot 9 does not exist, and colouring it above must do no harm.
    EXPECT_EQ(first->FindSlot("shirt"), 3);
    EXPECT_EQ(first->GetColor(0), (Color{1, 0, 0}));
    EXPECT_EQ(second->GetColor(0), kBlack);
    // The material given for the slot wins over the green written on the shape itself.
    EXPECT_EQ(second->GetColor(3), (Color{0, 0, 1}));
    // Two boxes of 12 triangles with 3 corners each; the third is marked nocollide and is left
    // out.
    EXPECT_EQ(first->GetMesh()->SolidTriangles().size(), 2 * 12 * 3);
}

// Drawing keeps which material serves each slot; that must follow new shapes, new materials and copies.
TEST_F(Shapes, EachSlotFindsItsMaterialAfterEveryChange) {
    const auto model = Build<Model>(R"(
name: Thing
Model:
  shapes: [box 1 slot cloth, box 1 slot skin]
  materials: {skin: 0x00FF00})");
    auto colorOf = [](const Model& m, const char* slot) {
        const Material* material = m.FindMaterial(m.FindSlot(slot));
        // No material at all and a material without a colour both come out as nullopt.
        return material && material->color ? std::optional(*material->color) : std::nullopt;
    };
    EXPECT_EQ(colorOf(*model, "skin"), (Color{0, 1, 0}));
    EXPECT_EQ(colorOf(*model, "cloth"), std::nullopt);

    // The same names in the other order, so that a material still looked up by its old slot number
    // would turn up on the wrong box.
    model->SetShapes(ShapeList::FromLines({"box 1 slot skin", "box 1 slot cloth"}));
    EXPECT_EQ(colorOf(*model, "skin"), (Color{0, 1, 0}));
    EXPECT_EQ(colorOf(*model, "cloth"), std::nullopt);

    model->SetColor(model->FindSlot("cloth"), kBlack);
    const Ref<Model> copy = Instantiate(model);
    // Changing the copy must leave the first model's skin green, which is checked below.
    copy->SetColor(copy->FindSlot("skin"), kWhite);
    EXPECT_EQ(colorOf(*model, "cloth"), kBlack);
    EXPECT_EQ(colorOf(*model, "skin"), (Color{0, 1, 0}));
    EXPECT_EQ(colorOf(*copy, "cloth"), kBlack);
    EXPECT_EQ(colorOf(*copy, "skin"), kWhite);
}

size_t TrianglesOf(const MeshGeometry& geometry) {
    size_t indices = 0;
    for (const MeshPart& part : geometry.parts) indices += part.indices.size();
    return indices / 3;
}

// Seen small, a round shape loses sides and a thin one its edges, but no more than keep its outline within the
// tolerance, and it has the same parts.
TEST_F(Shapes, CoarserVersionsLoseSidesButKeepTheirOutlineAndParts) {
    const std::vector<std::string> models[] = {
        {"sphere 0.04 smooth sides 10"},
        {"lathe 0 0, 0.08 0.03, 0.105 0.09, 0.1 0.09, 0 0.02 smooth sides 20 slot 2"},
        {"cylinder 0.2 0.4 bevel 0.01"},
        {"cone 0.3 0.5"},
        {"torus 0.3 0.05"},
        {"capsule 0.1 0.3 turn 90 0 0"},
        {"dome 0.25 0.1 scale 1 1 1.5"},
        {"disc 0.3 glow"},
        {"tube 0.04, 0 0 0, 0 0.3 0, 0.1 0.4 0 sides 8"},
        {"lathe 0 -0.07, 0.18 -0.07, 0.17 0.08, 0.19 0.33, 0 0.42 smooth sides 10 bone Chest"},
        {"box 0.02 0.004 0.03 scatter 9 0.1 0.1"},
        {"extrude 0.002, -0.02 0, 0.02 0, 0 0.03 turn 28 0 0 ring 3"},
        {"sphere 0.3 slot skin", "box 0.1 at 0 0.2 0 slot 3", "cylinder 0.05 0.2 at 0.3 0 0 repeat 3 0.1 0 0"},
    };
    for (const std::vector<std::string>& lines : models) {
        const std::shared_ptr<const Mesh> mesh = ShapeList::FromLines(lines).mesh;
        const std::string& line = lines.front();
        const MeshGeometry& written = mesh->Geometry();
        // Each model must have lost triangles by the coarsest version; the loop below only asks
        // that no step adds any, since neighbouring versions may be the same.
        EXPECT_LT(TrianglesOf(mesh->Geometry(kCoarsenesses - 1)), TrianglesOf(written)) << line;
        for (int coarseness = 1; coarseness < kCoarsenesses; ++coarseness) {
            const MeshGeometry& coarse = mesh->Geometry(coarseness);
            EXPECT_LE(TrianglesOf(coarse), TrianglesOf(mesh->Geometry(coarseness - 1))) << line;
            // The small extra is for rounding, as a shape may use up its whole tolerance.
            const float tolerance = CoarseTolerance(coarseness) * 1.001f;
            for (const Vec3 moved : {coarse.bounds.min - written.bounds.min, coarse.bounds.max - written.bounds.max}) {
                EXPECT_LE(std::max({std::abs(moved.x), std::abs(moved.y), std::abs(moved.z)}), tolerance) << line;
            }
            ASSERT_EQ(coarse.parts.size(), written.parts.size()) << line;
            EXPECT_EQ(coarse.slots.size(), written.slots.size()) << line;
            for (size_t i = 0; i < written.parts.size(); ++i) {
                EXPECT_EQ(coarse.parts[i].slot, written.parts[i].slot) << line;
                EXPECT_EQ(coarse.parts[i].detail, written.parts[i].detail) << line;
            }
        }
    }
    // Large shapes, a long thin box whose edge would show as a line, and the least of what moves with a bone, such as a
    // face on a head, keep their sides and share them.
    for (const char* line :
         {"box 1 2 3", "box 0.3 0.004 0.05", "cylinder 3 1 sides 12", "sphere 0.04 sides 10 bone Head"}) {
        const std::shared_ptr<const Mesh> mesh = MeshOf(line);
        // SameAs gives the coarseness whose geometry is shared, and 0 is the shape as written. The
        // addresses are compared too, so an equal but separate geometry would fail.
        EXPECT_EQ(mesh->SameAs(kCoarsenesses - 1), 0) << line;
        EXPECT_EQ(&mesh->Geometry(kCoarsenesses - 1), &mesh->Geometry()) << line;
    }
    EXPECT_EQ(MeshOf("sphere 0.2 sides 16")->SameAs(kCoarsenesses - 1), kCoarsenesses - 1);
    EXPECT_EQ(MeshOf("sphere 0.04 sides 10")->SameAs(kCoarsenesses - 1), 1) << "no fewer than five sides";
}

TEST_F(Shapes, FollowTheirBonesAndNameTheirSurface) {
    // The bones are known before the mesh is made, as the mesh lists them: a shape that is never placed has none.
    const std::shared_ptr<const Mesh> limbs =
        ShapeList::FromLines({"box 0.1 bone Head", "box 0.1 bone Chest repeat 0 0.1 0 0", "sphere 0.1 bone Arm",
                              "box 0.2", "box 0.1 bone Head"})
            .mesh;
    const std::vector<std::string> named = limbs->BoneNames();
    // Chest is missing because its shape is repeated 0 times, and Head is listed once although two
    // shapes use it.
    EXPECT_THAT(named, testing::ElementsAre("Head", "Arm"));
    EXPECT_EQ(limbs->Geometry().bones, named);

    const auto figure = Build<Model>("{name: Figure, Model: box 1 bone Head, children: [{name: Head, at: [0, 2, 0]}]}");
    Find("Head")->SetPosition({3, 2, 0});
    // The box has no place of its own, so its centre is where the bone is: its coordinates count
    // from the bone, not from the figure.
    EXPECT_EQ(figure->WorldBounds().Center(), Vec3(3, 2, 0));

    const auto ground = Build<Model>("{name: Ground, at: [10, 0, 0], Model: [plane 8 lawn, box 2 0.1 2 tiles]}");
    // The point is on top of the tiles, 0.05 above the lawn that runs beneath them. The tiles
    // reach 1 from the centre at x = 10 and the lawn 4, so 13 is on the lawn and 20 on nothing.
    EXPECT_EQ(ground->SurfaceAt({10.5f, 0.05f, 0}), "tiles");
    EXPECT_EQ(ground->SurfaceAt({13, 0, 0}), "lawn");
    EXPECT_EQ(ground->SurfaceAt({20, 0, 0}), "");
}

}  // namespace
}  // namespace pundo
