#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

class AnimationOpenClose;
enum class QuestStatBuffTypeEnum;
enum class SkillStatBuffTypeEnum;
class Text;

// The player's health, and what follows when it runs out: the fall, the fine, the dead screen and the hospital.
class PlayerHealthSystem : public Component {
public:
    static void Describe(Type<PlayerHealthSystem>& type);

    float healthPoint() const { return health; }
    float maxHealthPoint() const { return maxHealth; }
    float maxHealthPointLimit() const { return playerMaxHealthLimit; }
    bool isDead() const { return dead; }
    // The health and its maximum.
    std::pair<float, float> GetCurrentHealthPoint() const { return {health, maxHealth}; }

    // A blocked hit never kills.
    void ReduceHealth(float value, bool isBlockedValue = false);
    void AddHealth(float value);
    // Raises the lasting maximum. The last step may pass the limit.
    void AddMaxHealt(float value);
    void RecalculateHealthQuestBuff();

    // A game saved while dead loads alive.
    float SaveHealth() const { return health > 0 ? health : 1; }
    float SaveMaxHealth() const { return baseMaxHealth; }
    void LoadMaxHealth(float savedMaxHealth);
    void LoadHealth(float currHealth);

    void OnPlayerDeath();
    void Respawn();
    float GetFinedValue() const;

    Event<> onHealthValueChange;
    Event<> onMaxHealthValueChange;
    Event<> onZeroHP;
    Event<> onRespawn;

private:
    void OnFirstFrame() override;
    void SetHealth(float value);
    void SetMaxHealth(float value);
    void OnQuestBuffChanged(QuestStatBuffTypeEnum type);
    void OnSkillBuffChanged(SkillStatBuffTypeEnum type);
    void RefreshHealthBar() const;
    void FinishFalling();
    void ApplyPenalty(float fine);
    void ShowDeadScreen(float fine);
    void HideDeadScreen();
    void RespawnAddHealthDisableDeadScreen();

    float playerMaxHealth = 100;       // health points
    float playerMaxHealthLimit = 200;  // health points
    float dmgReductionPercentage = 0;  // percent of each hit that is ignored
    Ref<SceneObject> cameraDeadPos;
    bool usePercentage = false;
    float moneyFinedAmount = 0;      // Lp
    float moneyFinedPercentage = 0;  // percent of the money held, when usePercentage
    std::string hospitalScene;       // for a scene without a hospital
    Ref<SceneObject> playerDeadScreen;
    std::vector<Ref<AnimationOpenClose>> UIAnims;
    Ref<Text> moneyFinedText;

    float health = 0;                   // health points
    float maxHealth = 0;                // health points
    float baseMaxHealth = 100;          // before the buffs of quests
    float maxHealthBuffPercentage = 0;  // percent of baseMaxHealth, from quests
    float maxHealthBuffPoint = 0;       // health points, from quests
    bool dead = false;
    bool hasLoaded = false;
};

}  // namespace pundo
