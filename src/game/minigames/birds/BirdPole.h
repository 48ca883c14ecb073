#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/minigames/MinigameSaveData.h"

namespace pundo {

class Bird;
class BirdInfoUI;
class BuildItem;

// A pole with a perch for one bird, its nest and the store of the birds that it takes.
class BirdPole : public Component {
public:
    // What a food is worth to the flight it pays for.
    struct BirdFoodType {
        static void Describe(Type<BirdFoodType>& type);

        std::string foodId;    // an item id
        float multiplier = 1;  // times the material a bird brings
    };

    static void Describe(Type<BirdPole>& type);

    void ShowBirdInfo();
    // Feeding. A bird that is away is sent again, and its new roll replaces the old.
    void SetFlying(Ref<BuildItem> item);
    // At each day change: a bird that is away comes home with its material.
    void GenerateMaterial();
    void ClaimedReward();
    void AddBird(Ref<Bird> birdTemplate);
    void SetBirdName(const std::string& name);
    void RemoveBird();
    void TestAddBird();

    BirdPoleSaveData Save() const;
    void Load(const BirdPoleSaveData& saved);

    const std::string& PoleID() const { return poleID; }
    const std::vector<Ref<Bird>>& BirdTemplates() const { return birds; }
    Ref<Bird> CurrentBird() const { return currentBird; }
    const std::string& BirdName() const { return currentBirdName; }
    bool IsBirdFlying() const { return birdFlying; }
    float MaterialAmount() const { return currentMaterialAmount; }

private:
    void OnFirstFrame() override;
    void Initialize();
    void ShowNest() const;

    std::string poleID;
    std::vector<Ref<Bird>> birds;  // the templates that its store sells
    Ref<SceneObject> birdPosition;
    std::vector<BirdFoodType> foodTypes;
    Ref<BirdInfoUI> infoUI;
    std::string currentBirdName;
    Ref<SceneObject> birdNest;
    std::vector<Ref<SceneObject>> flyingPath;
    Ref<Bird> currentBird;
    bool birdFlying = false;
    float currentMaterialAmount = 0;  // in the nest, in Lp
};

}  // namespace pundo
