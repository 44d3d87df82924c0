#pragma once

#include "engine/core/object.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class Component;

// Delayed calls of a component's registered method by name, once or repeating, on scaled
// time. They survive disabling and are dropped when the component is destroyed.
class DelayedCalls {
public:
    void Add(Component* host, const std::string& method, double due, float repeat);
    // Every call of the host, or only those of one method.
    void Cancel(const Component* host, const std::string* method);
    bool Has(const Component* host, const std::string* method) const;
    // Runs the calls due at `now`, in the order they were added.
    void Run(double now);
    void Compact();
    void Clear();

private:
    struct Call {
        Handle<Component> host;
        const Component* hostKey = nullptr;
        std::string method;
        double due = 0;
        float repeat = -1;
        bool cancelled = false;
    };
    void Drop(Call& call);

    std::vector<std::unique_ptr<Call>> calls_;
    std::unordered_map<const Component*, int> livePerHost_;
    bool dirty_ = false;
};

} // namespace Engine
