#pragma once

#include <functional>
#include <string>
#include <utility>

namespace Mewsly::UI {

// One button of a message box: its label's localization id and what it does.
struct ButtonCallback {
    ButtonCallback(std::string label, std::function<void()> callback)
        : Label(std::move(label)), Callback(std::move(callback))
    {
    }

    std::string Label;
    std::function<void()> Callback;
};

} // namespace Mewsly::UI
