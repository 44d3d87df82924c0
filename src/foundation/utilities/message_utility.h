#pragma once

#include "engine/core/scene_object.h"

#include <rttr/variant.h>

#include <string>

namespace Qor::Utilities {

// Named messages forwarded to the engine's messaging: SendMessage reaches the receiver's
// own components, BroadcastMessage its children's too.
class MessageUtility {
public:
    MessageUtility() = delete;

    static bool CanSendMessage() { return true; }
    static void SendMessage(Engine::SceneObject* receiver, const std::string& message, rttr::variant value = {},
                            Engine::SendMessageOptions options = Engine::SendMessageOptions::DontRequireReceiver)
    {
        receiver->SendMessage(message, std::move(value), options);
    }
    static void BroadcastMessage(Engine::SceneObject* receiver, const std::string& message, rttr::variant value = {},
                                 Engine::SendMessageOptions options = Engine::SendMessageOptions::DontRequireReceiver)
    {
        receiver->BroadcastMessage(message, std::move(value), options);
    }
};

} // namespace Qor::Utilities
