/*
 * Makes an enemy invincible for a time, or until the buff is removed. Activation stores the
 * callbacks on the matching list entry, starts its countdown and applies the effect. The frame
 * update counts down, and at zero the expiry callback takes the effect away again.
 */
#include "game/combat/buffs/BuffManager.h"

#include "engine/core/Time.h"
#include "engine/data/Type.h"
#include "game/combat/enemies/EnemyBaseClass.h"

namespace pundo {

namespace {

void RunOnce(Callback<>& action) {
    // Empties the slot before the call, so a callback that fills the same slot again does not have
    // its new action wiped afterwards.
    const Callback<> call = std::exchange(action, nullptr);
    call();
}

}  // namespace

void Buff::Describe(Type<Buff>& type) {
    type.Field("type", &Buff::type);
    type.Field("alwaysActive", &Buff::alwaysActive);
    type.Field("duration", &Buff::duration);
}

void Buff::Activate() {
    if (!alwaysActive) _counter = duration;
    active = true;
}

void Buff::ResetBuff() {
    _counter = 0;
    onBuffApply = onBuffRemoved = onBuffExpired = nullptr;
    active = false;
}

void BuffManager::Describe(Type<BuffManager>& type) {
    type.Field("buffedTarget", &BuffManager::buffedTarget).Required();
    type.Field("buffList", &BuffManager::buffList);
}

Buff* BuffManager::FindBuff(BuffType type) {
    for (Buff& buff : buffList) {
        // The first entry of a type wins; a later duplicate is not found.
        if (buff.type == type) return &buff;
    }
    return nullptr;
}

const Buff* BuffManager::Find(BuffType type) const {
    return const_cast<BuffManager*>(this)->FindBuff(type);
}

void BuffManager::ActivateBuff(BuffType type, Callback<> onBuffApply, Callback<> onBuffRemoved) {
    if (type != BuffType::Invincibility) return;
    Buff* buff = FindBuff(type);
    if (!buff) return;
    buff->onBuffApply = std::move(onBuffApply);
    buff->onBuffRemoved = std::move(onBuffRemoved);
    // Captures the type and not the entry's address, so expiry looks the buff up afresh.
    buff->onBuffExpired = {this, [this, type] { RemoveBuffEffect(type, true); }};
    buff->Activate();
    ApplyBuffEffect(type);
}

void BuffManager::ApplyBuffEffect(BuffType type) {
    if (type != BuffType::Invincibility) return;
    if (buffedTarget) buffedTarget->SetInvincible(true);
    if (Buff* buff = FindBuff(type)) RunOnce(buff->onBuffApply);
}

void BuffManager::RemoveBuffEffect(BuffType type, bool applyEffect) {
    if (type != BuffType::Invincibility) return;
    if (buffedTarget) buffedTarget->SetInvincible(false);
    if (Buff* buff = FindBuff(type); buff && applyEffect) RunOnce(buff->onBuffRemoved);
}

void BuffManager::RemoveAllBuff() {
    for (Buff& buff : buffList) {
        // The effect goes first, because the reset only clears the entry and does not touch the
        // enemy.
        RemoveBuffEffect(buff.type, false);
        buff.ResetBuff();
    }
}

void BuffManager::OnFrame() {
    for (Buff& buff : buffList) {
        // A buff activated with a duration of 0 is skipped too, so it does not expire by time.
        if (!buff.active || buff.alwaysActive || buff._counter <= 0) continue;
        buff._counter -= Time::Delta();
        if (buff._counter > 0) continue;
        // Cleared before the callback, which therefore already sees the buff as inactive.
        buff.active = false;
        RunOnce(buff.onBuffExpired);
    }
}

}  // namespace pundo
