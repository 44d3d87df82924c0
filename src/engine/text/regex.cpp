#include "engine/text/regex.h"

#include "engine/core/log.h"
#include "engine/text/icu_string.h"

#include <unicode/regex.h>

namespace Engine {
namespace {

using Text::detail::FromIcu;
using Text::detail::ToIcu;

void LogFailure(const std::string& pattern, UErrorCode status)
{
    Log::Warning("Regex: matching '" + pattern + "' failed: " + u_errorName(status));
}

} // namespace

Regex::Regex(std::string_view pattern, unsigned options) : source_(pattern)
{
    std::uint32_t flags = 0;
    if (options & IgnoreCase)
        flags |= UREGEX_CASE_INSENSITIVE;
    if (options & Multiline)
        flags |= UREGEX_MULTILINE;
    if (options & DotAll)
        flags |= UREGEX_DOTALL;
    UErrorCode status = U_ZERO_ERROR;
    UParseError where;
    pattern_.reset(icu::RegexPattern::compile(ToIcu(pattern), flags, where, status));
    if (U_FAILURE(status)) {
        pattern_.reset();
        Log::Warning("Regex: invalid pattern '" + source_ + "' at offset " + std::to_string(where.offset) + ": " +
                     u_errorName(status));
    }
}

Regex::~Regex() = default;
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

bool Regex::IsMatch(std::string_view text) const
{
    if (!pattern_)
        return false;
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString input = ToIcu(text);
    const std::unique_ptr<icu::RegexMatcher> matcher(pattern_->matcher(input, status));
    const bool found = U_SUCCESS(status) && matcher->find(status);
    if (U_FAILURE(status)) {
        LogFailure(source_, status);
        return false;
    }
    return found;
}

std::vector<std::string> Regex::Matches(std::string_view text) const
{
    std::vector<std::string> matches;
    if (!pattern_)
        return matches;
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString input = ToIcu(text);
    const std::unique_ptr<icu::RegexMatcher> matcher(pattern_->matcher(input, status));
    while (U_SUCCESS(status) && matcher->find(status) && U_SUCCESS(status))
        matches.push_back(FromIcu(matcher->group(status)));
    if (U_FAILURE(status)) {
        LogFailure(source_, status);
        return {};
    }
    return matches;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const
{
    if (!pattern_)
        return std::string(text);
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString input = ToIcu(text);
    const std::unique_ptr<icu::RegexMatcher> matcher(pattern_->matcher(input, status));
    icu::UnicodeString result;
    if (U_SUCCESS(status))
        result = matcher->replaceAll(ToIcu(replacement), status);
    if (U_FAILURE(status)) {
        LogFailure(source_, status);
        return std::string(text);
    }
    return FromIcu(result);
}

} // namespace Engine
