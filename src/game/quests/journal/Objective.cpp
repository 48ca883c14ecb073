/*
 * Puts a step's objective into a label and its icons into a row of images, for both the HUD and
 * the log. The text comes from a localised string whose colour and item keys are filled in here.
 */
#include "game/quests/journal/Objective.h"

#include "engine/ui/Image.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/quests/core/QuestManager.h"

namespace pundo {
namespace {

// The table holds pointers to members, not colours, so each call reads the colours QuestManager
// has at that moment. A new colour key needs only a new row.
struct ColorKey {
    const char* key;
    Color QuestManager::*onHud;
    Color QuestManager::*inLog;
};

constexpr ColorKey kColorKeys[] = {
    {"{WARNA_ITEM}", &QuestManager::questHUDItemColor, &QuestManager::questLogItemColor},
    {"{WARNA_NPC}", &QuestManager::questHUDNPCColor, &QuestManager::questLogNPCColor},
    {"{WARNA_ORIGINAL}", &QuestManager::questHUDNormalColor, &QuestManager::questLogNormalColor},
    {"{WARNA_IMPORTANT}", &QuestManager::questHUDImportantColor, &QuestManager::questLogImportantColor},
    {"{WARNA_PLACE}", &QuestManager::questHUDPlaceColor, &QuestManager::questLogPlaceColor},
    {"{WARNA_LP}", &QuestManager::questHUDLpColor, &QuestManager::questLogLpColor},
    {"{WARNA_CRYSTAL}", &QuestManager::questHUDCrystalColor, &QuestManager::questLogCrystalColor},
};

// Opens a colour without closing it, so a description returns to normal through {WARNA_ORIGINAL}.
std::string Tag(Color color) {
    return fmt::format("<#{}>", color.ToHex());
}

}  // namespace

void ShowObjectiveText(LanguageText& label, const QuestNPC& step, ObjectiveColors colors) {
    const QuestManager& quests = *QuestManager::Instance();
    Substitutions substitutions{{"{NAMA_ITEM}", Tag(quests.questHUDItemColor) + step.GetItemNamesString()}};
    for (const auto& [key, onHud, inLog] : kColorKeys)
        substitutions.emplace_back(key, Tag(quests.*(colors == ObjectiveColors::Hud ? onHud : inLog)));
    label.SetRawText("").SetStringIDText(step.questDescStringID, std::move(substitutions));
}

void ShowObjectiveIcons(const std::vector<Ref<Image>>& slots, const std::vector<Sprite>& icons) {
    for (int i = 0; i < Count(slots); ++i) {
        // Slots and icons pair by index. With 3 slots and 1 icon the last two slots are hidden;
        // icons beyond the last slot are dropped. An empty sprite hides its own slot and the later
        // ones do not move up.
        const bool filled = HasIndex(icons, i) && icons[i];
        slots[i]->SetActive(filled);
        if (filled) slots[i]->SetSprite(icons[i]);
    }
}

}  // namespace pundo
