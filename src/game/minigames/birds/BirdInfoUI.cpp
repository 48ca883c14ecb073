/*
 * Runs the window of a bird pole. ShowUI stores the bird it is given, and that choice decides
 * which panel appears and which one CloseWindow later closes. A purchase in a store entry goes to
 * the pole, then climbs to the window to ask for a name; naming closes the window, while renaming
 * and a declined release return through ShowUI. Initialized must have handed over the pole before
 * that, as the store list and the names come from it.
 */
#include "game/minigames/birds/BirdInfoUI.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/data/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/TextField.h"
#include "game/framework/GameManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/minigames/birds/Bird.h"
#include "game/minigames/birds/BirdPole.h"
#include "game/player/PlayerScript.h"
#include "game/quests/Tutorials.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/hud/GameHud.h"

namespace pundo {

void BirdCatalogue::Describe(Type<BirdCatalogue>& type) {
    using Self = BirdCatalogue;
    type.Field("birdName", &Self::birdName).Required();
    type.Field("birdDescription", &Self::birdDescription).Required();
    type.Field("birdIcon", &Self::birdIcon).Required();
    type.Field("price", &Self::price).Required();
    type.Operation("BuyBird", &Self::BuyBird);
}

// Entries are pooled and filled again, so the bird, the pole and all four widgets are set anew
// here. The template kept in birdType is what BuyBird charges for and hands to the pole.
void BirdCatalogue::InitializeBirdCalaogue(Ref<Bird> bird, Ref<BirdPole> servedPole) {
    birdType = bird;
    pole = servedPole;
    birdIcon->SetSprite(bird->birdSprite);
    birdName->SetStringIDText(bird->birdType);
    birdDescription->SetStringIDText(bird->birdDesc);
    // The pole's own tag: "Lp." and the number as it stands, ungrouped.
    price->SetText("Lp." + FormatNumber(bird->itemPrice.BuyPrice()));
}

void BirdCatalogue::BuyBird() {
    // Payment is the last condition, so an entry without a bird never gets as far as charging; a
    // refused payment ends here with nothing placed.
    if (!birdType || !GameManager::Instance()->ReduceCurrency(birdType->itemPrice)) return;
    if (!pole) {
        Log::Error("BirdPole is not assigned in BirdCatalogue.");
        return;
    }
    // The lesson's step is taken, and the bird that was paid for is placed all the same.
    Tutorials::Report(Deed::BirdBought);
    pole->AddBird(birdType);
    // A name is asked for just while the pole has none. The window is found among the entry's
    // parents.
    if (pole->BirdName().empty()) {
        if (const auto window = Object()->GetInParents<BirdInfoUI>()) window->ShowBerinamaPanel();
    }
}

void BirdInfoUI::Describe(Type<BirdInfoUI>& type) {
    using Self = BirdInfoUI;
    type.Field("storePanel", &Self::storePanel).Required();
    type.Field("birdCatalogueParent", &Self::birdCatalogueParent).Required();
    type.Field("baseBirdCatalogue", &Self::baseBirdCatalogue).Required();
    type.Field("beriNamaBurungPanel", &Self::beriNamaBurungPanel).Required();
    type.Field("birdNameInputField", &Self::birdNameInputField).Required();
    type.Field("infoPanel", &Self::infoPanel).Required();
    type.Field("descriptionText", &Self::descriptionText).Required();
    type.Field("birdType", &Self::birdType).Required();
    type.Field("currentBirdName", &Self::currentBirdName).Required();
    type.Field("gantiNamaBurungPanel", &Self::gantiNamaBurungPanel).Required();
    type.Field("gantiNamaInputField", &Self::gantiNamaInputField).Required();
    type.Field("lepaskanConfirmationPanel", &Self::lepaskanConfirmationPanel).Required();
    type.Field("onWindowOpen", &Self::onWindowOpen);
    type.Field("onWindowClose", &Self::onWindowClose);
    type.Operation("CloseWindow", &Self::CloseWindow);
    type.Operation("CloseBerinamaPanel", &Self::CloseBerinamaPanel);
    type.Operation("ShowGantiNamaBurungPanel", &Self::ShowGantiNamaBurungPanel);
    type.Operation("HideGantiNamaBurungPanel", &Self::HideGantiNamaBurungPanel);
    type.Operation("CloseGantiNamaBurungPanel", &Self::CloseGantiNamaBurungPanel);
    type.Operation("ShowLepaskanConfirmationPanel", &Self::ShowLepaskanConfirmationPanel);
    type.Operation("HideLepaskanConfirmationPanel", &Self::HideLepaskanConfirmationPanel);
    type.Operation("ConfirmedLepaskanBurung", &Self::ConfirmedLepaskanBurung);
}

void BirdInfoUI::ShowUI(Ref<Bird> bird) {
    // The rename and release panels come back through ShowUI with the window still open, so the
    // player is locked on the first opening alone.
    if (!isOpen) LockPlayer(true);
    isOpen = true;
    currentBird = bird;
    if (bird) {
        Close(storePanel);
        infoPanel->ButtonAnimationOpen();
        BirdInfoHandler();
    } else {
        storePanel->ButtonAnimationOpen();
        Close(infoPanel);
        BirdCataloguePopulate();
    }
    // Raised on each call, a return from the rename or release panel included.
    onWindowOpen.Raise();
}

void BirdInfoUI::CloseWindow() {
    // This is the bird that ShowUI was given, not what sits on the pole by now. After a purchase
    // it is still null, so the store branch runs and empties the list, although the pole has its
    // bird.
    if (currentBird) {
        Close(infoPanel);
    } else {
        Close(storePanel);
        BirdCatalogueDepopulate();
    }
    // Reads the flag and clears it in one step, so a second close does not unlock the player
    // again. The pole's RemoveBird calls this whether or not the window is open.
    if (std::exchange(isOpen, false)) LockPlayer(false);
    onWindowClose.Raise();
}

void BirdInfoUI::ShowBerinamaPanel() {
    Close(storePanel);
    birdNameInputField->SetText("");
    beriNamaBurungPanel->ButtonAnimationOpen();
}

void BirdInfoUI::CloseBerinamaPanel() {
    // An empty field leaves the pole's name as it was, and the window closes all the same.
    if (!birdNameInputField->GetText().empty() && currentBirdPole) {
        currentBirdPole->SetBirdName(birdNameInputField->GetText());
    }
    Close(beriNamaBurungPanel);
    CloseWindow();
}

void BirdInfoUI::ShowGantiNamaBurungPanel() {
    Close(infoPanel);
    gantiNamaInputField->SetText(currentBirdPole ? currentBirdPole->BirdName() : "");
    gantiNamaBurungPanel->ButtonAnimationOpen();
}

void BirdInfoUI::HideGantiNamaBurungPanel() {
    Close(gantiNamaBurungPanel);
    // Going through ShowUI rereads the name from the pole, which is how a new one gets onto the
    // info panel.
    ShowUI(currentBird);
}

void BirdInfoUI::CloseGantiNamaBurungPanel() {
    if (!gantiNamaInputField->GetText().empty() && currentBirdPole) {
        currentBirdPole->SetBirdName(gantiNamaInputField->GetText());
    }
    // Has to follow SetBirdName, or the info panel would come back with the old name.
    HideGantiNamaBurungPanel();
}

void BirdInfoUI::ShowLepaskanConfirmationPanel() {
    Close(infoPanel);
    lepaskanConfirmationPanel->ButtonAnimationOpen();
}

void BirdInfoUI::HideLepaskanConfirmationPanel() {
    Close(lepaskanConfirmationPanel);
    ShowUI(currentBird);
}

void BirdInfoUI::ConfirmedLepaskanBurung() {
    // RemoveBird also closes the window and frees the player, so just the confirmation panel is
    // left to close here.
    if (currentBirdPole) currentBirdPole->RemoveBird();
    Close(lepaskanConfirmationPanel);
}

void BirdInfoUI::BirdInfoHandler() {
    if (!currentBird) return;
    descriptionText->SetStringIDText(currentBird->birdDesc);
    birdType->SetStringIDText(currentBird->birdType);
    // A name that the player typed is shown as it stands.
    currentBirdName->SetText(currentBirdPole ? currentBirdPole->BirdName() : "");
}

void BirdInfoUI::BirdCataloguePopulate() {
    const std::vector<Ref<Bird>> birds = currentBirdPole ? currentBirdPole->BirdTemplates() : std::vector<Ref<Bird>>{};
    birdCatalogues.Show(Count(birds), baseBirdCatalogue, birdCatalogueParent,
                        [&](int i, BirdCatalogue& entry) { entry.InitializeBirdCalaogue(birds[i], currentBirdPole); });
}

void BirdInfoUI::BirdCatalogueDepopulate() {
    birdCatalogues.ReturnItemMonoAll();
}

// Closing hides the panel at once, as its closing animation starts.
void BirdInfoUI::Close(const Ref<AnimationOpenClose>& panel) {
    // A hidden panel is left alone, so callers may close one without checking whether it is open.
    if (!panel->Object()->IsActiveSelf()) return;
    panel->AnimationClose();
    panel->Object()->SetActive(false);
}

// Opening and closing run the same calls under the same id with the flag turned round, so what is
// locked here is also released here. The cursor and the dialogue camera take the flag as it is,
// since they are on while the window is open.
void BirdInfoUI::LockPlayer(bool locked) {
    const auto player = PlayerScript::Instance();
    player->SetPlayerCanMove(!locked, BIRD_POLE_UI_ID);
    player->SetLook(!locked, BIRD_POLE_UI_ID);
    player->SetCursor(locked, BIRD_POLE_UI_ID);
    player->SetDialogueCam(locked);
    const auto hud = GameHud::Instance();
    hud->SetHotbar(!locked, BIRD_POLE_UI_ID);
    hud->SetPcHintPanel(!locked, BIRD_POLE_UI_ID);
    hud->SetHUD(!locked, BIRD_POLE_UI_ID);
}

}  // namespace pundo
