#pragma once

#include <string>
#include <string_view>

namespace Qor::Platform {

// Keeps a stored text that could not be used (a damaged record, unreadable outside data)
// aside in the preference store, so that nothing the player had is lost when the key it
// came from is written again.
class KeptCopies {
public:
    KeptCopies() = delete;

    // Stores the text under the prefix followed by the wall clock's ticks (the next free
    // tick when that key is taken) and flushes the store at once. A copy with the same
    // text already kept under the prefix is not kept twice. Returns the key that holds
    // the text.
    static std::string Keep(std::string_view keyPrefix, std::string_view text);
};

} // namespace Qor::Platform
