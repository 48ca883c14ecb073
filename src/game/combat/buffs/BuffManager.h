#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace pundo {

class EnemyBaseClass;

enum class BuffType { Invincibility };

// One kind of buff that an enemy may have.
struct Buff {
    static void Describe(Type<Buff>& type);

    // Restarts its time unless it lasts until removed.
    void Activate();
    void ResetBuff();
    bool isActive() const { return active; }
    float Remaining() const { return _counter; }

    BuffType type = BuffType::Invincibility;
    bool alwaysActive = false;
    float duration = 0;  // seconds
    // Each runs at most once, and is then cleared.
    Callback<> onBuffApply;
    Callback<> onBuffRemoved;
    Callback<> onBuffExpired;

    bool active = false;
    float _counter = 0;  // seconds left
};

// Keeps an enemy's buffs, switches their effects and counts their time down.
class BuffManager : public Component {
public:
    static void Describe(Type<BuffManager>& type);

    void ActivateBuff(BuffType type, Callback<> onBuffApply = nullptr, Callback<> onBuffRemoved = nullptr);
    void ApplyBuffEffect(BuffType type);
    void RemoveBuffEffect(BuffType type, bool applyEffect);
    // Without the removal actions.
    void RemoveAllBuff();
    const Buff* Find(BuffType type) const;

private:
    void OnFrame() override;
    Buff* FindBuff(BuffType type);

    Ref<EnemyBaseClass> buffedTarget;
    std::vector<Buff> buffList;
};

}  // namespace pundo
