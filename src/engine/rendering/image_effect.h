#pragma once

namespace Engine {

class RenderTexture;

// A pass over a camera's finished image, taken by a component on the camera's object:
//   class Blur : public ScriptComponent, public ImageEffect { ... };
// After the camera renders, its enabled image effects run in component order, each reading
// source and writing destination: the first reads the camera's image, each next one what
// the one before wrote, and the last writes the camera's target (null: the screen). The
// textures between them are temporaries given back after the last one.
class ImageEffect {
public:
    virtual ~ImageEffect() = default;
    virtual void OnRenderImage(RenderTexture* source, RenderTexture* destination) = 0;
};

} // namespace Engine
