#pragma once

#include "engine/reflection/attribute.h"

#include <string>
#include <utility>

// The graph editor's listing of an action or condition class: its category, a description
// and a link to further help. Attached to the class's registration:
//
//   Class<Wander>("StateMachine.Action.Wander").Attributes(InfoAttribute{"Cat", "Walks about.", ""});
struct InfoAttribute : Engine::Reflection::Attribute {
    explicit InfoAttribute(std::string category = {}, std::string description = {}, std::string url = {})
        : category(std::move(category)), description(std::move(description)), url(std::move(url))
    {
    }
    std::string category;
    std::string description;
    std::string url;
};
