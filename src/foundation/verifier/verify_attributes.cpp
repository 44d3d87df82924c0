/*
 * Implements the verify rules that the asset verifier runs on reflected field values. Each Verify
 * receives the value as a variant and returns true when its rule holds; otherwise it appends one
 * message and returns false. A broken rule carries the severity set on the attribute, while
 * several rules answer a value of the wrong kind with Internal. IsNull decides for all of them
 * what counts as null, and Compare drives the four number rules. The localization rule depends on
 * a lookup handed in through SetLookup.
 */
#include "foundation/verifier/verify_attributes.h"

#include "engine/core/handle_types.h"
#include "engine/text/text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>

namespace Qor::AssetVerifier {

std::string_view SeverityName(MessageSeverity severity)
{
    switch (severity) {
    case MessageSeverity::Internal: return "Internal";
    case MessageSeverity::Info: return "Info";
    case MessageSeverity::Warning: return "Warning";
    case MessageSeverity::Error: return "Error";
    }
    // Reached by a severity that has no case above, such as one cast from an integer.
    return "Unknown";
}

} // namespace Qor::AssetVerifier

namespace Qor::AssetVerifier::Attributes {
namespace {

// The one lookup shared by all localization attributes, empty until SetLookup is called.
VerifyLocalizationAvailableAttribute::Lookup& LocalizationLookup()
{
    static VerifyLocalizationAvailableAttribute::Lookup lookup;
    return lookup;
}

// Container elements and shared pointers come wrapped; rules look at what they hold.
rttr::variant Unwrapped(rttr::variant value)
{
    // A loop, because wrappers can be nested: a list element may be a reference wrapper around a
    // shared pointer, which takes two rounds.
    while (value.is_valid() && value.get_type().is_wrapper())
        value = value.extract_wrapped_value();
    return value;
}

// Counts as null an invalid variant, a handle that yields no object, a null pointer and a pointer
// to an engine object that is no longer alive. A value held directly, such as 0 or an empty text,
// is not null; the rules that care about emptiness test it themselves.
bool IsNull(const rttr::variant& field)
{
    rttr::variant value = Unwrapped(field);
    if (!value.is_valid())
        return true;
    if (const Engine::HandleTypeInfo* handle = Engine::HandleTypes::Find(value.get_type()))
        return handle->get(value) == nullptr;
    if (value.get_type().is_pointer()) {
        // Compared with a null variant rather than seen through an rttr::instance: making an
        // instance of a null pointer binds a reference to it.
        if (value == rttr::variant(nullptr))
            return true;
        // The conversion fails for a pointer to something other than an engine object. Such a
        // pointer cannot be asked whether it is alive and counts as not null.
        bool isObject = false;
        const auto* object = value.convert<Engine::Object*>(&isObject);
        return isObject && !Engine::IsAlive(object);
    }
    return false;
}

// The element count of a text or a collection; none for any other value.
std::optional<std::size_t> Length(const rttr::variant& value)
{
    // The size is in bytes, which is enough for the comparison with zero it is used for.
    if (value.is_type<std::string>())
        return value.get_value<std::string>().size();
    if (value.is_sequential_container())
        return value.create_sequential_view().get_size();
    if (value.is_associative_container())
        return value.create_associative_view().get_size();
    return std::nullopt;
}

// The general decimal form: the shortest text that reads back as the same float.
std::string GeneralNumber(float number)
{
    // The shortest form of a float, with sign and exponent, takes about half of this buffer, so
    // the conversion cannot run out of room.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
    std::string text(buffer, end);
    // For finite numbers only the exponent letter changes: "1e+20" becomes "1E+20", and "0.5"
    // stays as it is.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// Only 32-bit integers and floats count as numbers; a double or a 64-bit integer gives none, and
// Compare then reports the field.
std::optional<float> Number(const rttr::variant& value)
{
    if (value.is_type<std::int32_t>())
        return static_cast<float>(value.get_value<std::int32_t>());
    if (value.is_type<float>())
        return value.get_value<float>();
    return std::nullopt;
}

template <class Passes>
bool Compare(const rttr::variant& field, float bound, Passes passes, const char* failure, MessageSeverity severity,
             std::vector<AbstractVerifyFieldAttribute::Message>& messages)
{
    const std::optional<float> number = Number(field);
    // A value that is not a number fails with the same message and severity as one out of bounds.
    // NaN fails as well, since each of the comparisons passed in is false for it.
    if (number && passes(*number, bound))
        return true;
    messages.emplace_back(failure + GeneralNumber(bound), severity);
    return false;
}

} // namespace

bool VerifyNotNullAttribute::Verify(const rttr::variant& value, std::vector<Message>& messages) const
{
    if (!IsNull(value))
        return true;
    messages.emplace_back("The field value can not be null.", serverity);
    return false;
}

bool VerifyNotNullOrEmpty::Verify(const rttr::variant& value, std::vector<Message>& messages) const
{
    // Only a text can fail for being empty; a value of another type passes as soon as it is not
    // null.
    if (!IsNull(value) && (!value.is_type<std::string>() || !value.get_value<std::string>().empty()))
        return true;
    messages.emplace_back("The field string value can not be null or empty.", serverity);
    return false;
}

bool VerifyNotEmptyAttribute::Verify(const rttr::variant& value, std::vector<Message>& messages) const
{
    // Null counts as length 0, so it gets the ordinary message for an empty field and not the
    // Internal one for a misapplied rule.
    const std::optional<std::size_t> length = IsNull(value) ? std::optional<std::size_t>(0) : Length(value);
    if (!length) {
        messages.emplace_back("VerifyNotEmptyAttribute can only be applied to strings or collection types.",
                              MessageSeverity::Internal);
        return false;
    }
    if (*length > 0)
        return true;
    messages.emplace_back("The field value can not be empty.", serverity);
    return false;
}

bool VerifyContiguousAttribute::Verify(const rttr::variant& value, std::vector<Message>& messages) const
{
    // A text holds characters and a map holds key-value pairs: neither can hold a null.
    const bool enumerable = !IsNull(value) && (value.is_type<std::string>() || value.is_sequential_container() ||
                                               value.is_associative_container());
    // A null value ends here too and is reported as Internal, like a field of the wrong type.
    if (!enumerable) {
        messages.emplace_back("VerifyContiguousAttribute can only be applied to enumerable types.",
                              MessageSeverity::Internal);
        return false;
    }
    if (!value.is_sequential_container())
        return true;
    for (const rttr::variant& element : value.create_sequential_view()) {
        // Stops at the first null, so a list with several still gives one message.
        if (IsNull(element)) {
            messages.emplace_back("The list can not contain null elements.", serverity);
            return false;
        }
    }
    return true;
}

void VerifyLocalizationAvailableAttribute::SetLookup(Lookup lookup) { LocalizationLookup() = std::move(lookup); }

bool VerifyLocalizationAvailableAttribute::Verify(const rttr::variant& value, std::vector<Message>& messages) const
{
    if (IsNull(value)) {
        messages.emplace_back("The field can not be null.", serverity);
        return false;
    }
    if (!value.is_type<std::string>()) {
        messages.emplace_back("The field is not a string.", MessageSeverity::Internal);
        return false;
    }
    const std::string& id = value.get_value<std::string>();
    const Lookup& lookup = LocalizationLookup();
    // Without a lookup no key can be confirmed, and each one is reported as missing.
    if (lookup && lookup(id))
        return true;
    constexpr std::size_t shown = 40;
    // Measured in UTF-16 units, so the cut cannot fall inside a two- or three-byte UTF-8 letter. A
    // key of 40 units is shown whole; one of 41 is shown as its first 40 and "...".
    const std::u16string units = Engine::Text::ToUtf16(id);
    const std::string text = units.size() > shown ? Engine::Text::ToUtf8(units.substr(0, shown)) + "..." : id;
    messages.emplace_back("The localization key '" + text + "' does not exist.", serverity);
    return false;
}

// The bound itself is refused: with a bound of 0 a field of 0 gives "... less or equal than 0",
// while 0.5 passes.
bool VerifyGreaterAttribute::Verify(const rttr::variant& fieldValue, std::vector<Message>& messages) const
{
    return Compare(fieldValue, value, [](float v, float bound) { return v > bound; },
                   "The number value can not be less or equal than ", serverity, messages);
}

// The bound itself passes: with a bound of 1, 1 is accepted and 0.5 is reported.
bool VerifyGreaterOrEqualAttribute::Verify(const rttr::variant& fieldValue, std::vector<Message>& messages) const
{
    return Compare(fieldValue, value, [](float v, float bound) { return v >= bound; },
                   "The number value can not be less than ", serverity, messages);
}

// Strict like VerifyGreaterAttribute: with a bound of 10, 10 is reported and 9.5 passes.
bool VerifyLessAttribute::Verify(const rttr::variant& fieldValue, std::vector<Message>& messages) const
{
    return Compare(fieldValue, value, [](float v, float bound) { return v < bound; },
                   "The number value can not be greater or equal than ", serverity, messages);
}

// Includes the bound: with a bound of 10, 10 passes and 10.5 is reported.
bool VerifyLessOrEqualAttribute::Verify(const rttr::variant& fieldValue, std::vector<Message>& messages) const
{
    return Compare(fieldValue, value, [](float v, float bound) { return v <= bound; },
                   "The number value can not be greater than ", serverity, messages);
}

} // namespace Qor::AssetVerifier::Attributes
