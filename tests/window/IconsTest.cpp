#include <regex>

#include "engine/data/ProjectFolder.h"
#include "engine/data/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/services/storage/DurableFile.h"
#include "game/customisation/skins/PlayerSkinItem.h"
#include "game/items/definitions/ItemData.h"
#include "support/TestApp.h"

namespace pundo {
namespace {

using Icons = AppTest;

// The share of a picture that is not transparent.
float CoveredShare(const Bitmap& picture) {
    const auto covered = std::ranges::count_if(picture.pixels, [](Rgba8 pixel) { return pixel.a > 128; });
    return static_cast<float>(covered) / static_cast<float>(picture.pixels.size());
}

// A picture of a template shows only the models written in it, so a template that chooses its looks when it wakes
// would give an empty icon.
TEST_F(Icons, EveryPictureOfAModelShowsSomething) {
    std::vector<std::string> templates;
    const auto note = [&](const Sprite& sprite) {
        if (sprite.name.starts_with("model:")) templates.push_back(sprite.name.substr(6));
    };
    for (const Ref<ItemData>& item : Resources::LoadAll<ItemData>("Items")) note(item->ItemSprite());
    for (const Ref<PlayerSkinItem>& skin : Resources::LoadAll<PlayerSkinItem>("Skins")) note(skin->iconSprite);
    // And every picture that the data names outright, such as the portraits of those who speak.
    const std::regex named(R"(model:([A-Za-z0-9/_-]+)(\$?))");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ProjectFolder() / "Resources")) {
        const std::string text = ReadWholeFile(entry.path()).value_or("");
        for (auto match = std::sregex_iterator(text.begin(), text.end(), named); match != std::sregex_iterator();
             ++match) {
            const std::string path = (*match)[1];
            if ((*match)[2].length() == 0 && !path.ends_with('/')) templates.push_back(path);
        }
    }
    ASSERT_GT(templates.size(), 50);
    std::ranges::sort(templates);
    const auto [repeats, end] = std::ranges::unique(templates);
    templates.erase(repeats, end);
    for (const std::string& path : templates) {
        EXPECT_GT(CoveredShare(World<Graphics>().ReadBack(*World<Graphics>().Picture(path, {48, 48}))), 0.05f) << path;
    }
}

}  // namespace
}  // namespace pundo
