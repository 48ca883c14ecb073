/*
 * Keeps a list of the enabled flat colliders and, in each physics step, tests every pair of them
 * as outlines in world space. The pairs that meet go to a tracker, which calls back with the stage
 * of each touch, and each side is then told about the other. Colliders enter and leave the list as
 * they are switched on and off.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>

#include "engine/physics/simulation/Touches.h"
#include "engine/scene/System.h"

namespace pundo {
namespace {

// A flat collider in the world.
struct Outline2D {
    explicit Outline2D(const Collider2D& collider) {
        // Without the absolute value a mirrored object would get a negative half size.
        const Vec2 scale = glm::abs(Vec2(collider.Object()->WorldScale()));
        center = Vec2(collider.Object()->PointToWorld(Vec3(collider.center, 0)));
        half = collider.size * scale / 2.0f;
        radius = collider.radius * std::max(scale.x, scale.y);
    }

    bool Meets(const Outline2D& other) const {
        // The gap between the rectangles on each axis, or 0 where they overlap. Centres 3 apart in
        // x with half widths of 1 leave a gap of 1, which the two radii together must cover. Just
        // touching counts as meeting.
        const Vec2 gap = glm::max(glm::abs(center - other.center) - half - other.half, Vec2(0));
        return Length(gap) <= radius + other.radius;
    }

    Vec2 ClosestPoint(Vec2 point) const {
        const Vec2 onRectangle = glm::clamp(point, center - half, center + half);
        // Goes from the rectangle towards the point by the radius at most, so a point within the
        // rounded outline comes back unchanged.
        return onRectangle + ClampLength(point - onRectangle, radius);
    }

    Vec2 center;
    Vec2 half;
    float radius;
};

void Report(Collider2D& own, Collider2D& other, TouchStage stage) {
    if (own.trigger || other.trigger) {
        // The stage is the index here and below, so both lists must keep the order of TouchStage.
        constexpr std::array kHooks{&Component::OnTriggerEnter2D, &Component::OnTriggerStay2D,
                                    &Component::OnTriggerExit2D};
        return TellComponents(*own.Object(), kHooks[static_cast<int>(stage)], other);
    }
    constexpr std::array kHooks{&Component::OnCollisionEnter2D, &Component::OnCollisionStay2D,
                                &Component::OnCollisionExit2D};
    // The spot on the other's outline nearest to one's own centre, so the two sides may be given
    // different points.
    const Collision2D collision{other, Outline2D(other).ClosestPoint(Outline2D(own).center)};
    TellComponents(*own.Object(), kHooks[static_cast<int>(stage)], collision);
}

// Tests every pair of flat colliders in each physics step.
class FlatPhysics : public System {
public:
    FlatPhysics() : System({Phase::Physics}) {}

    void Run(Phase) override {
        std::vector<Touch2D> now;
        for (size_t i = 0; i < colliders.size(); ++i) {
            const Outline2D outline(*colliders[i]);
            for (size_t j = i + 1; j < colliders.size(); ++j) {
                if (outline.Meets(Outline2D(*colliders[j]))) now.emplace_back(*colliders[i], *colliders[j]);
            }
        }
        // Hooks run after the loops have ended, so one that switches a collider on or off does not
        // disturb the walk through the list.
        touches.Advance(std::move(now), [](const Touch2D& touch, TouchStage stage) {
            Report(*touch.first, *touch.second, stage);
            Report(*touch.second, *touch.first, stage);
        });
    }

    std::vector<Collider2D*> colliders;
    std::uint32_t lastId = 0;

private:
    using Touch2D = ColliderPair<Collider2D>;

    TouchTracker<Touch2D> touches;
};

}  // namespace

void Collider2D::Describe(Type<Collider2D>& type) {
    type.Field("size", &Collider2D::size);
    type.Field("radius", &Collider2D::radius);
    type.Field("center", &Collider2D::center);
    type.Field("trigger", &Collider2D::trigger);
}

void Collider2D::OnEnable() {
    // Counts up before use: the first id is 1, and 0 is left to mean off.
    contactId = ++World<FlatPhysics>().lastId;
    World<FlatPhysics>().colliders.push_back(this);
}

void Collider2D::OnDisable() {
    contactId = 0;
    std::erase(World<FlatPhysics>().colliders, this);
}

}  // namespace pundo
