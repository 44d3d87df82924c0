#pragma once

#include "engine/animation/animator_graph.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Object;

// The live values of an animator's parameters, addressed by name hash. A hash the controller
// does not know, or a parameter of another type, is warned about once per animator and
// hash (naming the animator); reads then give the type's default (0, false) and writes do
// nothing.
//
// Damped float writes move the value toward the target by one step of critically damped
// smoothing (Mathf::SmoothDamp, with the velocity kept per parameter) over the time step:
// about 0.9 of the way is covered in two damping times and the value never overshoots. Once
// within 1e-5 of the target (relative above 1) it settles exactly on it. A damping time or
// time step that is not positive sets the value at once, as a plain write does.
class AnimatorParameters {
public:
    void Bind(const AnimatorGraph* graph, const Object* owner);
    const AnimatorGraph* graph() const { return graph_; }

    // `name`, when known, only makes the warning clearer.
    float GetFloat(std::int32_t hash, std::string_view name = {}) const;
    int GetInt(std::int32_t hash, std::string_view name = {}) const;
    bool GetBool(std::int32_t hash, std::string_view name = {}) const; // bools and triggers
    void SetFloat(std::int32_t hash, float value, std::string_view name = {});
    void SetFloat(std::int32_t hash, float value, float dampTime, float deltaTime, std::string_view name = {});
    void SetInt(std::int32_t hash, int value, std::string_view name = {});
    void SetBool(std::int32_t hash, bool value, std::string_view name = {});
    void SetTrigger(std::int32_t hash, bool set, std::string_view name = {});

    // By index of the graph's parameters, for playback: no checks.
    float FloatAt(int index) const { return values_[static_cast<std::size_t>(index)].number; }
    int IntAt(int index) const { return values_[static_cast<std::size_t>(index)].integer; }
    bool BoolAt(int index) const { return values_[static_cast<std::size_t>(index)].flag; }
    void ClearTriggerAt(int index) { values_[static_cast<std::size_t>(index)].flag = false; }

private:
    struct Value {
        float number = 0.0f;
        float velocity = 0.0f; // of damped writes
        int integer = 0;
        bool flag = false;
    };
    // The index of the parameter, or -1 after a warning.
    int Find(std::int32_t hash, AnimatorParameterType type, std::string_view name, bool triggerToo = false) const;

    const AnimatorGraph* graph_ = nullptr;
    const Object* owner_ = nullptr;
    std::vector<Value> values_;
    mutable std::vector<std::int32_t> warned_;
};

} // namespace Engine
