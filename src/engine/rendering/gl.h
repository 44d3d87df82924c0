#pragma once

namespace Engine {

// Render state that holds for every draw until it is changed back.
class GL {
public:
    // Front and back faces swap, as a mirrored view needs (its matrix flips the winding).
    static bool invertCulling();
    static void SetInvertCulling(bool inverted);
};

} // namespace Engine
