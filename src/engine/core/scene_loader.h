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
// Every object gets its fields before any of them wakes. Errors (unknown component
// types, bad fields, missing references) are logged and skipped.
class SceneLoader {
public:
    static bool Build(Scene& scene, const nlohmann::json& document, const std::string& sceneName);
};

} // namespace Engine
