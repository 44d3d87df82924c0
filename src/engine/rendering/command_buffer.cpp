/*
 * Records rendering commands as plain values and replays them in order against the context of one
 * camera's render. Recording touches no texture: sizes, temporary names and built-in targets are
 * worked out in Execute, so one list fits cameras of different sizes. The temporaries live in the
 * context and not in the buffer, so buffers run with the same context share them by name, and the
 * context gives back what is left when it is destroyed.
 */
#include "engine/rendering/command_buffer.h"

#include "engine/core/log.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/graphics.h"
#include "engine/rendering/material.h"
#include "engine/rendering/render_texture.h"
#include "engine/rendering/shader.h"

namespace Engine {
namespace {

// A negative side counts in parts of the camera's: -1 its whole side, -2 half of it.
int SideOf(int side, int cameraSide)
{
    if (side >= 0)
        return side;
    // Half of a camera side of 5 is 2 by integer division; an eighth of it would be 0 and is
    // raised to 1, so a relative side is never empty.
    return std::max(cameraSide / -side, 1);
}

// Joins the lambdas given to std::visit into one callable, whose overload is chosen by the
// command's type. A command type added to the variant without a lambda for it does not compile.
template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

} // namespace

// The flag is set for a null pointer too, so a null texture still resolves as a texture and is not
// mistaken for the default built-in target.
RenderTargetIdentifier::RenderTargetIdentifier(Texture* texture) : texture(texture), isTexture(true) {}

CommandBuffer* CommandBuffer::Create(const std::string& name)
{
    auto* buffer = DataAsset::Create<CommandBuffer>();
    buffer->SetName(name);
    return buffer;
}

void CommandBuffer::GetTemporaryRT(const std::string& name, int width, int height, int depthBits, FilterMode filter,
                                   RenderTextureFormat format)
{
    commands_.emplace_back(GetTemporaryCommand{name, width, height, depthBits, filter, format});
}

void CommandBuffer::ReleaseTemporaryRT(const std::string& name) { commands_.emplace_back(ReleaseTemporaryCommand{name}); }

void CommandBuffer::Blit(const RenderTargetIdentifier& source, const RenderTargetIdentifier& destination,
                         Material* material)
{
    commands_.emplace_back(BlitCommand{source, destination, Handle<Material>(material)});
}

void CommandBuffer::SetGlobalTexture(const std::string& name, const RenderTargetIdentifier& texture)
{
    commands_.emplace_back(SetGlobalTextureCommand{name, texture});
}

CommandBuffer::Context::~Context()
{
    // Released temporaries have left the map, so none is given back twice here.
    for (auto& [name, texture] : temporaries_)
        RenderTexture::ReleaseTemporary(texture);
}

void CommandBuffer::Execute(Context& context) const
{
    // What an identifier names now; false when it names a temporary not taken.
    const auto resolve = [&](const RenderTargetIdentifier& id, Texture*& out) {
        if (id.isTexture) {
            out = id.texture.Get();
            return true;
        }
        if (!id.temporary.empty()) {
            const auto found = context.temporaries_.find(id.temporary);
            if (found == context.temporaries_.end()) {
                Log::Warning("CommandBuffer '" + name() + "': no temporary texture '" + id.temporary + "'");
                return false;
            }
            out = found->second;
            return true;
        }
        // The active target is read when the command runs: after a blit in the same list it is
        // that blit's destination. A null result is valid and is passed on.
        out = id.builtin == BuiltinRenderTextureType::CurrentActive ? RenderTexture::active() : context.cameraTarget_;
        return true;
    };
    for (const Command& command : commands_)
        std::visit(Overloaded{
                       [&](const GetTemporaryCommand& c) {
                           // A name seen for the first time gets a null slot. Taking a name again
                           // gives its earlier texture back first, which would otherwise be lost
                           // with nothing left to release it.
                           RenderTexture*& slot = context.temporaries_[c.name];
                           if (slot)
                               RenderTexture::ReleaseTemporary(slot);
                           // For a camera of 1920 by 1080 pixels, a width and height of -2 give a
                           // texture of 960 by 540.
                           slot = RenderTexture::GetTemporary(SideOf(c.width, context.camera_.pixelWidth()),
                                                              SideOf(c.height, context.camera_.pixelHeight()),
                                                              c.depthBits, c.format, RenderTextureReadWrite::Default,
                                                              c.filter);
                       },
                       [&](const ReleaseTemporaryCommand& c) {
                           // Releasing a name that is not held does nothing and logs nothing.
                           const auto found = context.temporaries_.find(c.name);
                           if (found == context.temporaries_.end())
                               return;
                           RenderTexture::ReleaseTemporary(found->second);
                           context.temporaries_.erase(found);
                       },
                       [&](const BlitCommand& c) {
                           Texture* source = nullptr;
                           Texture* destination = nullptr;
                           if (!resolve(c.source, source) || !resolve(c.destination, destination))
                               return;
                           // The cast also gives null for a texture that is not a render texture.
                           // Such a destination has to be refused here, or the blit would take it
                           // for the screen.
                           auto* target = dynamic_cast<RenderTexture*>(destination);
                           if (destination && !target) {
                               Log::Warning("CommandBuffer '" + name() + "': a blit can only write a render texture");
                               return;
                           }
                           Graphics::Blit(source, target, c.material.Get());
                       },
                       [&](const SetGlobalTextureCommand& c) {
                           Texture* texture = nullptr;
                           if (resolve(c.texture, texture))
                               Shader::SetGlobalTexture(c.name, texture);
                       },
                   },
                   command);
}

} // namespace Engine
