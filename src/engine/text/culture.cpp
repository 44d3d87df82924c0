/*
 * Formats, parses, compares and searches text by the rules of a culture, on top of ICU. A Culture
 * holds a name such as "en-US" and an ICU id such as "en_US", and its methods hand the id to the
 * helpers, which make a locale of it. Find takes only languages and language-country pairs that
 * ICU lists; Get and Current fall back to en-US. Formatters and currency symbols are cached behind
 * mutexes, while collators are made anew for each call.
 */
#include "engine/text/culture.h"

#include "engine/core/log.h"
#include "engine/text/icu_string.h"

#include <unicode/brkiter.h>
#include <unicode/coll.h>
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/stsearch.h>
#include <unicode/tblcoll.h>
#include <unicode/ucurr.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <utility>

namespace Engine {
namespace {

using Text::detail::FromIcu;
using Text::detail::ToIcu;

// The empty id is the invariant culture's and gives ICU's root locale.
icu::Locale ToLocale(const std::string& localeId)
{
    return localeId.empty() ? icu::Locale::getRoot() : icu::Locale(localeId.c_str());
}

// The languages, and the language-country pairs, that ICU carries data for.
struct KnownLocales {
    std::set<std::string> languages;
    std::set<std::pair<std::string, std::string>> regions;
};

// Built once, on first use, which a function-local static makes thread-safe. "en" adds a language,
// "en_US" also the pair (en, US), and "zh_Hant_TW" the pair (zh, TW), without the script.
const KnownLocales& Known()
{
    static const KnownLocales known = [] {
        KnownLocales k;
        for (std::int32_t i = 0; i < uloc_countAvailable(); ++i) {
            const icu::Locale locale(uloc_getAvailable(i));
            k.languages.insert(locale.getLanguage());
            if (*locale.getCountry())
                k.regions.emplace(locale.getLanguage(), locale.getCountry());
        }
        return k;
    }();
    return known;
}

// The ISO code of the culture's currency. A neutral culture takes the currency of the
// country its language most likely stands for ("de" -> EUR).
icu::UnicodeString CurrencyCode(const icu::Locale& locale)
{
    auto lookUp = [](const icu::Locale& l) -> icu::UnicodeString {
        UChar code[4] = {};
        UErrorCode status = U_ZERO_ERROR;
        const std::int32_t length = ucurr_forLocale(l.getName(), code, 4, &status);
        return U_SUCCESS(status) && length == 3 ? icu::UnicodeString(code, 3) : icu::UnicodeString();
    };
    icu::UnicodeString code = lookUp(locale);
    if (code.isEmpty()) {
        icu::Locale likely(locale);
        UErrorCode status = U_ZERO_ERROR;
        likely.addLikelySubtags(status);
        if (U_SUCCESS(status))
            code = lookUp(likely);
    }
    // XXX is the ISO 4217 code for no currency, so callers have three letters to work with even
    // when both attempts fail.
    return code.isEmpty() ? icu::UnicodeString(u"XXX") : code;
}

enum class NumberStyle : char { Number = 'N', Currency = 'C', Percent = 'P' };

// Formatters are immutable once made and safe to share between threads; they are kept
// for the life of the process, one per culture, style and number of decimals.
const icu::number::LocalizedNumberFormatter& Formatter(const std::string& localeId, NumberStyle style, int decimals)
{
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<icu::number::LocalizedNumberFormatter>> cache;

    // Two decimals in en-US give "en_US/N2". Without any one of the three parts, a caller could
    // get a formatter made for another culture, style or precision.
    const std::string key = localeId + '/' + static_cast<char>(style) + std::to_string(decimals);
    // The lock covers the building, so two threads do not make the same formatter. The returned
    // reference outlives the lock because entries are never removed or replaced.
    std::lock_guard lock(mutex);
    auto& slot = cache[key];
    if (!slot) {
        using namespace icu::number;
        const icu::Locale locale = ToLocale(localeId);
        // Halves round away from zero: 0.125 at two decimals gives 0.13. The sign setting drops
        // the minus of a rounded zero, so -0.4 at no decimals is "0", not "-0".
        auto settings = NumberFormatter::with()
                            .grouping(UNUM_GROUPING_ON_ALIGNED)
                            .roundingMode(UNUM_ROUND_HALFUP)
                            .sign(UNUM_SIGN_NEGATIVE);
        switch (style) {
        case NumberStyle::Number: settings = settings.precision(Precision::fixedFraction(decimals)); break;
        // The scale multiplies by 100 before the rounding: 0.256 at no decimals becomes 25.6 and
        // prints as 26 percent.
        case NumberStyle::Percent:
            settings = settings.unit(icu::MeasureUnit::getPercent())
                           .scale(Scale::powerOfTen(2))
                           .precision(Precision::fixedFraction(decimals));
            break;
        // `decimals` plays no part here: ICU takes the count from the currency, two for USD and
        // none for JPY. If the unit cannot be made, the amount is formatted as a plain number.
        case NumberStyle::Currency: {
            UErrorCode status = U_ZERO_ERROR;
            const icu::CurrencyUnit currency(CurrencyCode(locale).getTerminatedBuffer(), status);
            if (U_SUCCESS(status))
                settings = settings.unit(currency);
            break;
        }
        }
        slot = std::make_unique<LocalizedNumberFormatter>(settings.locale(locale));
    }
    return *slot;
}

std::string Format(const std::string& localeId, NumberStyle style, int decimals, double value)
{
    UErrorCode status = U_ZERO_ERROR;
    const auto formatted = Formatter(localeId, style, decimals).formatDouble(value, status);
    std::string text = FromIcu(formatted.toString(status));
    if (U_FAILURE(status)) {
        Log::Error(std::string("Culture: cannot format a number: ") + u_errorName(status));
        return std::to_string(value);
    }
    return text;
}

// Keeps negative counts away from ICU and limits the formatter cache to a hundred entries per
// culture and style. -1 becomes 0 and 120 becomes 99.
int ClampDecimals(int decimals)
{
    const int clamped = std::clamp(decimals, 0, 99);
    if (clamped != decimals)
        Log::Warning("Culture: " + std::to_string(decimals) + " decimals are out of range 0..99; using " +
                     std::to_string(clamped));
    return clamped;
}

// What a currency amount may hold in one culture, in UTF-8.
struct CurrencySymbols {
    std::string decimal, group, currencyDecimal, currencyGroup, plus, minus, currency;
};

const CurrencySymbols& SymbolsOf(const std::string& localeId)
{
    static std::mutex mutex;
    static std::map<std::string, CurrencySymbols> cache;

    std::lock_guard lock(mutex);
    if (const auto it = cache.find(localeId); it != cache.end())
        return it->second;
    const icu::Locale locale = ToLocale(localeId);
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(locale, status);
    CurrencySymbols s;
    if (U_SUCCESS(status)) {
        using Symbol = icu::DecimalFormatSymbols;
        s.decimal = FromIcu(symbols.getSymbol(Symbol::kDecimalSeparatorSymbol));
        s.group = FromIcu(symbols.getSymbol(Symbol::kGroupingSeparatorSymbol));
        s.currencyDecimal = FromIcu(symbols.getSymbol(Symbol::kMonetarySeparatorSymbol));
        s.currencyGroup = FromIcu(symbols.getSymbol(Symbol::kMonetaryGroupingSeparatorSymbol));
        s.plus = FromIcu(symbols.getSymbol(Symbol::kPlusSignSymbol));
        s.minus = FromIcu(symbols.getSymbol(Symbol::kMinusSignSymbol));
    }
    const icu::UnicodeString code = CurrencyCode(locale);
    UBool isChoiceFormat = false;
    std::int32_t length = 0;
    // ICU functions return at once when handed a failed status, so without the reset a failure
    // above would cost the currency symbol as well.
    status = U_ZERO_ERROR;
    const UChar* name = ucurr_getName(code.getBuffer(), locale.getName(), UCURR_SYMBOL_NAME, &isChoiceFormat, &length, &status);
    if (U_SUCCESS(status) && name)
        s.currency = FromIcu(icu::UnicodeString(name, length));
    return cache.emplace(localeId, std::move(s)).first->second;
}

// Whether token stands in text at pos; advances pos past it when it does. A space in
// the text also stands for a no-break space of the culture's separators.
bool Match(std::string_view text, std::size_t& pos, std::string_view token)
{
    // An empty token would match everywhere without moving pos, and the group branch of
    // ParseCurrencyWith would then loop for ever.
    if (token.empty())
        return false;
    std::size_t i = pos;
    std::size_t j = 0;
    while (j < token.size()) {
        if (i >= text.size())
            return false;
        // In UTF-8, U+00A0 takes two bytes and U+202F three, so one typed space moves the token on
        // by 2 or 3 but the text by 1.
        if (text[i] == ' ' && (token.substr(j, 2) == "\u00A0" || token.substr(j, 3) == "\u202F")) {
            j += token.substr(j, 2) == "\u00A0" ? 2 : 3;
            ++i;
        } else if (text[i] == token[j]) {
            ++i;
            ++j;
        } else {
            return false;
        }
    }
    // pos moves only on a full match, so callers can try one token after another at the same
    // place.
    pos = i;
    return true;
}

// Reads a prefix, the digits and a suffix; a sign and a currency symbol may each come once, on
// either side. In en-US, "($1,234.50)" sets sign and parens at "(", currency at "$", collects 1234
// and 50 around the separators and clears parens at ")", which gives -1234.5.
std::optional<double> ParseCurrencyWith(const CurrencySymbols& s, std::string_view text)
{
    std::size_t p = 0;
    bool negative = false, sign = false, parens = false, currency = false, decimal = false;
    std::string integer, fraction;

    auto white = [&] { return p < text.size() && (text[p] == ' ' || (text[p] >= '\t' && text[p] <= '\r')); };
    auto matchSign = [&] {
        if (Match(text, p, s.plus))
            return true;
        // A culture whose minus is U+2212 also takes the hyphen a keyboard types.
        if (!Match(text, p, s.minus) && !(s.minus == "\u2212" && Match(text, p, "-")))
            return false;
        negative = true;
        return true;
    };

    while (p < text.size()) {
        // White space is skipped only while no sign was read: "$ 5" is 5, but "- 5" stops at the
        // space, finds no digits and gives no value.
        if (white() && !sign)
            ++p;
        else if (!sign && matchSign())
            sign = true;
        else if (!sign && text[p] == '(') {
            sign = parens = negative = true;
            ++p;
        }
        else if (!currency && Match(text, p, s.currency))
            currency = true;
        else
            break;
    }
    // Before the currency symbol, the plain number separators count as well.
    while (p < text.size()) {
        // The decimal test comes first, so a mark that fits both roles is the decimal one. No
        // group separator is taken after it: "1.5,0" fails in en-US. Group sizes are not checked,
        // so "1,23" reads as 123.
        if (text[p] >= '0' && text[p] <= '9')
            (decimal ? fraction : integer) += text[p++];
        else if (!decimal && (Match(text, p, s.currencyDecimal) || (!currency && Match(text, p, s.decimal))))
            decimal = true;
        else if (!integer.empty() && !decimal &&
                 (Match(text, p, s.currencyGroup) || (!currency && Match(text, p, s.group))))
            continue;
        else
            break;
    }
    if (integer.empty() && fraction.empty())
        return std::nullopt;
    // A trailing sign counts when none came first: "5-" is -5, while "(5-)" fails because the
    // parenthesis was already the sign.
    while (p < text.size()) {
        if (white())
            ++p;
        else if (!sign && matchSign())
            sign = true;
        else if (parens && text[p] == ')') {
            parens = false;
            ++p;
        }
        else if (!currency && Match(text, p, s.currency))
            currency = true;
        else
            break;
    }
    // Unread text or a parenthesis left open, as in "(5", makes the whole text invalid.
    if (p != text.size() || parens)
        return std::nullopt;

    // from_chars takes only "." as the decimal point, so the number is put together anew: ".5"
    // becomes "0.5" and "5." becomes "5.0". One too large for a double gives no value.
    const std::string number = (integer.empty() ? "0" : integer) + '.' + (fraction.empty() ? "0" : fraction);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return negative ? -value : value;
}

std::unique_ptr<icu::RuleBasedCollator> MakeCollator(const std::string& localeId, bool ignoreCase)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(ToLocale(localeId), status));
    if (U_FAILURE(status) || !collator)
        return nullptr;
    // Secondary strength ignores case but keeps accents apart; tertiary also tells case apart.
    // StringSearch needs the rule-based type, hence the cast. On null the callers compare bytes
    // instead.
    collator->setStrength(ignoreCase ? icu::Collator::SECONDARY : icu::Collator::TERTIARY);
    return std::unique_ptr<icu::RuleBasedCollator>(dynamic_cast<icu::RuleBasedCollator*>(collator.release()));
}

enum class Edge { Start, End };

// Whether a run of whole characters (grapheme clusters) at the edge of the text collates
// equal to the part. Runs are tried from the shortest up, so the first equal one ends it.
bool MatchesAtEdge(const std::string& localeId, std::string_view text, std::string_view part, bool ignoreCase, Edge edge)
{
    if (part.empty())
        return true;
    const auto collator = MakeCollator(localeId, ignoreCase);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(ToLocale(localeId), status));
    if (!collator || U_FAILURE(status) || !characters)
        return edge == Edge::Start ? text.starts_with(part) : text.ends_with(part);
    const icu::UnicodeString whole = ToIcu(text);
    const icu::UnicodeString wanted = ToIcu(part);
    characters->setText(whole);
    const std::int32_t length = whole.length();
    // Runs start empty and grow by one character: "Hello" against the suffix "lo" tries "", "o"
    // and "lo". The length of the part cannot pick the run, since equal strings may differ in
    // length: ignoring case, "Straß" equals "strass". Whole characters keep "e" from matching an
    // "e" that carries a combining accent.
    for (std::int32_t boundary = edge == Edge::Start ? characters->first() : characters->last();
         boundary != icu::BreakIterator::DONE;
         boundary = edge == Edge::Start ? characters->next() : characters->previous()) {
        const icu::UnicodeString run =
            edge == Edge::Start ? whole.tempSubString(0, boundary) : whole.tempSubString(boundary, length - boundary);
        status = U_ZERO_ERROR;
        if (collator->compare(run, wanted, status) == UCOL_EQUAL && U_SUCCESS(status))
            return true;
    }
    return false;
}

// Guards the two below: the name given to SetCurrent, and the culture last resolved, which is
// empty until Current() is asked.
std::mutex currentMutex;
std::optional<std::string> currentOverride;
std::optional<Culture> current;

} // namespace

Culture::Culture(std::string name, std::string localeId, bool neutral)
    : name_(std::move(name)), localeId_(std::move(localeId)), neutral_(neutral)
{
}

Culture Culture::EnUs() { return Culture("en-US", "en_US", false); }
Culture Culture::Invariant() { return Culture("", "", false); }

std::optional<Culture> Culture::Find(std::string_view name)
{
    // Language tags take hyphens only, so "en_US" is turned into "en-US" before parsing. An
    // undetermined language such as "und" parses but is turned down for its empty language.
    std::string tag(name);
    std::replace(tag.begin(), tag.end(), '_', '-');
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
    if (U_FAILURE(status) || locale.isBogus() || !*locale.getLanguage())
        return std::nullopt;
    const KnownLocales& known = Known();
    const std::string language = locale.getLanguage();
    const std::string country = locale.getCountry();
    // A well-formed tag need not be a known one: "de-JP" parses, but ICU lists no such pair. The
    // script is not checked.
    if (!known.languages.contains(language) || (!country.empty() && !known.regions.contains({language, country})))
        return std::nullopt;
    // The name takes ICU's spelling, not the caller's: "EN_us" becomes "en-US". A culture without
    // a country is neutral.
    std::string canonical = locale.toLanguageTag<std::string>(status);
    if (U_FAILURE(status))
        return std::nullopt;
    return Culture(std::move(canonical), locale.getName(), country.empty());
}

Culture Culture::Get(std::string_view name)
{
    // The invariant culture's name is empty too, but an empty request means the current culture.
    if (name.empty())
        return Current();
    if (auto culture = Find(name))
        return *std::move(culture);
    Log::Warning("Culture: unknown culture '" + std::string(name) + "'; using en-US");
    return EnUs();
}

// Resolves once and keeps the result until SetCurrent clears it. A name set there goes before
// LANG; "de_DE.UTF-8" is cut to "de_DE" and found as de-DE. No name, "C", "POSIX", an unknown name
// or a neutral one such as "de" leaves en-US, with a warning only for the unknown one.
Culture Culture::Current()
{
    std::string name;
    {
        std::lock_guard lock(currentMutex);
        if (current)
            return *current;
        if (currentOverride) {
            name = *currentOverride;
        } else if (const char* lang = std::getenv("LANG")) {
            name = lang;
        }
    }
    // A POSIX locale name: language_COUNTRY.encoding@modifier.
    name = name.substr(0, name.find_first_of(".@"));
    Culture resolved = EnUs();
    if (!name.empty() && name != "C" && name != "POSIX") {
        if (auto culture = Find(name); !culture)
            Log::Warning("Culture: unknown culture '" + name + "'; using en-US");
        else if (!culture->IsNeutral())
            resolved = *std::move(culture);
    }
    // The lock was released for the lookup, so another thread may have stored a result meanwhile;
    // that one is kept and returned.
    std::lock_guard lock(currentMutex);
    if (!current)
        current = resolved;
    return *current;
}

// The name is looked up only at the next Current(), which is where an unknown one is reported. An
// empty name drops the override, so LANG decides again.
void Culture::SetCurrent(std::string_view name)
{
    std::lock_guard lock(currentMutex);
    currentOverride = name.empty() ? std::nullopt : std::optional<std::string>(name);
    current.reset();
}

const std::vector<Culture>& Culture::SpecificCultures()
{
    // Ids without a country, such as "de", are left out, so the list holds no neutral culture.
    static const std::vector<Culture> cultures = [] {
        std::vector<Culture> list;
        for (std::int32_t i = 0; i < uloc_countAvailable(); ++i) {
            const icu::Locale locale(uloc_getAvailable(i));
            UErrorCode status = U_ZERO_ERROR;
            std::string tag = locale.toLanguageTag<std::string>(status);
            if (*locale.getCountry() && U_SUCCESS(status))
                list.push_back(Culture(std::move(tag), locale.getName(), false));
        }
        return list;
    }();
    return cultures;
}

std::string Culture::FormatNumber(double value, int decimals) const
{
    return Format(localeId_, NumberStyle::Number, ClampDecimals(decimals), value);
}

std::string Culture::FormatInteger(long long value) const
{
    UErrorCode status = U_ZERO_ERROR;
    // Format takes a double, which cannot hold every integer beyond 2^53: 9007199254740993 would
    // lose its last digit there.
    const auto formatted = Formatter(localeId_, NumberStyle::Number, 0).formatInt(value, status);
    std::string text = FromIcu(formatted.toString(status));
    return U_SUCCESS(status) ? text : std::to_string(value);
}

// The 0 only completes the cache key.
std::string Culture::FormatCurrency(double value) const { return Format(localeId_, NumberStyle::Currency, 0, value); }

std::string Culture::FormatPercent(double value, int decimals) const
{
    return Format(localeId_, NumberStyle::Percent, ClampDecimals(decimals), value);
}

std::optional<double> Culture::ParseCurrency(std::string_view text) const
{
    return ParseCurrencyWith(SymbolsOf(localeId_), text);
}

// Case mapping depends on the culture and can change the length: "I" lowers to a dotless "ı" in
// Turkish, and "ß" raises to "SS".
std::string Culture::ToLower(std::string_view text) const { return FromIcu(ToIcu(text).toLower(ToLocale(localeId_))); }
std::string Culture::ToUpper(std::string_view text) const { return FromIcu(ToIcu(text).toUpper(ToLocale(localeId_))); }

// Only the sign of the result has a meaning: the collator gives -1, 0 or 1, the byte comparison
// any int.
int Culture::Compare(std::string_view a, std::string_view b, bool ignoreCase) const
{
    const auto collator = MakeCollator(localeId_, ignoreCase);
    if (!collator)
        return a.compare(b);
    UErrorCode status = U_ZERO_ERROR;
    return collator->compare(ToIcu(a), ToIcu(b), status);
}

bool Culture::Contains(std::string_view text, std::string_view part, bool ignoreCase) const
{
    if (part.empty())
        return true;
    // ICU's search reports an empty text as an error, so that case is answered before.
    if (text.empty())
        return false;
    const auto collator = MakeCollator(localeId_, ignoreCase);
    if (!collator)
        return text.find(part) != std::string_view::npos;
    UErrorCode status = U_ZERO_ERROR;
    // The search goes by collation, so differences below the collator's strength do not stop a
    // match. If the construction fails, first() does nothing and the failed status gives false.
    icu::StringSearch search(ToIcu(part), ToIcu(text), collator.get(), nullptr, status);
    const std::int32_t found = search.first(status);
    return U_SUCCESS(status) && found != USEARCH_DONE;
}

bool Culture::StartsWith(std::string_view text, std::string_view prefix, bool ignoreCase) const
{
    return MatchesAtEdge(localeId_, text, prefix, ignoreCase, Edge::Start);
}

bool Culture::EndsWith(std::string_view text, std::string_view suffix, bool ignoreCase) const
{
    return MatchesAtEdge(localeId_, text, suffix, ignoreCase, Edge::End);
}

} // namespace Engine
