/*
 * Simulates particles and paints each as one stamp. Start begins a round, and OnLateFrame drives
 * Advance, which ages and moves the particles, removes the dead and, while playing, has
 * AdvanceRound spawn new ones. Positions and velocities are in world space or in the object's own,
 * as `worldSpace` says, and each step converts by that flag. Random values come from a seed and a
 * running count, so the order of the Chance calls shapes the result.
 */
#include "engine/render/effects/ParticleEmitter.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace pundo {

namespace {

constexpr float kWarmUpStep = 0.1f;  // seconds
constexpr float kLongestStride = 3;  // metres in a frame; a longer move is a jump and leaves no trail
constexpr size_t kFirstRoom = 16;    // particles

// Counts up with each enabling, so that emitters in one world draw from different seeds.
struct EmitterSeeds {
    int next = 0;
};

}  // namespace

void ParticleEmitter::Describe(Type<ParticleEmitter>& type) {
    type.Field("rate", &ParticleEmitter::rate);
    type.Field("perMetre", &ParticleEmitter::perMetre);
    type.Field("burst", &ParticleEmitter::burst);
    type.Field("duration", &ParticleEmitter::duration);
    type.Field("loop", &ParticleEmitter::loop);
    type.Field("playOnEnable", &ParticleEmitter::playOnEnable);
    type.Field("prewarm", &ParticleEmitter::prewarm);
    type.Field("destroyWhenDone", &ParticleEmitter::destroyWhenDone);
    type.Field("emitting", &ParticleEmitter::emitting);
    type.Field("worldSpace", &ParticleEmitter::worldSpace);
    type.Field("maxParticles", &ParticleEmitter::maxParticles);
    type.Field("area", &ParticleEmitter::area);
    type.Field("direction", &ParticleEmitter::direction);
    type.Field("spread", &ParticleEmitter::spread);
    type.Field("speed", &ParticleEmitter::speed);
    type.Field("life", &ParticleEmitter::life);
    type.Field("size", &ParticleEmitter::size);
    type.Field("grow", &ParticleEmitter::grow);
    type.Field("gravity", &ParticleEmitter::gravity);
    type.Field("drag", &ParticleEmitter::drag);
    type.Field("spin", &ParticleEmitter::spin);
    type.Field("stretch", &ParticleEmitter::stretch);
    type.Field("stamp", &ParticleEmitter::stamp);
    type.Field("picture", &ParticleEmitter::picture);
    type.Field("color", &ParticleEmitter::color);
    type.Field("endColor", &ParticleEmitter::endColor);
    type.Field("glow", &ParticleEmitter::glow);
    type.Operation("Play", &ParticleEmitter::Play);
    type.Operation("Stop", &ParticleEmitter::Stop);
    type.Operation("Clear", &ParticleEmitter::Clear);
    type.Operation("Emit", &ParticleEmitter::Emit);
    type.Operation("SetEmitting", &ParticleEmitter::SetEmitting);
}

void ParticleEmitter::OnEnable() {
    seed = World<EmitterSeeds>().next++;
    World<Graphics>().AddPainter(*this);
    if (playOnEnable) Start();
}

void ParticleEmitter::OnDisable() {
    World<Graphics>().RemovePainter(*this);
    playing = false;
    particles.clear();
}

void ParticleEmitter::Play() {
    for (const auto& emitter : Object()->GetAllInChildren<ParticleEmitter>()) emitter->Start();
}

// Ends the spawning only; living particles play out their lives. Clear is what removes them.
void ParticleEmitter::Stop() {
    for (const auto& emitter : Object()->GetAllInChildren<ParticleEmitter>()) emitter->playing = false;
}

void ParticleEmitter::Clear() {
    for (const auto& emitter : Object()->GetAllInChildren<ParticleEmitter>()) emitter->particles.clear();
}

void ParticleEmitter::Start() {
    if (!IsActiveAndEnabled()) return;
    playing = true;
    roundTime = 0;
    // Without this, a move made while the emitter was idle would count as distance covered and
    // spawn a trail.
    lastPosition = Position();
    // Runs ahead by the upper end of `life`, so the effect looks long under way. A life of 0.25
    // seconds takes three steps.
    for (float left = prewarm ? life.y : 0; left > 0; left -= kWarmUpStep) Advance(kWarmUpStep);
}

// Works whether or not a round is playing; Spawn still keeps to maxParticles.
void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn(Vec3(0));
}

void ParticleEmitter::OnLateFrame() {
    // A step of no time must not reach AdvanceRound: roundTime would stay 0, and the burst would
    // be spawned again in each paused frame.
    if (!IsAlive() || Time::Delta() <= 0) return;
    Advance(Time::Delta());
    if (destroyWhenDone && !IsAlive()) Destroy(Object());
}

void ParticleEmitter::Advance(float seconds) {
    // In the object's own space, down has to be turned to match, or the particles of a tilted
    // object would fall aslant.
    const Vec3 fall = (worldSpace ? kDown : Object()->DirectionToLocal(kDown)) * gravity * seconds;
    // The exponential makes drag independent of the frame rate: two steps of 0.05 seconds slow a
    // particle as much as one of 0.1.
    const float slowing = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.remainingLife -= seconds;
        particle.velocity = (particle.velocity + fall) * slowing;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // The dead go before new ones are spawned, which frees their places under maxParticles in the
    // same step.
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLife <= 0; });
    if (playing) AdvanceRound(seconds);
}

void ParticleEmitter::AdvanceRound(float seconds) {
    // Points from the present position back to the last one. A random part of it is added to each
    // spawn below, which scatters the particles along the path instead of in clumps, one per
    // frame.
    Vec3 back = std::exchange(lastPosition, Position()) - Position();
    if (Length(back) > kLongestStride) back = Vec3(0);
    if (emitting) {
        // Exactly 0 marks the first step of a round, so a looping emitter repeats its burst each
        // time round.
        if (roundTime == 0) Emit(burst);
        // The fraction is carried over: a rate of 25 over 0.1 seconds owes 2.5, which spawns 2,
        // and the next step spawns 3. At maxParticles the debt is still paid off, so no backlog
        // bursts out later.
        for (owed += rate * seconds + perMetre * Length(back); owed >= 1; --owed) Spawn(back * Chance());
    }
    roundTime += seconds;
    if (roundTime < duration) return;
    // The time beyond the duration is dropped rather than carried, since the next round has to
    // start at exactly 0.
    roundTime = 0;
    playing = loop;
}

float ParticleEmitter::Chance() {
    // The count wraps to 0 after 16777215, so it cannot overflow.
    draws = (draws + 1) & 0xFFFFFF;
    return Scramble(seed, draws);
}

void ParticleEmitter::Spawn(Vec3 worldOffset) {
    if (std::ssize(particles) >= maxParticles) return;
    // The list grows as usual, but never beyond the most that may live at once.
    if (particles.size() == particles.capacity()) {
        // Doubles from 16 up to the limit: with maxParticles at 40 the room goes 16, 32, 40. The
        // limit is above 0 here, as the return above has dealt with the rest.
        particles.reserve(
            std::min(std::max<size_t>(2 * particles.capacity(), kFirstRoom), static_cast<size_t>(maxParticles)));
    }
    // The cosine of the angle off the axis is drawn, not the angle itself, which spreads headings
    // evenly over the cone's cap. A spread of 60 degrees draws between 1 and 0.5.
    const float along = Lerp(1, std::cos(Radians(spread)), Chance());
    const float around = 2 * kPi * Chance();
    // Rounding could take the difference just below 0, and its root would not be a number.
    const float aside = std::sqrt(std::max(1 - along * along, 0.0f));
    const Vec3 heading =
        FromToRotation(kUp, direction) * Vec3(aside * std::cos(around), along, aside * std::sin(around));

    Particle& particle = particles.emplace_back();
    // Braces fix the order of the three draws, which parentheses would leave open. Subtracting a
    // half centres the box on the object.
    particle.position = (Vec3{Chance(), Chance(), Chance()} - 0.5f) * area;
    particle.velocity = heading * Within(speed);
    // The floor keeps PaintWorld from dividing by a life of 0.
    particle.remainingLife = particle.life = std::max(Within(life), 0.01f);
    particle.size = Within(size);
    particle.angle = spin != 0 ? 360 * Chance() : 0;
    particle.spin = Within({-spin, spin});
    // The remainder keeps the index inside the list: with four colours, a draw of 0.5 gives 498
    // and so colour 2. A colour listed twice comes up more often.
    if (!color.empty()) particle.color = color[static_cast<size_t>(Chance() * 997) % color.size()];
    // Converted once, at birth, so these particles stay behind when the object moves. The others
    // travel with it and take no trail offset.
    if (worldSpace) {
        particle.position = Object()->PointToWorld(particle.position) + worldOffset;
        particle.velocity = Object()->DirectionToWorld(particle.velocity);
    }
}

Vec3 ParticleEmitter::WorldPosition(const Particle& particle) const {
    return worldSpace ? particle.position : Object()->PointToWorld(particle.position);
}

Bounds ParticleEmitter::WorldBounds() const {
    const Vec3 first = particles.empty() ? Position() : WorldPosition(particles.front());
    Bounds bounds{first, first};
    for (const Particle& particle : particles) bounds.Include(WorldPosition(particle));
    // Adds the largest diameter a particle can reach, half of it at each end, because the box so
    // far holds only centres.
    return Bounds::Around(bounds.Center(), bounds.Size() + size.y * std::max(grow, 1.0f));
}

void ParticleEmitter::PaintWorld(DrawList& list, const Camera& camera) {
    if (particles.empty() || !camera.Sees(Object()->Layer()) || !camera.Sees(WorldBounds())) return;
    const StampSheet& sheet = World<StampSheet>();
    const Vec3 viewRight = camera.Object()->Right(), viewUp = camera.Object()->Up();
    for (const Particle& particle : particles) {
        if (particle.remainingLife <= 0) continue;
        const float age = 1 - particle.remainingLife / particle.life;
        Color paint = endColor ? Lerp(particle.color, *endColor, age) : particle.color;
        // Starts at a sixth of the alpha, is full from age 0.1 to 0.6, and then falls to 0; at 0.8
        // it is a half.
        paint.a *= std::min(InverseLerp(-0.02f, 0.1f, age), InverseLerp(1, 0.6f, age));

        const Vec3 centre = WorldPosition(particle);
        const float radius = particle.size * Lerp(1, grow, age) / 2;
        const float sine = std::sin(Radians(particle.angle)) * radius,
                    cosine = std::cos(Radians(particle.angle)) * radius;
        Vec3 right = viewRight * cosine + viewUp * sine, up = viewUp * cosine - viewRight * sine;
        if (stretch > 0) {
            const Vec3 travel = worldSpace ? particle.velocity : Object()->DirectionToWorld(particle.velocity);
            // The whole length is the size plus the speed times `stretch`: 10 metres a second at
            // 0.05 adds half a metre. This replaces the spun axes from above.
            up = Normalized(travel) * radius + travel * stretch / 2.0f;
            // Square to both the path and the line of sight, so the streak turns its broad side to
            // the camera.
            right = Normalized(Cross(travel, centre - camera.Position())) * radius;
        }
        sheet.Draw(list, stamp, picture.texture, centre, right, up, Premultiplied(paint, glow), {.lit = glow <= 0});
    }
}

}  // namespace pundo
