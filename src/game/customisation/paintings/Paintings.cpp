/*
 * Gives paintings their pictures, sells new ones, shows the collection and swaps a surface's
 * picture between day and night. A painting's index arrives as text in SetItemProperties, which
 * looks up the picture and starts its load; the manager's regular check sends the same index
 * through again when the load is no longer valid. NPCFanArt takes the payment, waits in a routine,
 * then spawns a painting and gives it a random index by that same path. OnTriggerFanArtItemList
 * opens the carousel when the collection answers, and PaintingDayNightScript follows the clock's
 * events.
 */
#include "game/customisation/paintings/Paintings.h"

#include <charconv>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/Model.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/ui/Image.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/interaction/TriggerEventBaseClass.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "game/progression/Ledger.h"
#include "game/progression/level/LevelXPManager.h"
#include "game/rewards/carousel/UIMinigameRewardCanvas.h"

namespace pundo {

void PaintingScript::Describe(Type<PaintingScript>& type) {
    using Self = PaintingScript;
    type.Field("paintingType", &Self::paintingType);
    type.Field("paintingIdx", &Self::paintingIdx);
    type.Field("imageSprite", &Self::imageSprite);
    type.Field("matIdx", &Self::matIdx);
}

void PaintingScript::SetItemProperties(const std::string& properties) {
    int index = 0;
    const auto [end, error] = std::from_chars(properties.data(), properties.data() + properties.size(), index);
    // The whole text must be a number that fits an int: "12" gives 12, while "12a", an empty text
    // or one too large gives 0. "-1" does parse, and then finds no picture below.
    paintingIdx = error == std::errc() && end == properties.data() + properties.size() ? index : 0;
    const auto manager = PaintingPictureManager::Instance();
    sprite = manager->GetAssetReference(paintingType, paintingIdx);
    if (sprite) {
        // The picture shown before stays until the new one is in.
        SetPaintingSprite();
    } else if (imageSprite) {
        // An index from an edited or older save that names no picture: the frame stays empty rather than wrong.
        PaintingPictureManager::Release(asyncHandler);
        cachedSprite.reset();
        imageSprite->SetSprite({});
    }
    // CheckForPaintingProperties comes back through this method, so without the flag the same
    // listener would be added again and again.
    if (!_isListenerSubscribed) {
        manager->onCheckForPaintingProperties.Add(this, &PaintingScript::CheckForPaintingProperties);
        _isListenerSubscribed = true;
    }
}

void PaintingScript::SetPaintingSprite() {
    if (!imageSprite || !sprite) return;
    if (PaintingPictureManager::IsValid(asyncHandler)) PaintingPictureManager::Release(asyncHandler);
    const Ref<PaintingScript> self = this;
    // The handle is stored only after StartLoad returns, so this relies on the answer coming on a
    // later frame; an immediate one would fail the comparison below.
    asyncHandler = PaintingPictureManager::StartLoad(*sprite, [self](int handle, const Sprite& loaded) {
        if (!self) return;  // the painting went while its picture loaded
        // Another load has been started since, and only the newest may set the picture.
        if (self->asyncHandler != handle) return;
        self->cachedSprite = loaded;
        self->imageSprite->SetSprite(loaded);
    });
}

void PaintingScript::CheckForPaintingProperties() {
    // A valid handle means the picture is loading or loaded, so there is nothing to do. Otherwise
    // the index makes the round trip through text and the load starts afresh.
    if (!PaintingPictureManager::IsValid(asyncHandler)) SetItemProperties(std::to_string(paintingIdx));
}

void PaintingScript::ReleaseAddressed() {
    PaintingPictureManager::Release(asyncHandler);
    cachedSprite.reset();
    // Lets a later SetItemProperties subscribe again after the listener is removed below.
    _isListenerSubscribed = false;
    // The manager may already be gone when the painting is destroyed, so it is only looked up, and
    // its absence is accepted.
    if (const auto manager = PaintingPictureManager::Existing())
        manager->onCheckForPaintingProperties.RemoveOwner(this);
}

void NPCFanArt::Describe(Type<NPCFanArt>& type) {
    using Self = NPCFanArt;
    type.Field("interactTrigger", &Self::interactTrigger).Required();
    type.Field("anim", &Self::anim);
    type.Field("paintingParticle", &Self::paintingParticle);
    type.Field("audioSource", &Self::audioSource);
    type.Field("paintingSpawnPos", &Self::paintingSpawnPos);
    type.Field("paintingPrice", &Self::paintingPrice);
    type.Field("dropChances", &Self::dropChances);
    type.Operation("Interact", &Self::Interact);
    type.Operation("PlayBuySFX", &Self::PlayBuySFX);
}

void NPCFanArt::Interact() {
    const auto game = GameManager::Instance();
    const auto levels = LevelXPManager::Existing();
    // Without a level manager the purchase is checked as for level 0.
    const int level = levels ? levels->currPlayerLevel() : 0;
    const float balance = game->GetCurrency(paintingPrice.moneyType);
    if (paintingPrice.CheckPurchase(balance, level, Ledger::Rank()) != PurchaseCheck::Allowed) return;
    game->ReduceCurrency(paintingPrice.moneyType, paintingPrice.BuyPrice(), false, false);
    if (anim) anim->SetInteracting(true, false, 2);
    // Stays off until Paint turns it on again, so the player cannot pay a second time while a
    // painting is in progress.
    interactTrigger->SetEnabled(false);
    if (paintingParticle) paintingParticle->Play();
    if (audioSource) audioSource->Play();
    Log::Info("Animation started");
    StartRoutine(Paint());
}

Routine NPCFanArt::Paint() {
    co_await Seconds(1);
    // The painting appears before the trigger comes back, so one order is finished before the next
    // can begin.
    SpawnPainting();
    interactTrigger->SetEnabled(true);
    if (paintingParticle) paintingParticle->Stop();
    if (audioSource) audioSource->Stop();
    if (anim) anim->SetInteracting(false);
}

void NPCFanArt::SpawnPainting() {
    const Ref<BuildItem> item = GetCanvas();
    if (!item || paintingSpawnPos.empty()) return;
    const Vec3 from = paintingSpawnPos.front()->Position();
    const Vec3 to = paintingSpawnPos.back()->Position();
    // Only the first and last positions count, and the painting lands at a random point between
    // them: from x = 2 to x = 4, a random value of 0.25 gives x = 2.5. With a single position both
    // ends are the same.
    const Ref<SceneObject> painting = PlacedObjectStorage::Spawn(*item, Lerp(from, to, Random::Value()));
    const Ref<PaintingScript> script = painting ? painting->Get<PaintingScript>() : nullptr;
    if (!script) return;
    // The collection is decided by the item drawn, since each painting carries its own type; the
    // sound and the range of pictures follow from it.
    const bool legendary = script->PaintingType() == PaintingTypeEnum::Legendary;
    PlaySFX(legendary ? "Lootbox Rare" : "Lootbox Common");
    const int count = PaintingPictureManager::Instance()->Count(script->PaintingType());
    // Goes in as text, as a kept item's properties do, so that it also starts the load and
    // subscribes the painting to the regular check.
    script->SetItemProperties(std::to_string(Random::Int(0, count)));
}

// Interact does not play this itself; it is an operation of its own.
void NPCFanArt::PlayBuySFX() {
    PlaySFX("Buy");
}

void OnTriggerFanArtItemList::Describe(Type<OnTriggerFanArtItemList>& type) {
    type.Field("rewardDisplay", &OnTriggerFanArtItemList::rewardDisplay).Required();
    type.Operation("DisplayUI", &OnTriggerFanArtItemList::DisplayUI);
    type.Operation("HideUI", &OnTriggerFanArtItemList::HideUI);
}

void OnTriggerFanArtItemList::DisplayUI() {
    // The callback can run some frames later, so it holds its own reference to the canvas and
    // tests it, and does not need this component.
    const Ref<UIMinigameRewardCanvas> display = rewardDisplay;
    PaintingPictureManager::Instance()->GetAllSprite([display](const std::vector<Sprite>& pictures) {
        if (display) display->AnimOpen(pictures, true);
    });
}

void OnTriggerFanArtItemList::HideUI() {
    rewardDisplay->AnimClose();
    // Also stops a request that has not answered yet, so the carousel does not open after it was
    // closed. Paintings in the scene keep their pictures, as their loads have handles of their
    // own.
    PaintingPictureManager::Instance()->ReleaseAllAddressed();
}

void PaintingDayNightScript::Describe(Type<PaintingDayNightScript>& type) {
    using Self = PaintingDayNightScript;
    type.Field("dayTexture", &Self::dayTexture);
    type.Field("nightTexture", &Self::nightTexture);
    type.Field("mesh", &Self::mesh);
    type.Field("matIdx", &Self::matIdx);
}

void PaintingDayNightScript::OnFirstFrame() {
    GameManager::WaitUntilInitialize({this, &PaintingDayNightScript::Subscribe});
}

void PaintingDayNightScript::Subscribe() {
    const auto clock = DayNightManager::Existing();
    if (!clock) return;
    // The events only tell of the next change, so the present time of day is applied at once.
    Apply();
    if (subscribed) return;
    clock->OnDayStartEvent.Add(this, &PaintingDayNightScript::Apply);
    clock->OnNightStartEvent.Add(this, &PaintingDayNightScript::Apply);
    subscribed = true;
}

void PaintingDayNightScript::OnDestroy() {
    // The clock can be gone before this component, and then there is nothing to unsubscribe from.
    if (const auto clock = DayNightManager::Existing(); clock && subscribed) {
        clock->OnDayStartEvent.RemoveOwner(this);
        clock->OnNightStartEvent.RemoveOwner(this);
    }
}

// Serves both events by asking the clock which half of the day it is, so the clock must have
// switched before it raises them.
void PaintingDayNightScript::Apply() {
    const auto clock = DayNightManager::Existing();
    // Both pictures must be set: with only one, the model keeps the texture it has.
    if (!clock || !mesh || !dayTexture || !nightTexture) return;
    mesh->SetTexture(matIdx, (clock->IsNight() ? nightTexture : dayTexture).texture);
}

}  // namespace pundo
