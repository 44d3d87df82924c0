#pragma once

#include "engine/core/asset.h"
#include "engine/input/virtual_input.h"

#include <string>
#include <vector>

namespace Engine {

// One authored virtual axis; keys by their names ("left", "a", "right shift").
struct InputAxisSetting {
    std::string name;
    std::vector<std::string> positiveKeys;
    std::vector<std::string> negativeKeys;
    float sensitivity = 3.0f;
    float gravity = 3.0f;
};

// One authored virtual button; keys by their names.
struct InputButtonSetting {
    std::string name;
    std::vector<std::string> keys;
};

// The authored virtual axes and buttons, loaded as the resource "InputConfiguration":
//   {"type": "Engine.InputConfiguration",
//    "fields": {"axes": [{"name": "Horizontal", "positiveKeys": ["right", "d"],
//                         "negativeKeys": ["left", "a"], "sensitivity": 3, "gravity": 3}],
//               "buttons": [{"name": "Cancel", "keys": ["escape"]}]}}
class InputConfiguration : public DataAsset {
    RTTR_ENABLE(DataAsset)
public:
    static constexpr const char* ResourceName = "InputConfiguration";

    std::vector<InputAxisSetting> axes;
    std::vector<InputButtonSetting> buttons;

    // The settings with their keys resolved. Each fault is logged and left out, the rest
    // stands: an unknown key name drops that key, an entry without a name or with a name
    // used before drops the entry, and a sensitivity or gravity that is not a positive
    // number becomes 3.
    InputBindings Resolve() const;
    // What was resolved when the asset was loaded.
    const InputBindings& bindings() const { return bindings_; }

protected:
    void OnEnable() override { bindings_ = Resolve(); }

private:
    InputBindings bindings_;
};

} // namespace Engine
