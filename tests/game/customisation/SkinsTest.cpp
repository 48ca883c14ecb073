/*
 * Dresses the player and the staff and checks what is worn, unlocked, saved and drawn. The
 * managers hold the outfits as lists of item ids and fill them from the save, while the appliers
 * turn such ids into models on a figure, hide the body parts underneath and colour the skin. The
 * tests on outfits work through the managers and have to wait until both are initialised; the
 * tests on models mostly build a figure and call its applier directly. A costume and single pieces
 * exclude each other, and the one put on later wins.
 */
#include "engine/animation/BlendShapes.h"
#include "engine/data/Resources.h"
#include "engine/render/Model.h"
#include "engine/ui/Image.h"
#include "game/customers/presentation/NPCSkinManager.h"
#include "game/customisation/skins/PlayerPortrait.h"
#include "game/customisation/skins/PlayerSkinApplier.h"
#include "game/customisation/skins/PlayerSkinManager.h"
#include "game/items/DataManager.h"
#include "game/quests/dialogue/DialogueSceneInstance.h"
#include "game/quests/story/StoryReferenceManager.h"
#include "game/save/OfflineDataManager.h"
#include "support/game/GameTest.h"

namespace pundo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Kind = SkinModelTypeEnum;
using Slot = PlayerSkinItemType;

class Skins : public GameTest {
protected:
    // Has to be called again after RestartGame, since the members would otherwise still refer to
    // the managers of the earlier run. It returns void because ASSERT_TRUE can only stand in such
    // a function.
    void FindManagers() {
        player = PlayerSkinManager::Instance();
        staff = NPCSkinManager::Instance();
        ASSERT_TRUE(WaitUntil([&] { return player->HasInitialized() && staff->HasInitialized(); }));
    }
    static Ref<PlayerSkinItem> Item(const std::string& id) { return DataManager::Instance()->GetSkinData(id); }

    Ref<PlayerSkinManager> player;
    Ref<NPCSkinManager> staff;
};

TEST_F(Skins, WithoutAGameSceneTheyLoadWithTheSaveAndANewGameWearsTheDefaults) {
    bool called = false;
    // Registered before the managers are waited for, so the callback has to be kept until loading
    // ends. It writes to a local variable and must therefore run before the test returns.
    PlayerSkinManager::WaitUntilInitialize(Unowned([&] { called = true; }));
    FindManagers();
    Step();
    EXPECT_TRUE(called);
    EXPECT_THAT(player->GetEquippedSkinIds(), ElementsAre("hair-short", "tee-teal", "trousers-navy"));
    EXPECT_THAT(staff->GetEquippedSkinIds(Kind::Cook), ElementsAre("cook-head", "cook-top", "cook-legs"));
    // Unlocked does not mean worn: skirt-long is available from the start although the outfit has
    // trousers.
    EXPECT_TRUE(player->IsSkinUnlocked("skirt-long"));
    EXPECT_FALSE(player->IsSkinUnlocked("cap-red"));
    EXPECT_TRUE(DataManager::Instance()->IsWardrobeSkinUnlocked("cook-top"));
    EXPECT_FALSE(DataManager::Instance()->IsWardrobeSkinUnlocked("cook-costume"));
}

TEST_F(Skins, ASavedOutfitIsCompletedWithDefaultsAndUnknownIdsAreDropped) {
    StartGame({.prepare = [](OfflineDataManager& save) {
        // cap-red comes after the costume and takes it off, which leaves torso and legs empty; the
        // defaults tee-teal and trousers-navy fill them, and the unknown id is skipped.
        save.playerEquippedCosmetics = {"costume-rider", "cap-red", "gone"};
        // One list holds the clothes of all staff and is split by the type of each item. The
        // cook's costume replaces the head saved before it, so no defaults are added, while Mivo's
        // single top is completed with a head and legs.
        save.npcEquippedCosmetics = {"gone", "cook-head", "cook-costume", "mivo-top"};
    }});
    FindManagers();
    EXPECT_THAT(player->GetEquippedSkinIds(), ElementsAre("cap-red", "tee-teal", "trousers-navy"));
    EXPECT_THAT(staff->GetEquippedSkinIds(Kind::Cook), ElementsAre("cook-costume"));
    EXPECT_THAT(staff->GetEquippedSkinIds(Kind::Mivo), ElementsAre("mivo-head", "mivo-top", "mivo-legs"));
}

// The talks show the player as the player looks: the head piece or the costume worn, in the skin's colour, with the
// tan of the figure's own model while no colour is chosen; and every such look has its portrait.
TEST_F(Skins, TheTalksShowThePlayerAsThePlayerLooks) {
    StartGame();
    FindManagers();
    // Shows the speaker anew at each call, so the sprite name reflects the outfit and colour of
    // that moment.
    const auto shown = [this] {
        DialogueSceneInstance::Instance()->ShowSpeaker(StoryReferenceManager::Instance()->playerIconData);
        return Find<Image>("Speaker With Portrait/Frame/Portrait")->GetSprite().name;
    };
    EXPECT_EQ(shown(), "model:Skins/Portraits/Player-hair-short-color-tan") << "a new game's look";
    const auto brown = DataManager::Instance()->PlayerGetSkinColorData("color-brown");
    player->WardrobeSkinChanged({brown, Item("headscarf-rose"), Item("tunic-lilac"), Item("skirt-long")}, false);
    EXPECT_EQ(shown(), "model:Skins/Portraits/Player-headscarf-rose-color-brown");
    // Empty entries in the list are passed over, so the costume counts even in the last place.
    player->WardrobeSkinChanged({brown, nullptr, nullptr, nullptr, Item("costume-festive")}, false);
    EXPECT_EQ(shown(), "model:Skins/Portraits/Player-costume-festive-color-brown");

    // Reads the portrait templates as plain data, so a missing one is found by its name without
    // drawing it.
    const Node* portraits = Resources::Read("Templates/Skins/Portraits").Find("templates");
    ASSERT_TRUE(portraits);
    for (const Ref<PlayerSkinItem>& skin : Resources::LoadAll<PlayerSkinItem>("Skins/Player")) {
        // A portrait is named after the head piece or the costume alone, so tops and legs need
        // none of their own.
        if (skin->skinItemType != Slot::Head && skin->skinItemType != Slot::CostumeSet) continue;
        for (const Ref<PlayerSkinColorItem>& color : Resources::LoadAll<PlayerSkinColorItem>("Skins/Colors")) {
            const std::string path = PlayerPortraitPath(skin->itemId, color->itemId);
            // The templates are listed by bare name, the part after the last slash, such as
            // Player-costume-festive-color-brown.
            EXPECT_TRUE(portraits->Find(path.substr(path.rfind('/') + 1))) << path << " is missing";
        }
    }
}

TEST_F(Skins, UnlocksAndOutfitsSurviveARestartButTheColourDoesNot) {
    StartGame();
    FindManagers();
    // costume-rider is unlocked twice on purpose; the count of 1 after the restart shows that the
    // list keeps no doubles.
    for (const char* id : {"costume-rider", "costume-rider", "server-costume"})
        DataManager::Instance()->UnlockWardrobeSkin(id);
    staff->WardrobeSkinChanged(Kind::Server, {Item("server-costume")}, false);
    const auto color = DataManager::Instance()->PlayerGetSkinColorData("color-deep");
    player->WardrobeSkinChanged({color, nullptr, Item("costume-rider")}, true);
    EXPECT_EQ(player->EquippedSkinColorID(), "color-deep");

    RestartGame();
    FindManagers();
    EXPECT_EQ(std::ranges::count(player->GetAllUnlockSkin(), "costume-rider"), 1);
    EXPECT_THAT(player->GetEquippedSkinIds(), ElementsAre("costume-rider"));
    EXPECT_EQ(player->EquippedSkinColorID(), "");
    EXPECT_TRUE(staff->IsSkinUnlocked("server-costume"));
    EXPECT_THAT(staff->GetEquippedSkinIds(Kind::Server), ElementsAre("server-costume"));
}

TEST_F(Skins, StaffWearOnlyTheirOwnClothesAndLoseRemovedOnes) {
    FindManagers();
    // An item for another staff type is logged and ignored, and the cook keeps the outfit worn
    // before.
    staff->WardrobeSkinChanged(Kind::Cook, {Item("cashier-costume")}, false);
    EXPECT_THAT(
        Logged(),
        testing::Contains(HasSubstr("'cashier-costume' with a SkinModelType 'Cashier' while the NPC type is 'Cook'")));
    EXPECT_THAT(staff->GetEquippedSkinIds(Kind::Cook), ElementsAre("cook-head", "cook-top", "cook-legs"));

    staff->UnlockSkin("cook-costume", false);
    // The same list goes to all staff, and each type takes only what is made for it: the cashier
    // and the cook get their costumes, and the player's cap changes neither outfit.
    staff->AllNPCWardrobeSkinChanged({Item("cashier-costume"), Item("cook-costume"), Item("cap-red")}, false);
    // Removing a costume that is being worn must not leave the cook undressed, so the three
    // default pieces come back; the cashier is untouched.
    staff->RemoveSkin("cook-costume", true, false);
    EXPECT_FALSE(staff->IsSkinUnlocked("cook-costume"));
    EXPECT_THAT(staff->GetEquippedSkinIds(Kind::Cook), ElementsAre("cook-head", "cook-top", "cook-legs"));
    EXPECT_THAT(staff->GetEquippedSkinIds(Kind::Cashier), ElementsAre("cashier-costume"));

    // Converting there and back has to return the same type, so no two staff types may share one
    // skin model type.
    for (const StaffTypeEnum type : EnumValues<StaffTypeEnum>()) {
        EXPECT_EQ(staff->GetConvertedStaffType(staff->GetConvertedSkinModelType(type)), type);
    }
}

TEST_F(Skins, AnApplierSwapsCostumesAndPartsAndKeepsItsColour) {
    const auto applier = Build<PlayerSkinApplier>("{template: People/Dressable}");
    // The cap and the tee go on first, the unknown id is skipped, and the costume at the end takes
    // both off again, which leaves a single model under Clothes.
    applier->InstantiateEquippedSkin(Kind::Player, "color-deep", {"cap-red", "tee-teal", "gone", "costume-rider"});
    Step();
    EXPECT_EQ(Find("Clothes")->ChildCount(), 1);
    EXPECT_FALSE(Find("OwnHair")->IsActive());

    // An empty colour id keeps color-deep. The new list replaces the whole outfit, so the costume
    // goes, the hair it hid returns, and only the figure's own bottom is hidden under the shorts.
    applier->InstantiateEquippedSkin(Kind::Player, "", {"shorts-khaki"});
    Step();
    const auto shorts = applier->Holder(Slot::Legs).meshGameobject->Get<Model>();
    EXPECT_EQ(Find("Clothes")->ChildCount(), 1);
    EXPECT_TRUE(Find("OwnHair")->IsActive());
    EXPECT_FALSE(Find("OwnBottom")->IsActive());
    // The garment uses the skeleton of the figure instead of one of its own, so it moves with the
    // body.
    EXPECT_EQ(shorts->Skeleton(), applier->Object()->Parent());
    // Material 1 is the skin on both the garment and the body; both must get the same material, or
    // bare legs would differ in colour from the rest.
    EXPECT_EQ(shorts->GetMaterial(1), applier->EquippedSkinColor()->skinMat);
    EXPECT_EQ(applier->GetInParents<Model>()->GetMaterial(1), applier->EquippedSkinColor()->skinMat);

    applier->SetBlendShape(0, 100);
    EXPECT_EQ(applier->GetInParents<BlendShapes>()->Weight(0), 100);
}

TEST_F(Skins, AnItemWithoutAModelGivesBackWhatItHid) {
    Define("Test/Shaved", "{asset: PlayerSkinItem, skinItemType: Head, meshHide: [Head, Face]}");
    const auto applier = Build<PlayerSkinApplier>("{template: People/Dressable}");
    // Without a model EquipSkin returns nothing, but the parts listed in meshHide are hidden all
    // the same. Giving them back must therefore not depend on there being a model to destroy.
    EXPECT_FALSE(applier->EquipSkin(Resources::Load<PlayerSkinItem>("Test/Shaved")));
    EXPECT_FALSE(Find("OwnHair")->IsActive());
    EXPECT_TRUE(Find("OwnTop")->IsActive());
    applier->DestroyAllSkinModel();
    EXPECT_TRUE(Find("OwnHair")->IsActive());
}

TEST_F(Skins, DoublesDressLikeTheirCharacters) {
    // Both doubles are built before the managers are ready, so they have to wait for them and then
    // dress without a further call.
    const auto teruk = Build<TerukSkinApplier>("{template: People/Doubles/Teruk, layer: NPC}");
    const auto hero = Build<PlayerSkinApplier>("{template: People/Doubles/Player}");
    FindManagers();
    Step(2);
    EXPECT_EQ(hero->Holder(Slot::Torso).skinItemData, Item("tee-teal"));
    // The double is placed on the NPC layer, and the clothes must take it over from the figure.
    EXPECT_EQ(teruk->Holder(Slot::Head).meshGameobject->Object()->Layer(), teruk->Object()->Layer());

    teruk->SetExpression(1);
    EXPECT_TRUE(Find("Nervous")->IsActive());
    // No face belongs to 7, so the one shown before is switched off and none takes its place.
    teruk->SetExpression(7);
    EXPECT_FALSE(Find("Nervous")->IsActive());
}

TEST_F(Skins, EveryItemHasAModelThatFitsTheFigure) {
    const auto applier = Build<PlayerSkinApplier>("{template: People/Dressable}");
    for (const auto& item : Resources::LoadAll<PlayerSkinItem>("Skins")) {
        // One figure tries on each item in turn. The least height catches a model that comes out
        // empty or flat on the skeleton.
        EXPECT_GT(applier->EquipSkin(item)->Get<Model>()->WorldBounds().Size().y, 0.2f) << item->itemId;
        EXPECT_TRUE(DataManager::Instance()->GetSkinModelTypeUIData(item->itemId)) << item->itemId;
    }
}

TEST_F(Skins, AGarmentStopsBindingAtTheFirstBoneThatTheFigureLacks) {
    // Three boxes hang on Head, Tail and Chest, and the figure has no Tail, so the middle binding
    // fails with one bone before it and one after it.
    Define("Test/Odd",
           "{Model: {shapes: [box 0.1 bone Head, box 0.1 bone Tail, box 0.1 bone Chest]}, "
           "PlayerSkinSkinnedMeshFollower: {}, PlayerSkinModelPrefab: {listMesh: .}}");
    Define("Test/OddItem", "{asset: PlayerSkinItem, skinItemType: Head, modelData: {modelPath: Test/Odd}}");
    const auto applier = Build<PlayerSkinApplier>("{template: People/Dressable}");
    const auto garment = applier->EquipSkin(Resources::Load<PlayerSkinItem>("Test/OddItem"))->Get<Model>();
    const std::vector<Ref<SceneObject>> bones = garment->Bones();
    // The list keeps a place for each bone, bound or not, so the positions still match those in
    // the model.
    ASSERT_EQ(bones.size(), 3);
    EXPECT_EQ(bones[0], Find("Head"));
    EXPECT_FALSE(bones[1]);
    EXPECT_FALSE(bones[2]) << "the bones after a missing one stay unbound";
    EXPECT_THAT(Logged(), testing::Contains(testing::HasSubstr("the bone 'Tail' cannot be mapped")));
}

}  // namespace
}  // namespace pundo
