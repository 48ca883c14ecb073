/*
 * Makes a money pickup bob and turn, and pays it out once when an object tagged Player enters its
 * trigger. Drop places a copy of the template, and DropByChance adds the draw and the amount.
 */
#include "game/customers/FloatingMoney.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"

namespace pundo {

void FloatingMoney::Describe(Type<FloatingMoney>& type) {
    type.Field("rewardAmount", &FloatingMoney::rewardAmount);
    type.Field("floatSpeed", &FloatingMoney::floatSpeed);
    type.Field("floatAmplitude", &FloatingMoney::floatAmplitude);
    type.Field("rotationSpeed", &FloatingMoney::rotationSpeed);
}

void FloatingMoney::OnFrame() {
    Vec3 position = Position();
    // Worked out from initialY rather than from the last height, so the bobbing does not drift.
    position.y = initialY + floatAmplitude * std::sin(Time::Now() * floatSpeed);
    Object()->SetPosition(position);
    Object()->Rotate({0, rotationSpeed * Time::Delta(), 0});
}

void FloatingMoney::OnTriggerEnter(Collider& other) {
    if (other.Object()->Tag() == "Player") CollectItem();
}

void FloatingMoney::CollectItem() {
    // Sets the flag and tests its old value in one step, so a second call pays nothing.
    if (std::exchange(isCollected, true)) return;
    GameManager::Instance()->AddCurrency(MoneyType::Lp, rewardAmount);
    PlaySFX("Buy");
    Destroy(Object());
}

Ref<FloatingMoney> FloatingMoney::Drop(Ref<SceneObject> prefab, Vec3 position) {
    // Half a metre up, and at most half a metre to the side.
    const Vec3 place = position + 0.5f * (Flat(Random::InsideSphere()) + kUp);
    return Instantiate(prefab, place, kNoRotation)->Get<FloatingMoney>();
}

void FloatingMoney::DropByChance(Ref<SceneObject> prefab, Vec3 position) {
    constexpr float kChance = 0.1f;
    if (Random::Value() > kChance) return;
    // A draw of 5 gives 2000 + 5000 = 7000 Lp, which replaces the template's own amount.
    const float amount = 2000 + 1000 * static_cast<float>(Random::Int(0, 19));
    Drop(prefab, position)->Initialize(amount);
}

}  // namespace pundo
