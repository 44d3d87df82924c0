/*
 * Edits, counts, matches, parses and escapes UTF-8 text. Rules about single characters, such as
 * word counts and white space, run on a UTF-16 copy, while escaping and version parsing work on
 * the bytes and the rest goes to the engine's text, culture and regex classes. The only state kept
 * between calls is the regular expressions, each built on first use. StripComments and GetComments
 * share one pattern, so the pieces one removes are the pieces the other returns.
 */
#include "foundation/extensions/string_extension.h"

#include "engine/core/log.h"
#include "engine/crypto/md5.h"
#include "engine/text/culture.h"
#include "engine/text/regex.h"

#include <charconv>
#include <stdexcept>
#include <vector>

namespace Qor::Extensions {
namespace {

// Block comments: the shortest text from "/*" to the next "*/". This is the language of
// the classic pattern (/\*([^*]|[\r\n]|(\*+([^*/]|[\r\n])))*\*+/), whose overlapping
// alternatives backtrack exponentially on an unclosed comment with line breaks.
const Engine::Regex& CommentPattern()
{
    // The lazy *? ends each match at the first closing mark, so text between two comments
    // survives, and [\s\S] lets a comment span lines. An opening mark that is never closed does
    // not match and stays in the text.
    static const Engine::Regex pattern(R"(/\*[\s\S]*?\*/)");
    return pattern;
}

// The ideographic space U+3000 lies just below the bound, so it does not count as a character.
bool IsWideScriptUnit(char16_t unit) { return unit >= 0x3001; }

bool ParseWholeNumber(std::string_view text, int& value)
{
    // std::from_chars accepts a leading minus sign, so the first character must be a digit; "-1"
    // and an empty part are refused here.
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for int sets the error, and trailing characters as in "1a" leave `end`
    // short of the text's end.
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

std::string StringExtension::Substitute(std::string_view text, std::string_view key, std::string_view value)
{
    if (text.empty()) {
        Engine::Log::Warning("Trying to substitute string values on an empty string!");
        return std::string(text);
    }
    // The key "name" looks for "{name}", and "{name}" is used as it stands, so both spellings
    // reach the same placeholder.
    const std::string placeholder = key.starts_with('{') && key.ends_with('}')
                                        ? std::string(key)
                                        : "{" + std::string(key) + "}";
    return Engine::Text::Replace(text, placeholder, value);
}

std::string StringExtension::ToMD5(std::string_view text) { return Engine::Crypto::Md5Hex(text); }

std::string StringExtension::StripComments(std::string_view text)
{
    if (text.empty())
        return std::string(text);
    return Engine::Text::Trim(CommentPattern().Replace(text, ""));
}

std::string StringExtension::GetComments(std::string_view text)
{
    std::string comments;
    for (const std::string& comment : CommentPattern().Matches(text))
        comments.append(comment).append("\n");
    return comments;
}

int StringExtension::CountWords(std::string_view text)
{
    int count = 0;
    bool inRun = false;
    for (const char16_t unit : Engine::Text::ToUtf16(text)) {
        // A wide character counts for itself and can also start a run: "ab 世界" gives 4, two for
        // the runs and two for the wide characters.
        count += IsWideScriptUnit(unit) ? 1 : 0;
        const bool white = Engine::Text::IsWhiteSpace(unit);
        count += !white && !inRun ? 1 : 0;
        inRun = !white;
    }
    return count;
}

int StringExtension::CountWordsFast(std::string_view text)
{
    using namespace Engine::Text;
    const std::u16string units = ToUtf16(text);
    int count = 0;
    // Comparing i + 1 with the size, not i with size - 1, keeps the unsigned arithmetic from
    // wrapping on an empty text.
    for (std::size_t i = 0; i + 1 < units.size(); ++i) {
        const char16_t next = units[i + 1];
        if (IsWhiteSpace(units[i]) && (IsLetter(next) || IsDigit(next) || IsPunctuation(next)))
            ++count;
    }
    // The first word has no white space before it, hence the extra 1: "a b" has one gap and gives
    // 2.
    return units.size() > 2 ? count + 1 : count;
}

bool StringExtension::ContainsIgnoreCase(std::string_view text, std::string_view part)
{
    return Engine::Text::ContainsOrdinalIgnoreCase(text, part);
}

bool StringExtension::Contains(std::string_view text, std::string_view part, Engine::StringComparison comparison)
{
    return Engine::Text::Contains(text, part, comparison);
}

bool StringExtension::EqualsIgnoreCase(std::string_view text, std::string_view other)
{
    return Engine::Text::EqualsOrdinalIgnoreCase(text, other);
}

bool StringExtension::IsEmailAddress(std::string_view text)
{
    // The anchors make the whole text match. After the host come one or more dotted parts of 2 or
    // 3 word characters, so a host followed by ".co.uk" repeats the group twice.
    static const Engine::Regex pattern(R"(^([\w\.\-]+)@([\w\-]+)((\.(\w){2,3})+)$)");
    return pattern.IsMatch(text);
}

std::string StringExtension::RemoveWhitespace(std::string_view text)
{
    std::u16string units = Engine::Text::ToUtf16(text);
    std::erase_if(units, [](char16_t unit) { return Engine::Text::IsWhiteSpace(unit); });
    return Engine::Text::ToUtf8(units);
}

std::string StringExtension::CamelCaseToSpaces(std::string_view text)
{
    // \B refuses a capital at the start of a word, so no space is put in front of the text. In
    // "HotelStars" the S matches because a non-capital follows, and $1 writes it back after the
    // space.
    static const Engine::Regex pattern(R"((\B[A-Z]+?(?=[A-Z][^A-Z])|\B[A-Z]+?(?=[^A-Z])))");
    return pattern.Replace(text, " $1");
}

bool StringExtension::TryParseCurrency(std::string_view text, double& value)
{
    // One text can be a valid amount in several cultures with different values, so the order of
    // this list decides the result.
    for (const Engine::Culture& culture : Engine::Culture::SpecificCultures()) {
        if (const auto parsed = culture.ParseCurrency(text)) {
            value = *parsed;
            return true;
        }
    }
    value = 0;
    return false;
}

bool StringExtension::TryParseVersion(std::string_view text, Engine::Version& version)
{
    // The reset comes before any check, so a failed parse leaves a default version and not the
    // caller's old value.
    version = {};
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t dot = text.find('.', start);
        // For the last part `dot` is npos and the length is far too large; substr cuts it at the
        // end of the text.
        parts.push_back(text.substr(start, dot - start));
        if (dot == std::string_view::npos)
            break;
        start = dot + 1;
    }
    if (parts.size() < 2 || parts.size() > 4)
        return false;
    // Parts not given keep their 0: "1.2" becomes 1, 2, 0, 0. "1..2" has an empty middle part and
    // fails.
    int values[4] = {};
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (!ParseWholeNumber(parts[i], values[i]))
            return false;
    version = {values[0], values[1], values[2], values[3]};
    return true;
}

Engine::Version StringExtension::ParseVersion(std::string_view text)
{
    Engine::Version version;
    if (!TryParseVersion(text, version))
        throw std::invalid_argument("versionString: '" + std::string(text) + "' is not a version of 2 to 4 parts");
    return version;
}

std::string StringExtension::Escape(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\t': escaped += "\\t"; break;
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        case '\f': escaped += "\\f"; break;
        // The backslash itself must be in this list, or Unescape could not tell an added backslash
        // from one of the text's own.
        case '\\': case '*': case '+': case '?': case '|': case '{': case '[':
        case '(': case ')': case '^': case '$': case '.': case '#': case ' ':
            escaped += '\\';
            escaped += c;
            break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string StringExtension::Unescape(std::string_view text)
{
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A lone backslash at the very end has nothing to escape and is kept.
        if (text[i] != '\\' || i + 1 == text.size()) {
            plain += text[i];
            continue;
        }
        // Advancing `i` here consumes the escaped character, so two backslashes followed by t
        // become one backslash and a t, not a tab.
        switch (const char c = text[++i]) {
        case 't': plain += '\t'; break;
        case 'n': plain += '\n'; break;
        case 'r': plain += '\r'; break;
        case 'f': plain += '\f'; break;
        default: plain += c;
        }
    }
    return plain;
}

void StringBuilderExtension::Clear(std::string& builder)
{
    builder.clear();
    // clear() alone keeps the capacity; shrink_to_fit asks the library to give it back.
    builder.shrink_to_fit();
}

} // namespace Qor::Extensions
