#pragma once

#include "engine/core/log.h"
#include "engine/core/runtime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TestSupport {

// A fresh runtime per test, stepped by hand with a fixed delta, and a capture of the log.
class EngineTest : public ::testing::Test {
protected:
    explicit EngineTest(Engine::RuntimeOptions options = {false, false}) : runtime_(std::make_unique<Engine::Runtime>(options)) {}

    Engine::Runtime& runtime() { return *runtime_; }
    void Step(float dt = 1.0f / 60.0f) { runtime_->Step(dt); }
    void Frames(int n, float dt = 1.0f / 60.0f) { runtime_->RunFrames(n, dt); }

    Engine::LogCapture log_;
    std::unique_ptr<Engine::Runtime> runtime_;
};

// A shared list of the events tests record, such as hook names.
inline std::vector<std::string>& Journal()
{
    static std::vector<std::string> journal;
    return journal;
}

} // namespace TestSupport
