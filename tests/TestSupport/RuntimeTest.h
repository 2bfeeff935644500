#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "TestSupport/TempDataDir.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace TestSupport {

// A fresh runtime on the manual clock with its own temporary data directory.
class RuntimeTest : public ::testing::Test {
protected:
    TempDataDir dataDir;
    std::unique_ptr<Engine::Runtime> runtime = std::make_unique<Engine::Runtime>();

    void Step(float dt = 1.f / 60.f) { runtime->Step(dt); }
    void Frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) runtime->Step(dt);
    }
    static Engine::SceneObject* Make(const std::string& name, Engine::SceneObject* parent = nullptr) {
        return Engine::SceneObject::Create(name, parent);
    }
};

} // namespace TestSupport
