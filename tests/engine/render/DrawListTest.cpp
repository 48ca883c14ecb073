#include "engine/render/DrawList.h"
#include "support/TestApp.h"

namespace pundo {
namespace {

using DrawLists = AppTest;

// A panel as a canvas paints it: a plain box, with a picture on it, both a unit square at `x`.
DrawList Panel(const std::shared_ptr<Texture>& plain, const std::shared_ptr<Texture>& picture, float x = 0) {
    DrawList list;
    const auto square = [&](const std::shared_ptr<Texture>& texture) {
        const DrawVertex corners[] = {{{x, 0, 0}}, {{x + 1, 0, 0}}, {{x + 1, 1, 0}}, {{x, 1, 0}}};
        list.AddQuad(texture, corners);
    };
    square(plain);
    square(picture);
    return list;
}

// Which panel each batch's triangles come from, by the x of their first corner, and what they show.
std::vector<std::string> Order(const DrawList& list, const std::shared_ptr<Texture>& plain) {
    std::vector<std::string> order;
    for (const DrawList::Batch& batch : list.Batches()) {
        std::string line = batch.texture == plain ? "plain" : "picture";
        for (uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 6) {
            line += fmt::format(" {}", list.Vertices()[list.Indices()[i]].position.x);
        }
        order.push_back(line);
    }
    return order;
}

// A batch moves back beside the last of its kind only past what lies elsewhere on the screen, so that the picture
// stays as it was: what overlaps keeps its order, as does what reaches behind the eye, or is drawn another way.
TEST_F(DrawLists, ShareBatchesOnlyWhereNothingBetweenCoversTheSamePixels) {
    const auto plain = Texture::FromPixels(Bitmap({1, 1}, Rgba8(255)));
    const auto picture = Texture::FromPixels(Bitmap({1, 1}, Rgba8(255)));
    const Mat4 behindTheEye(Vec4(1, 0, 0, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 1, 0), Vec4(0, 0, 0, -1));
    struct Case {
        const char* what;
        std::vector<std::pair<float, DrawStyle>> panels;
        Mat4 toClip;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {"apart", {{0, {}}, {3, {}}, {-3, {}}}, Mat4(1), {"plain 0 3 -3", "picture 0 3 -3"}},
        {"the second over the first's picture",
         {{0, {}}, {0.5f, {}}},
         Mat4(1),
         {"plain 0", "picture 0", "plain 0.5", "picture 0.5"}},
        {"the third over the first, past the second",
         {{0, {}}, {3, {}}, {0.5f, {}}},
         Mat4(1),
         {"plain 0 3", "picture 0 3", "plain 0.5", "picture 0.5"}},
        {"behind the eye", {{0, {}}, {3, {}}}, behindTheEye, {"plain 0", "picture 0", "plain 3", "picture 3"}},
        {"lit apart from plain",
         {{0, {}}, {3, {.lit = true}}},
         Mat4(1),
         {"plain 0", "picture 0", "plain 3", "picture 3"}},
    };
    for (const Case& test : cases) {
        std::vector<DrawList> panels;
        for (const auto& [x, style] : test.panels) panels.push_back(Panel(plain, picture, x));
        DrawList list;
        {
            SharedBatches batches(list, test.toClip);
            for (size_t i = 0; i < panels.size(); ++i) batches.Append(panels[i], Mat4(1), test.panels[i].second);
        }
        EXPECT_EQ(Order(list, plain), test.order) << test.what;
        EXPECT_EQ(list.Indices().size(), 12 * panels.size()) << test.what;
    }
}

}  // namespace
}  // namespace pundo
