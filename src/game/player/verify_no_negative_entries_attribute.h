#pragma once

#include "foundation/verifier/verify_attributes.h"

namespace Mewsly {

// A list of 32-bit integers without an entry below 0.
class VerifyNoNegativeEntriesAttribute : public Qor::AssetVerifier::Attributes::AbstractVerifyFieldAttribute {
public:
    bool Verify(const rttr::variant& value, std::vector<Message>& messages) const override;
};

} // namespace Mewsly
