#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Engine {

class Scene;

// Builds a scene from its authored JSON form:
//   {"objects": [{"name": "...", "id": "...", "active": true, "tag": "...", "layer": "Cat" | 8,
//                 "position": [x, y, z], "rotation": [pitch, yaw, roll], "scale": [x, y, z],
//                 "components": [{"type": "Qor.General.X", "enabled": true, "fields": {...}}],
//                 "children": [...]}]}
// A field refers to another object of the file as {"ref": "<id>"} (the object, or its
// component of the field's type) and to a data asset as {"asset": "<name>"}.
// Every object gets its fields before any of them wakes. Errors are logged with their
// place in the file ("objects[0].children[2]") and skipped, and the rest loads: an unknown
// component type or a component entry without a text "type" skips that component, an
// entry that is no object skips that object, a value of the wrong type skips that value.
class SceneLoader {
public:
    // Objects nested deeper than this (a root is at level 1) are refused with their
    // children, so that no walk of the hierarchy can exhaust the stack. Authored scenes
    // nest a few levels.
    static constexpr int MaxDepth = 256;

    static bool Build(Scene& scene, const nlohmann::json& document, const std::string& sceneName);
};

} // namespace Engine
