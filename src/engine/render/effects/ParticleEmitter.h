#pragma once

#include "engine/render/Material.h"
#include "engine/render/effects/Stamp.h"
#include "engine/scene/Component.h"

namespace pundo {

struct Particle {
    Vec3 position{0};  // in the world, or in the emitter's space unless it has `worldSpace`
    Vec3 velocity{0};
    float remainingLife = 0;  // seconds; at 0 or less the particle goes
    float life = 1;
    float size = 1;
    float angle = 0;
    float spin = 0;
    Color color;
};

// Steam, sparks, rain and the like. Pairs of numbers are ranges that each particle draws from.
class ParticleEmitter : public Component, private Painter {
public:
    static void Describe(Type<ParticleEmitter>& type);

    // These three also reach the emitters below. Play starts from the beginning; Stop lets live particles finish.
    void Play();
    void Stop();
    void Clear();
    void Emit(int count);
    // While off, a playing emitter makes no new particles.
    void SetEmitting(bool on) { emitting = on; }

    bool IsPlaying() const { return playing; }
    bool IsAlive() const { return playing || !particles.empty(); }
    // Callers may change them, or end one through its remaining life.
    std::vector<Particle>& Particles() { return particles; }
    Vec3 WorldPosition(const Particle& particle) const;
    Bounds WorldBounds() const;

    float rate = 10;     // per second
    float perMetre = 0;  // for each metre the object moves
    int burst = 0;       // at the start of each round
    float duration = 1;  // seconds in a round
    bool loop = true;
    bool playOnEnable = true;
    bool prewarm = false;  // starts as if it had been running
    bool destroyWhenDone = false;
    bool emitting = true;
    bool worldSpace = true;
    int maxParticles = 200;

    Vec3 area{0};  // the box in which particles start
    Vec3 direction{0, 1, 0};
    float spread = 15;  // degrees off the direction; 180 is every way
    Vec2 speed{1};
    Vec2 life{1};
    Vec2 size{0.2f};
    float grow = 1;     // size at the end of life, as a multiple
    float gravity = 0;  // metres a second squared, downwards
    float drag = 0;
    float spin = 0;     // degrees a second, at most
    float stretch = 0;  // seconds of travel that a particle is drawn across

    Stamp stamp = Stamp::Soft;
    Picture picture;
    std::vector<Color> color;  // one of them is drawn; white when empty
    std::optional<Color> endColor;
    float glow = 0;  // above 0 it shines in the dark; at 1 it only adds light

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void PaintWorld(DrawList& list, const Camera& camera) override;
    void Start();
    void Advance(float seconds);
    void AdvanceRound(float seconds);
    void Spawn(Vec3 worldOffset);
    float Chance();
    float Within(Vec2 range) { return Lerp(range.x, range.y, Chance()); }

    std::vector<Particle> particles;
    bool playing = false;
    float roundTime = 0;
    float owed = 0;  // particles due but not yet made
    Vec3 lastPosition{0};
    int seed = 0;
    int draws = 0;
};

}  // namespace pundo
