#include "game/customers/FloatingMoney.h"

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
    position.y = initialY + floatAmplitude * std::sin(Time::Now() * floatSpeed);
    Object()->SetPosition(position);
    Object()->Rotate({0, rotationSpeed * Time::Delta(), 0});
}

void FloatingMoney::OnTriggerEnter(Collider& other) {
    if (other.Object()->Tag() == "Player") CollectItem();
}

void FloatingMoney::CollectItem() {
    if (std::exchange(isCollected, true)) return;
    GameManager::Instance()->AddCurrency(MoneyType::Lp, rewardAmount);
    PlaySFX("Buy");
    Destroy(Object());
}

}  // namespace pundo
