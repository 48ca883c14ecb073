/*
 * Builds cameras, particle emitters and a shaking crate from short scene texts, steps the test
 * application by frames or seconds, and checks what each object then reports. The frame pacer
 * needs no application: it is handed made-up times counted from its first answer, so its results
 * do not depend on how fast the test runs.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/effects/ObjectShake.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/render/model/Mesh.h"
#include "engine/window/MainLoop.h"
#include "support/TestApp.h"

namespace pundo {
namespace {

using Cameras = AppTest;
using Effects = AppTest;

TEST_F(Cameras, MapBetweenWorldAndScreen) {
    World<Input>().SetScreenSize({800, 400});
    const auto camera = Build<Camera>("{name: Eye, at: [1, 2, 3], rotate: 90, Camera: {fieldOfView: 90}}");
    EXPECT_EQ(Camera::Main(), camera);
    // Turned by 90, the camera looks along +x with -z to its right, so the point is 4 ahead, 4
    // right and 2 up. At that depth the view reaches 4 up and 8 sideways: 400 + 400 * 4 / 8 = 600,
    // 200 + 200 * 2 / 4 = 300.
    EXPECT_LT(Distance(camera->WorldToScreen({5, 4, -1}), Vec3(600, 300, 4)), 0.01f);
    EXPECT_LT(camera->WorldToScreen({0, 2, 3}).z, 0);
    EXPECT_TRUE(camera->Sees(Bounds::Around({5, 2, 3}, Vec3(1))));
    EXPECT_FALSE(camera->Sees(Bounds::Around({-5, 2, 3}, Vec3(1))));

    camera->viewport = {0.5f, 0, 0.5f, 1};
    for (bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vec3 back = camera->WorldToScreen(camera->ScreenRay({700, 50}).At(7));
        EXPECT_LT(Distance(Vec2(back), Vec2(700, 50)), 0.01f);
    }
    const auto tagged = Build<Camera>("{name: Other, tag: MainCamera, Camera: {order: 5}}");
    EXPECT_EQ(Camera::Main(), tagged);
}

TEST_F(Effects, ParticlesCanBeCountedMovedAndEnded) {
    const auto emitter = Build<ParticleEmitter>("{name: Rain, ParticleEmitter: {rate: 50, life: 1, maxParticles: 40}}");
    StepSeconds(0.5f);
    EXPECT_NEAR(emitter->Particles().size(), 25, 1);
    StepSeconds(0.4f);
    // In 0.9 seconds 45 would be born and none has died yet, so it is maxParticles that holds the
    // count at 40.
    EXPECT_EQ(emitter->Particles().size(), 40);

    emitter->Object()->SetPosition({100, 0, 0});
    EXPECT_LT(emitter->WorldBounds().max.x, 1);
    emitter->SetEmitting(false);
    emitter->Particles().back().remainingLife = -1;
    Step();
    EXPECT_EQ(emitter->Particles().size(), 39);
    StepSeconds(1);
    EXPECT_TRUE(emitter->Particles().empty());
    EXPECT_TRUE(emitter->IsPlaying());
}

TEST_F(Effects, ABurstPlaysOnceWithItsChildrenAndCleansUp) {
    const auto burst = Build<ParticleEmitter>(R"(
name: Burst
ParticleEmitter: {rate: 0, burst: 8, loop: false, duration: 0.1, life: 0.5, playOnEnable: false, destroyWhenDone: true}
children: [{name: Trail, ParticleEmitter: {rate: 0, perMetre: 4, playOnEnable: false}}])");
    Step(5);
    ASSERT_TRUE(burst && !burst->IsAlive());
    burst->Play();
    // Moved after Play but before the next step, so the trail has 2 metres to fill at 4 a metre: 8
    // particles.
    burst->Object()->SetPosition({2, 0, 0});
    StepSeconds(0.3f);
    EXPECT_EQ(burst->Particles().size(), 8);
    EXPECT_EQ(Find<ParticleEmitter>("Trail")->Particles().size(), 8);
    StepSeconds(0.3f);
    EXPECT_FALSE(burst);
}

TEST_F(Effects, ShakingMovesOnlyThePicture) {
    const auto shake = Build<ObjectShake>("{name: Crate, at: [1, 0, 0], Model: box 1, ObjectShake: {}}");
    const Ref<Model> model = shake->Get<Model>();
    const MeshPart& part = model->GetMesh()->Geometry().parts.front();
    shake->SetShaking(true);
    Step(2);
    EXPECT_NE(model->PartMatrix(part), shake->Object()->WorldMatrix());
    EXPECT_EQ(shake->Position(), Vec3(1, 0, 0));

    shake->SetActive(false);
    shake->SetActive(true);
    Step(2);
    EXPECT_EQ(model->PartMatrix(part), shake->Object()->WorldMatrix());
}

TEST(FramePacer, KeepsItsBeatAndNeverCatchesUp) {
    using namespace std::chrono_literals;
    FramePacer pacer;
    const auto start = pacer.NextStart(FramePacer::Clock::now(), 50);
    EXPECT_EQ(pacer.NextStart(start + 3ms, 50), start + 20ms);
    EXPECT_EQ(pacer.NextStart(start + 37ms, 50), start + 40ms);
    // The beat of 20 ms was due at 60, so this frame is late: it starts at once and the beat
    // counts on from 500, which makes the next start 520.
    EXPECT_EQ(pacer.NextStart(start + 500ms, 50), start + 500ms);
    EXPECT_EQ(pacer.NextStart(start + 501ms, 50), start + 520ms);
    EXPECT_EQ(pacer.NextStart(start + 521ms, -1), start + 521ms);
}

}  // namespace
}  // namespace pundo
