#pragma once

#include <string>

namespace Engine {

class SceneObject;

// Scene-object templates authored outside scenes, so that data assets can name what they
// copy. content/templates/<name>.json holds one object in the scene form (name, components,
// children, ...). A template is built once per runtime into the scene that survives loads,
// under an inactive hidden holder, so its components never run; copies of it do. Asset and
// scene files name one as {"template": "<name>"} in a scene-object field.
class SceneObjectTemplates {
public:
    // The built template; null, with one error per runtime, when the file is missing or
    // holds no object.
    static SceneObject* Load(const std::string& name);
};

} // namespace Engine
