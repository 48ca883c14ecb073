#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/framework/pools/PooledComponent.h"

namespace pundo {

class AnimationOpenClose;
class Bird;
class BirdPole;
class Image;
class LanguageText;
class Text;
class TextField;

// One bird of a pole's store.
class BirdCatalogue : public Component {
public:
    static void Describe(Type<BirdCatalogue>& type);

    void InitializeBirdCalaogue(Ref<Bird> bird, Ref<BirdPole> servedPole);
    void BuyBird();

private:
    Ref<LanguageText> birdName;
    Ref<LanguageText> birdDescription;
    Ref<Image> birdIcon;
    Ref<Text> price;
    Ref<BirdPole> pole;
    Ref<Bird> birdType;
};

// The window of a bird pole: its store while it has no bird, else the bird with its name, to rename or let go. While
// it is open the player stands still with a free cursor.
class BirdInfoUI : public Component {
public:
    static constexpr const char* BIRD_POLE_UI_ID = "bird-pole-UI";

    static void Describe(Type<BirdInfoUI>& type);

    // None for the store.
    void ShowUI(Ref<Bird> bird);
    void CloseWindow();
    void ShowBerinamaPanel();
    void CloseBerinamaPanel();
    void ShowGantiNamaBurungPanel();
    void HideGantiNamaBurungPanel();
    void CloseGantiNamaBurungPanel();
    void ShowLepaskanConfirmationPanel();
    void HideLepaskanConfirmationPanel();
    void ConfirmedLepaskanBurung();
    void BirdInfoHandler();
    void BirdCataloguePopulate();
    void BirdCatalogueDepopulate();
    void Initialized(Ref<BirdPole> pole) { currentBirdPole = pole; }

    bool IsOpen() const { return isOpen; }
    const std::vector<Ref<BirdCatalogue>>& Catalogue() const { return birdCatalogues.ListUsedMono(); }

    Event<> onWindowOpen;
    Event<> onWindowClose;

private:
    static void Close(const Ref<AnimationOpenClose>& panel);
    void LockPlayer(bool locked);

    Ref<AnimationOpenClose> storePanel;
    Ref<SceneObject> birdCatalogueParent;
    Ref<BirdCatalogue> baseBirdCatalogue;
    Ref<AnimationOpenClose> beriNamaBurungPanel;
    Ref<TextField> birdNameInputField;
    Ref<AnimationOpenClose> infoPanel;
    Ref<LanguageText> descriptionText;
    Ref<LanguageText> birdType;
    Ref<Text> currentBirdName;
    Ref<AnimationOpenClose> gantiNamaBurungPanel;
    Ref<TextField> gantiNamaInputField;
    Ref<AnimationOpenClose> lepaskanConfirmationPanel;

    Ref<Bird> currentBird;
    Ref<BirdPole> currentBirdPole;
    PooledComponent<BirdCatalogue> birdCatalogues;
    bool isOpen = false;
};

}  // namespace pundo
