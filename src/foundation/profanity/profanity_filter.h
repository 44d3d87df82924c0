#pragma once

#include "engine/core/asset.h"
#include "foundation/singletons/isingleton.h"

#include <string>
#include <string_view>
#include <vector>

namespace Qor::ProfanityFilter {

// The authored word list, a data asset of its own.
class ProfanityFilterAsset : public Engine::DataAsset {
    RTTR_ENABLE(Engine::DataAsset)
public:
    // The forbidden words. An entry is compared with the lower-cased input, so an entry
    // with capitals never matches.
    std::vector<std::string> profanityFilterList;

    const std::vector<std::string>& Data() const { return profanityFilterList; }
};

// Tells whether a text the player wrote is a forbidden word. The filter is the data asset
// content/resources/ProfanityFilter.json, which names its word list:
//   {"type": "Qor.ProfanityFilter.ProfanityFilter",
//    "fields": {"profanityFilterAsset": {"asset": "ProfanityFilterList"}}}
class ProfanityFilter : public Engine::DataAsset, public ISingleton {
    RTTR_ENABLE(Engine::DataAsset)
public:
    static constexpr std::string_view fileName = "ProfanityFilter";

    Engine::Handle<ProfanityFilterAsset> profanityFilterAsset;

    // The filter, loaded on first use and kept; null when the resource is missing or of
    // another type.
    static ProfanityFilter* Instance();

    // True when the whole input, lower-cased by the device culture's rules, is one of the
    // words; a match is logged as "Profanity detected <input>!". An empty input is false
    // without loading the filter. A missing filter or word list is reported once (per
    // runtime) as a warning, and then nothing counts as profanity.
    static bool ContainsProfanity(std::string_view input);
};

} // namespace Qor::ProfanityFilter
