/*
 * Hands out numbered loads for pictures and manages two collections of them. A handle stays valid
 * from StartLoad until it is released, and an answer reaches its caller only while the handle is
 * valid; the set of valid handles is shared by single paintings and the collections. GetAllSprite
 * starts a routine that loads both collections, waits for the first basic picture and calls back
 * with what is loaded by then. Separately, a timer raises onCheckForPaintingProperties at a fixed
 * interval, so that listeners can restore pictures whose load is no longer valid.
 */
#include "game/customisation/paintings/PaintingPictureManager.h"

#include <set>

#include "engine/data/Resources.h"
#include "game/framework/GameManager.h"

namespace pundo {
namespace {

// The loads that are under way or done, by handle.
struct PictureLoads {
    // Raised before use, so the first handle is 1 and 0 stays free to mean no load.
    int last = 0;
    std::set<int> valid;
};

PictureLoads& Loads() {
    return World<PictureLoads>();
}

}  // namespace

void AddressedSprite::Describe(Type<AddressedSprite>& type) {
    type.Field("sprite", &AddressedSprite::sprite);
}

void PaintingPictureManager::Describe(Type<PaintingPictureManager>& type) {
    using Self = PaintingPictureManager;
    type.Base<SingletonSceneSpecificBase>();
    type.Field("basicPaintings", &Self::basicPaintings);
    type.Field("legendaryPaintings", &Self::legendaryPaintings);
    type.Field("onCheckForPaintingProperties", &Self::onCheckForPaintingProperties);
}

int PaintingPictureManager::StartLoad(const Sprite& sprite, std::function<void(int, const Sprite&)> done) {
    const int handle = ++Loads().last;
    // The handle has to be valid before the load starts, since the answer is dropped when it is
    // not.
    Loads().valid.insert(handle);
    // A picture of a model is drawn when it is first shown; what is loaded now is the model it is drawn from.
    const std::string model = sprite.name.starts_with("model:") ? sprite.name.substr(6) : std::string();
    Resources::LoadAsync<SceneObject>(model, Unowned([handle, sprite, done](Ref<SceneObject>) {
                                          if (IsValid(handle)) done(handle, sprite);
                                      }));
    return handle;
}

bool PaintingPictureManager::IsValid(int handle) {
    return handle != 0 && Loads().valid.contains(handle);
}

// Sets the caller's own variable to 0 as well, so releasing it a second time does nothing.
void PaintingPictureManager::Release(int& handle) {
    Loads().valid.erase(handle);
    handle = 0;
}

void PaintingPictureManager::InitializeAwake() {
    GameManager::WaitUntilInitialize({this, &PaintingPictureManager::StartTimer});
}

void PaintingPictureManager::OnFrame() {
    // The timer is 0 until the game is initialised, which keeps the check from being raised before
    // then.
    if (_timer <= 0) return;
    _timer -= Time::Delta();
    if (_timer > 0) return;
    // Starts again from the full interval, so one very long frame still raises the event only
    // once.
    _timer = PAINTING_PROPERTIES_CHECK_INTERVAL;
    onCheckForPaintingProperties.Raise();
}

const std::vector<AddressedSprite>* PaintingPictureManager::List(PaintingTypeEnum type) const {
    switch (type) {
        case PaintingTypeEnum::Basic: return &basicPaintings;
        case PaintingTypeEnum::Legendary: return &legendaryPaintings;
    }
    return nullptr;
}

int PaintingPictureManager::Count(PaintingTypeEnum type) const {
    const auto* list = List(type);
    // The namespace is spelled out because the member Count hides the free function of that name
    // here.
    return list ? pundo::Count(*list) : 0;
}

std::optional<Sprite> PaintingPictureManager::GetAssetReference(PaintingTypeEnum type, int index) const {
    const auto* list = List(type);
    if (!list || index < 0 || index >= pundo::Count(*list)) return std::nullopt;
    return (*list)[index].sprite;
}

// Skips entries that are not loaded, so positions can differ from the full list: with entries 0
// and 2 of three loaded, index 1 here is entry 2. GetPaintingSprite and GetNextPaintingIdx count
// in this shorter list, GetAssetReference in the full one.
std::vector<Sprite> PaintingPictureManager::GetListSprite(PaintingTypeEnum type) const {
    std::vector<Sprite> loaded;
    if (const auto* list = List(type)) {
        for (const AddressedSprite& entry : *list) {
            if (entry.cachedSprite) loaded.push_back(*entry.cachedSprite);
        }
    }
    return loaded;
}

std::optional<Sprite> PaintingPictureManager::GetPaintingSprite(PaintingTypeEnum type, int index) const {
    const std::vector<Sprite> loaded = GetListSprite(type);
    if (index < 0 || index >= pundo::Count(loaded)) return std::nullopt;
    return loaded[index];
}

int PaintingPictureManager::GetNextPaintingIdx(PaintingTypeEnum type, int index) const {
    // With 3 pictures loaded, 0 leads to 1, 1 to 2, and 2 back to 0; with none loaded the result
    // is 0.
    return index + 1 < pundo::Count(GetListSprite(type)) ? index + 1 : 0;
}

void PaintingPictureManager::GetAllSprite(std::function<void(const std::vector<Sprite>&)> callback) {
    // Only one request is kept at a time: a newer one ends the wait of the one before.
    _activeCoroutine.Stop();
    _activeCoroutine = StartRoutine(AwaitAll(std::move(callback)));
}

void PaintingPictureManager::LoadAllAddressed() {
    for (std::vector<AddressedSprite>* list : {&basicPaintings, &legendaryPaintings}) {
        for (int i = 0; i < pundo::Count(*list); ++i) {
            AddressedSprite& entry = (*list)[i];
            // Each entry holds one load at most; releasing the old handle silences its late
            // answer.
            if (IsValid(entry.asyncHandler)) Release(entry.asyncHandler);
            entry.asyncHandler = StartLoad(entry.sprite, [this, list, i](int handle, const Sprite& loaded) {
                // A load that ends after the collection was let go is let go at once.
                if (!IsLoadingAll() || (*list)[i].asyncHandler != handle) {
                    Loads().valid.erase(handle);
                    return;
                }
                (*list)[i].cachedSprite = loaded;
            });
        }
    }
}

Routine PaintingPictureManager::AwaitAll(std::function<void(const std::vector<Sprite>&)> callback) {
    LoadAllAddressed();
    // The empty test must come first, since front() on an empty list is undefined; with no basic
    // pictures there is nothing to wait for.
    co_await Until([this] { return basicPaintings.empty() || basicPaintings.front().cachedSprite.has_value(); });
    std::vector<Sprite> all = GetListSprite(PaintingTypeEnum::Basic);
    for (const Sprite& sprite : GetListSprite(PaintingTypeEnum::Legendary)) all.push_back(sprite);
    callback(all);
}

void PaintingPictureManager::ReleaseAllAddressed() {
    for (std::vector<AddressedSprite>* list : {&basicPaintings, &legendaryPaintings}) {
        for (AddressedSprite& entry : *list) {
            if (IsValid(entry.asyncHandler)) Release(entry.asyncHandler);
            entry.asyncHandler = 0;
            entry.cachedSprite.reset();
        }
    }
    // Also ends a wait that is still running, so its callback does not come after the release.
    _activeCoroutine.Stop();
}

}  // namespace pundo
