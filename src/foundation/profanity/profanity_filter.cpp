/*
 * Decides whether a text equals an entry of an authored word list. A check lowers the text's case,
 * then scans the list named by a filter asset that is loaded at first need. The loaded handle and
 * the record of the warning share one state object per runtime, so a new runtime loads and warns
 * afresh.
 */
#include "foundation/profanity/profanity_filter.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/reflection/registration.h"
#include "engine/text/culture.h"

#include <algorithm>
#include <utility>

namespace Qor::ProfanityFilter {
namespace {

struct FilterState {
    Engine::Handle<ProfanityFilter> instance;
    bool missingReported = false;
};

FilterState& State() { return Engine::Runtime::Current().Service<FilterState>(); }

// The word list, or null after one warning for the runtime.
const ProfanityFilterAsset* WordList()
{
    const ProfanityFilter* filter = ProfanityFilter::Instance();
    // The filter and its list can each be missing; both cases end in null, and filter itself later
    // picks the wording of the warning.
    const ProfanityFilterAsset* list = filter ? filter->profanityFilterAsset.Get() : nullptr;
    // The exchange sets the flag and yields its old value, so only the first failure warns. It
    // stands after the list test so that a successful lookup leaves the flag alone.
    if (!list && !std::exchange(State().missingReported, true)) {
        Engine::Log::Warning(filter ? "ProfanityFilter: the filter names no word list (profanityFilterAsset); "
                                      "no text counts as profanity"
                                    : "ProfanityFilter: the resource '" + std::string(ProfanityFilter::fileName) +
                                          "' is missing or not a profanity filter; no text counts as profanity");
    }
    return list;
}

} // namespace

ProfanityFilter* ProfanityFilter::Instance()
{
    FilterState& state = State();
    // A failed load leaves the handle empty, so the next call tries again.
    if (!state.instance)
        state.instance = Engine::Resources::Load<ProfanityFilter>(std::string(fileName));
    return state.instance.Get();
}

bool ProfanityFilter::ContainsProfanity(std::string_view input)
{
    if (input.empty())
        return false;
    const ProfanityFilterAsset* list = WordList();
    if (!list)
        return false;
    const std::string lowered = Engine::Culture::Current().ToLower(input);
    const auto& words = list->Data();
    // Compares whole strings: with "bad" in the list, "BAD" matches but "bad word" does not.
    if (std::find(words.begin(), words.end(), lowered) == words.end())
        return false;
    Engine::Log::Info("Profanity detected " + std::string(input) + "!");
    return true;
}

} // namespace Qor::ProfanityFilter

RTTR_REGISTRATION
{
    using Engine::Reflection::Class;
    using namespace Qor::ProfanityFilter;
    Class<ProfanityFilterAsset>("Qor.ProfanityFilter.ProfanityFilterAsset")
        .Field("profanityFilterList", &ProfanityFilterAsset::profanityFilterList);
    Class<ProfanityFilter>("Qor.ProfanityFilter.ProfanityFilter")
        .Field("profanityFilterAsset", &ProfanityFilter::profanityFilterAsset);
}
