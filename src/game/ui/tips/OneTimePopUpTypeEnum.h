#pragma once

namespace pundo {

// The things that the game explains once. Saved games hold these by number, so the order must stay.
enum class OneTimePopUpTypeEnum {
    MailboxTutorial, TutorialTools, TutorialBlueprint, TutorialMarkSideQuest, TutorialThieves, TempatSampah, TokoBekas,
    TutorialBombi, TutorialSkill, TutorialAchievement, TutorialStaff, TutorialDailyTask, TutorialPricePal, ch0RefillGas,
    ch0StockBahan, ch0PundoMenu, ch0BikinPundo, ch0KasiPundo, ch0Payment, ToolTrashBag, ToolPentungan, ToolKipas,
    RuangGanti, ArsonistKid, PyroLady, CustKabur, Lalat, ThiefItem, ThiefBowl, ThiefStock, Tuyul, Kunti, TokoPakaian,
    TokoBuku, AppMarketing, AppRating, TokoEksklusif, Atm, TutorialBeliKursi, TutorialUpgradeResto, TutorialMeja,
    TutorialBills, TutorKalduCaraBikin, TutorKalduCaraPakai, TutorKalduAmbil, TutorMinuman, TutorUnlockRecipeSlot,
    FishingMinigame, BasketMinigame, TutorialKerupuk, TutorialTaruhKerupuk, TutorialCustomerKerupuk,
    TutorialBirdFeedingBurung, TutorialBirdFeedingMakananBurung, TutorialBirdFeedingBurungTerbang,
};

}  // namespace pundo
