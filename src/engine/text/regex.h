#pragma once

#include <unicode/uversion.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

U_NAMESPACE_BEGIN
class RegexPattern;
U_NAMESPACE_END

namespace Engine {

// A regular expression on ICU's engine: look-around, Unicode classes, and a heap-bound
// backtracking stack, so a long text fails cleanly instead of overflowing the call stack.
// A pattern that does not compile, or a match that runs out of stack, logs a warning and
// counts as no match. One instance may be used from several threads at once.
class Regex {
public:
    enum Options : unsigned { None = 0, IgnoreCase = 1, Multiline = 2, DotAll = 4 };

    explicit Regex(std::string_view pattern, unsigned options = None);
    ~Regex();
    Regex(Regex&&) noexcept;
    Regex& operator=(Regex&&) noexcept;

    bool IsValid() const { return pattern_ != nullptr; }
    const std::string& Pattern() const { return source_; }

    bool IsMatch(std::string_view text) const;
    // The texts of the successive, non-overlapping matches, left to right.
    std::vector<std::string> Matches(std::string_view text) const;

    // One match with where it lies in the text, in bytes of the UTF-8 input, and its
    // groups: groups[0] is the whole match, a group that took no part is empty.
    struct Match {
        std::size_t position = 0;
        std::size_t length = 0;
        std::vector<std::string> groups;
    };
    // The successive, non-overlapping matches, left to right, with their groups.
    std::vector<Match> MatchesWithGroups(std::string_view text) const;
    // Every match replaced; "$1" in the replacement stands for the first group. The text
    // comes back unchanged when nothing matches or the match fails.
    std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    std::string source_;
    std::unique_ptr<icu::RegexPattern> pattern_;
};

} // namespace Engine
