/*
 * Checks that a reflected list of 32-bit integers has no entry below zero by giving the entries
 * one by one to the library's greater-or-equal rule, stopping at the first failure.
 */
#include "game/player/verify_no_negative_entries_attribute.h"

#include <cstdint>
#include <string>

namespace Mewsly {

bool VerifyNoNegativeEntriesAttribute::Verify(const rttr::variant& value, std::vector<Message>& messages) const
{
    if (!value.is_type<std::vector<std::int32_t>>()) {
        messages.emplace_back("VerifyNoNegativeEntriesAttribute can only be applied to lists of integers.",
                              Qor::AssetVerifier::MessageSeverity::Internal);
        return false;
    }
    const Qor::AssetVerifier::Attributes::VerifyGreaterOrEqualAttribute rule(0.0f);
    const auto& entries = value.get_value<std::vector<std::int32_t>>();
    // An empty list passes. For {3, -2, -5} the loop stops at index 1 with a message starting
    // "Entry 1 (-2): ", and -5 is not reported.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::vector<Message> failed;
        if (!rule.Verify(rttr::variant(entries[i]), failed)) {
            messages.emplace_back("Entry " + std::to_string(i) + " (" + std::to_string(entries[i]) +
                                      "): " + failed.front().message,
                                  serverity);
            return false;
        }
    }
    return true;
}

} // namespace Mewsly
