#pragma once
// The least scene that shows physics: a world, a headless scene, and components that record the
// trigger callbacks they receive as "receiver>enter:other".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"

namespace physics_test {

using Log = std::vector<std::string>;

struct Recorder : engine::Component {
    Log* log;
    explicit Recorder(Log& l) : log(&l) {}
    void OnTriggerEnter(engine::Collider& other) override {
        log->push_back(Object().Name() + ">enter:" + other.Object().Name());
    }
    void OnTriggerExit(engine::Collider& other) override {
        log->push_back(Object().Name() + ">exit:" + other.Object().Name());
    }
};

struct PhysicsFixture : ::testing::Test {
    static constexpr float DT = 0.02f;

    engine::PhysicsWorld world;  // outlives the scene, as an app's does
    engine::Scene scene;
    Log log;

    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) world.Step(DT);
    }

    engine::SceneObject& Box(const std::string& name, engine::Vec3 position, engine::Vec3 size, bool trigger,
                             bool record = true) {
        auto& o = scene.CreateObject(name);
        o.GetTransform().Position(position);
        o.AddComponent<engine::BoxCollider>(size).IsTrigger(trigger);
        if (record) o.AddComponent<Recorder>(log);
        return o;
    }

    // A player-like body: a sphere standing on the ground plane.
    engine::KinematicBody& Body(const std::string& name, engine::Vec3 position, float radius = 0.5f) {
        auto& o = scene.CreateObject(name);
        o.GetTransform().Position(position);
        auto& body = o.AddComponent<engine::KinematicBody>();
        o.AddComponent<engine::SphereCollider>(radius);
        o.AddComponent<Recorder>(log);
        return body;
    }
};

}  // namespace physics_test
