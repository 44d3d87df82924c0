#pragma once

#include "foundation/singletons/isingleton.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Qor::ProfanityFilter {

// The authored word list.
class ProfanityFilterAsset {
public:
    // The forbidden words. An entry is compared with the lower-cased input, so an entry
    // with capitals never matches.
    std::vector<std::string> profanityFilterList;

    const std::vector<std::string>& Data() const { return profanityFilterList; }
};

// Tells whether a text the player wrote is a forbidden word. The word list is authored
// content, read on first use from content/profanity/<fileName>.json:
//   {"profanityFilterList": ["word", ...]}
class ProfanityFilter : public ISingleton {
public:
    static constexpr std::string_view fileName = "ProfanityFilter";

    ProfanityFilterAsset profanityFilterAsset;

    // The filter, loaded on first use. A missing or damaged word list logs a warning and
    // gives a filter without words.
    static ProfanityFilter& Instance();
    // Drops the loaded filter; the next use reads the word list again.
    static void ReleaseInstance();

    // True when the whole input, lower-cased by the device culture's rules, is one of the
    // words. The player's text itself is never logged. An empty input is false without
    // loading the list.
    static bool ContainsProfanity(std::string_view input);

private:
    static std::unique_ptr<ProfanityFilter> Load();
};

} // namespace Qor::ProfanityFilter
