#pragma once

// Conversions between the project's UTF-8 texts and ICU's strings, for the text sources.

#include <unicode/unistr.h>

#include <string>
#include <string_view>

namespace Engine::Text::detail {

inline icu::UnicodeString ToIcu(std::string_view text)
{
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
}

inline std::string FromIcu(const icu::UnicodeString& text)
{
    std::string out;
    text.toUTF8String(out);
    return out;
}

} // namespace Engine::Text::detail
