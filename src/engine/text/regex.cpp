/*
 * Compiles a pattern once with ICU and runs it over UTF-8 texts. A matching call converts its text
 * to ICU's UTF-16 string, makes a matcher of its own from the compiled pattern and turns the
 * results back into UTF-8, so the search state stays local to the call. The pattern pointer is
 * also the validity flag: while it is null, searches find nothing and a replacement returns its
 * input.
 */
#include "engine/text/regex.h"

#include "engine/core/log.h"
#include "engine/text/icu_string.h"

#include <unicode/regex.h>

#include <cstdint>
#include <utility>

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

// Defined here, where RegexPattern is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it. A moved-from object holds no pattern and counts as
// invalid.
Regex::~Regex() = default;
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

bool Regex::IsMatch(std::string_view text) const
{
    if (!pattern_)
        return false;
    UErrorCode status = U_ZERO_ERROR;
    // The matcher refers to this string instead of copying it, so the string has to outlive the
    // matcher.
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
    // The status is tested before find because a failed creation leaves no matcher to call, and
    // after it so that no group is read from a failed search.
    while (U_SUCCESS(status) && matcher->find(status) && U_SUCCESS(status))
        matches.push_back(FromIcu(matcher->group(status)));
    // A failure part-way also drops the matches already collected, so a caller gets the full list
    // or an empty one.
    if (U_FAILURE(status)) {
        LogFailure(source_, status);
        return {};
    }
    return matches;
}

std::vector<Regex::Match> Regex::MatchesWithGroups(std::string_view text) const
{
    std::vector<Match> matches;
    if (!pattern_)
        return matches;
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString input = ToIcu(text);
    const std::unique_ptr<icu::RegexMatcher> matcher(pattern_->matcher(input, status));
    // ICU counts UTF-16 units; the byte offsets grow segment by segment, left to right.
    std::int32_t unitsSeen = 0;
    std::size_t bytesSeen = 0;
    // Positions must be asked for in ascending order, since only the text after the last one is
    // converted. In "éa" a match of "a" runs from unit 1 to 2: the calls give 2 and 3 bytes, so
    // position is 2 and length 1.
    const auto bytesAt = [&](std::int32_t units) {
        bytesSeen += FromIcu(input.tempSubStringBetween(unitsSeen, units)).size();
        unitsSeen = units;
        return bytesSeen;
    };
    while (U_SUCCESS(status) && matcher->find(status) && U_SUCCESS(status)) {
        const std::int32_t start = matcher->start(status);
        const std::int32_t end = matcher->end(status);
        Match match;
        match.position = bytesAt(start);
        match.length = bytesAt(end) - match.position;
        const std::int32_t groupCount = matcher->groupCount();
        for (std::int32_t g = 0; g <= groupCount && U_SUCCESS(status); ++g)
            match.groups.push_back(FromIcu(matcher->group(g, status)));
        matches.push_back(std::move(match));
    }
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
