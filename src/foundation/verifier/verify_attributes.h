#pragma once

// Rules that the asset verifier checks on authored fields, attached to registered fields as
// reflection metadata:
//
//   Class<Foo>("Qor.Foo").Field("clips", &Foo::clips, Qor::AssetVerifier::Attributes::VerifyNotEmptyAttribute{});
//
// A rule sees the field's value as a variant: a null or destroyed engine reference (handle,
// shared pointer or raw pointer) counts as null; a text is never null, only empty.

#include "engine/core/object.h"
#include "engine/reflection/attribute.h"

#include <rttr/variant.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Qor::AssetVerifier {

// Internal marks a misapplied rule rather than bad data.
enum class MessageSeverity : int { Internal = 1, Info = 2, Warning = 3, Error = 4 };

std::string_view SeverityName(MessageSeverity severity);

} // namespace Qor::AssetVerifier

namespace Qor::AssetVerifier::Attributes {

class AbstractVerifyFieldAttribute : public Engine::Reflection::Attribute {
public:
    struct Message {
        Message(std::string message, MessageSeverity severity, const Engine::Object* context = nullptr)
            : severity(severity), message(std::move(message)), context(context)
        {
        }
        MessageSeverity severity;
        std::string message;
        Engine::Handle<Engine::Object> context;
    };

    // Spelled as the authoring tools know it.
    MessageSeverity Serverity() const { return serverity; }
    void SetServerity(MessageSeverity value) { serverity = value; }

    // True when the value passes; otherwise adds exactly one message and returns false.
    virtual bool Verify(const rttr::variant& value, std::vector<Message>& messages) const = 0;

protected:
    MessageSeverity serverity = MessageSeverity::Error;
};

// Not null, and a referenced engine object is alive.
class VerifyNotNullAttribute : public AbstractVerifyFieldAttribute {
public:
    bool Verify(const rttr::variant& value, std::vector<Message>& messages) const override;
};

// Not null, and not an empty text.
class VerifyNotNullOrEmpty : public AbstractVerifyFieldAttribute {
public:
    bool Verify(const rttr::variant& value, std::vector<Message>& messages) const override;
};

// A text or collection with at least one element.
class VerifyNotEmptyAttribute : public AbstractVerifyFieldAttribute {
public:
    bool Verify(const rttr::variant& value, std::vector<Message>& messages) const override;
};

// A list without null or destroyed elements.
class VerifyContiguousAttribute : public AbstractVerifyFieldAttribute {
public:
    bool Verify(const rttr::variant& value, std::vector<Message>& messages) const override;
};

// A localization id that has a text in the current language.
class VerifyLocalizationAvailableAttribute : public AbstractVerifyFieldAttribute {
public:
    // Whether the localizer has a non-empty text for the id in its current language. The
    // localization service sets it; while none is set, no id is available.
    using Lookup = std::function<bool(const std::string& locaId)>;
    static void SetLookup(Lookup lookup);

    bool Verify(const rttr::variant& value, std::vector<Message>& messages) const override;
};

// The comparisons take a 32-bit integer or a float; any other value fails.
class VerifyGreaterAttribute : public AbstractVerifyFieldAttribute {
public:
    explicit VerifyGreaterAttribute(float value) : value(value) {}
    bool Verify(const rttr::variant& fieldValue, std::vector<Message>& messages) const override;
    float value;
};

class VerifyGreaterOrEqualAttribute : public AbstractVerifyFieldAttribute {
public:
    explicit VerifyGreaterOrEqualAttribute(float value) : value(value) {}
    bool Verify(const rttr::variant& fieldValue, std::vector<Message>& messages) const override;
    float value;
};

class VerifyLessAttribute : public AbstractVerifyFieldAttribute {
public:
    explicit VerifyLessAttribute(float value) : value(value) {}
    bool Verify(const rttr::variant& fieldValue, std::vector<Message>& messages) const override;
    float value;
};

class VerifyLessOrEqualAttribute : public AbstractVerifyFieldAttribute {
public:
    explicit VerifyLessOrEqualAttribute(float value) : value(value) {}
    bool Verify(const rttr::variant& fieldValue, std::vector<Message>& messages) const override;
    float value;
};

} // namespace Qor::AssetVerifier::Attributes
