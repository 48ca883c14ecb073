#pragma once

#include <functional>

#include "game/combat/bosses/BossPremanPopcorn.h"

namespace pundo {

class AOEProjectile;
class Projectile;
class ProjectileManager;

// A thug boss who keeps his distance and throws. He shares the big thugs' potion, stun, flinch and death; every
// throw deals his plain damage, and a parried one comes back at him. His throws come from the scene's pool.
class BossPremanRanged : public BossPremanPopcorn {
public:
    static void Describe(Type<BossPremanRanged>& type);

    void OnAttackAnimStart() override;
    void OnAttackAnimDone() override;
    void TryCastSkill();
    void ResetSkillTimer();
    // A free throw from the pool, else a new one from the template; null without either.
    Ref<Projectile> GetProjectile();

protected:
    void RegisterStates() override;
    bool CanMove() const override;
    void AttackParry(Pentungan& bat) override;
    // A throw from the pool at what stands there now; false when none could be had.
    bool Throw(Ref<SceneObject> from, Ref<SceneObject> at, float rise, std::function<void()> onHit);
    void targetingEnter() override;
    void targetingUpdate() override;
    void shootingEnter() override;
    void shootingUpdate() override;
    // Whether the skill timer is drawn again as soon as the skill is cast.
    virtual bool RedrawsSkillTimerAtCast() const { return true; }

    Ref<Projectile> projectilePrefab;
    Ref<ProjectileManager> projectileManager;
    Ref<SceneObject> projectileShotPoint;
};

// The one whose skill is a pot lobbed at where the player stands, leaving a burning patch there.
class BossPremanCategoryB : public BossPremanRanged {
    using Self = BossPremanCategoryB;

public:
    static void Describe(Type<BossPremanCategoryB>& type);

    void SkillProjectileDOT() override;
    void OnAttackAnimStart() override;
    void OnAttackAnimDone() override;
    Ref<AOEProjectile> GetAOEProjectile();

protected:
    void RegisterStates() override;
    void shotAOEProjectileEnter() override;
    void shotAOEProjectileUpdate() override;
    void StepSkills() override;

private:
    Ref<AOEProjectile> aoeProjectilePrefab;
    bool _shotingAOEProjectile = false;
};

// The one whose skill is an aura that travels with him and hurts the player near him every second.
class BossPremanCategoryD : public BossPremanRanged {
    using Self = BossPremanCategoryD;

public:
    static void Describe(Type<BossPremanCategoryD>& type);

    void SkillAreaDOT() override;
    void OnCastingSkill();
    void OnCastingSkillDone();
    bool AuraActive() const { return _selfDOTActive; }

protected:
    void RegisterStates() override;
    bool MayFlinch() const override;
    bool HoldsBackPotionEnd() const override;
    void StepSkills() override;
    bool RedrawsSkillTimerAtCast() const override { return false; }
    void castingSkillEnter() override;
    void castingSkillExit() override;
    void OnFrame() override;

private:
    bool _selfDOTActive = false;
};

}  // namespace pundo
