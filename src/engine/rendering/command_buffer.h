#pragma once

#include "engine/core/asset.h"
#include "engine/rendering/render_texture_format.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

class Camera;
class Material;
class RenderTexture;
class Texture;

enum class BuiltinRenderTextureType {
    CurrentActive, // the target the camera is rendering into when the list runs
    CameraTarget,  // the camera's own target (its target texture, or the screen)
};

// Where a command reads or writes: a built-in target, a temporary the same list took by
// name, or a texture.
struct RenderTargetIdentifier {
    RenderTargetIdentifier(BuiltinRenderTextureType type) : builtin(type) {}
    RenderTargetIdentifier(std::string temporaryName) : temporary(std::move(temporaryName)) {}
    RenderTargetIdentifier(const char* temporaryName) : temporary(temporaryName) {}
    RenderTargetIdentifier(Texture* texture);

    BuiltinRenderTextureType builtin = BuiltinRenderTextureType::CurrentActive;
    std::string temporary; // set for a temporary
    Handle<Texture> texture;
    bool isTexture = false;
};

// A list of rendering commands a camera runs at one of its events (Camera::AddCommandBuffer).
// The commands are kept as recorded and run each time the camera renders; the temporaries
// they take are given back when that camera's render ends, unless released before.
class CommandBuffer : public DataAsset {
    RTTR_ENABLE(DataAsset)
public:
    struct GetTemporaryCommand {
        std::string name;
        int width = -1;  // -1: the camera's pixel width; -n: that divided by n
        int height = -1; // likewise
        int depthBits = 0;
        FilterMode filter = FilterMode::Point;
        RenderTextureFormat format = RenderTextureFormat::Default;
    };
    struct ReleaseTemporaryCommand {
        std::string name;
    };
    struct BlitCommand {
        RenderTargetIdentifier source;
        RenderTargetIdentifier destination;
        Handle<Material> material;
    };
    struct SetGlobalTextureCommand {
        std::string name;
        RenderTargetIdentifier texture;
    };
    using Command = std::variant<GetTemporaryCommand, ReleaseTemporaryCommand, BlitCommand, SetGlobalTextureCommand>;

    static CommandBuffer* Create(const std::string& name);

    void GetTemporaryRT(const std::string& name, int width, int height, int depthBits = 0,
                        FilterMode filter = FilterMode::Point, RenderTextureFormat format = RenderTextureFormat::Default);
    void ReleaseTemporaryRT(const std::string& name);
    void Blit(const RenderTargetIdentifier& source, const RenderTargetIdentifier& destination,
              Material* material = nullptr);
    void SetGlobalTexture(const std::string& name, const RenderTargetIdentifier& texture);
    void Clear() { commands_.clear(); }
    const std::vector<Command>& commands() const { return commands_; }

    // What one camera's render holds while its lists run: the temporaries by name.
    class Context {
    public:
        Context(Camera& camera, RenderTexture* cameraTarget) : camera_(camera), cameraTarget_(cameraTarget) {}
        ~Context();
        Context(const Context&) = delete;
        Context& operator=(const Context&) = delete;

    private:
        friend class CommandBuffer;
        Camera& camera_;
        RenderTexture* cameraTarget_;
        std::map<std::string, RenderTexture*> temporaries_;
    };
    // Runs the commands in order. A source or destination that names a temporary not taken
    // is logged and the command skipped.
    void Execute(Context& context) const;

private:
    std::vector<Command> commands_;
};

} // namespace Engine
