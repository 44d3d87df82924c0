#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A culture on ICU's own data (no system locales needed): number formats, case rules
// and collation of a language, or of a language in one country ("specific").
// Copies are cheap; every operation may run on any thread.
class Culture {
public:
    // The device culture: the one given to SetCurrent, else the one LANG names
    // ("de_DE.UTF-8"). A neutral, unknown or missing culture gives en-US.
    static Culture Current();
    // Overrides the device culture; an empty name goes back to LANG, read anew.
    static void SetCurrent(std::string_view name);

    // A culture by name ("de-DE", "de_DE", "de"); none when ICU does not know it.
    static std::optional<Culture> Find(std::string_view name);
    // By name, with the empty name meaning Current(). An unknown name logs a warning
    // and gives en-US.
    static Culture Get(std::string_view name);
    static Culture EnUs();
    // Culture-free rules, for invariant comparisons.
    static Culture Invariant();
    // Every specific culture ICU knows, in ICU's order.
    static const std::vector<Culture>& SpecificCultures();

    // BCP 47 ("en-US"); empty for the invariant culture.
    const std::string& Name() const { return name_; }
    // A language without a country.
    bool IsNeutral() const { return neutral_; }

    // Numbers with digit grouping, halves rounded away from zero, and no sign on a value
    // that rounds to zero. "N<decimals>": decimals are limited to 0..99.
    std::string FormatNumber(double value, int decimals) const;
    std::string FormatInteger(long long value) const;
    // "C": the culture's currency, with its symbol and its number of decimals.
    std::string FormatCurrency(double value) const;
    // "P<decimals>": value × 100 with the culture's percent sign.
    std::string FormatPercent(double value, int decimals) const;
    // A currency amount: leading and trailing white space, sign and currency symbol,
    // parentheses for a negative amount, the culture's group and decimal separators.
    std::optional<double> ParseCurrency(std::string_view text) const;

    std::string ToLower(std::string_view text) const;
    std::string ToUpper(std::string_view text) const;
    // Collation order: negative, 0 or positive.
    int Compare(std::string_view a, std::string_view b, bool ignoreCase = false) const;
    // Substring test by collation; an empty part is always contained.
    bool Contains(std::string_view text, std::string_view part, bool ignoreCase = false) const;
    // Prefix and suffix tests by collation: some leading (trailing) run of whole characters
    // of the text collates equal to the part, so "cafe\u0301" starts with "caf\u00e9" but
    // not with "cafe". An empty part always matches.
    bool StartsWith(std::string_view text, std::string_view prefix, bool ignoreCase = false) const;
    bool EndsWith(std::string_view text, std::string_view suffix, bool ignoreCase = false) const;

    friend bool operator==(const Culture& a, const Culture& b) { return a.localeId_ == b.localeId_; }

private:
    Culture(std::string name, std::string localeId, bool neutral);

    std::string name_;
    std::string localeId_; // ICU's id ("en_US"); empty for the root locale
    bool neutral_ = false;
};

} // namespace Engine
