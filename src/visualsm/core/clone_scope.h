#pragma once

#include "engine/core/object.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Qor::Graphs {

// Raised when a controller cannot be copied because one of its lists holds an entry that
// is gone; names the controller, the list and the index.
class CloneError : public std::runtime_error {
public:
    CloneError(const std::string& controller, const std::string& list, std::size_t index);
};

// Keeps every object made while a controller is copied, so that a copy that fails half
// way leaves nothing behind: the objects made so far are destroyed when the scope ends
// without Commit. Scopes nest; only the outermost one keeps the list.
class CloneScope {
public:
    CloneScope();
    ~CloneScope();
    CloneScope(const CloneScope&) = delete;
    CloneScope& operator=(const CloneScope&) = delete;

    void Commit() { committed_ = true; }

    // Called for each object made by a copy; nothing outside a scope.
    static void Track(Engine::Object* object);
    // True while a failed copy is taken down. The destroy cascades skip their lists then:
    // a half-made copy's lists may still hold the template's objects.
    static bool Unwinding();

private:
    CloneScope* outer_;
    std::vector<Engine::Handle<Engine::Object>> made_;
    bool committed_ = false;
};

} // namespace Qor::Graphs
