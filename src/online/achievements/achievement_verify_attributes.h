#pragma once

#include "foundation/verifier/verify_attributes.h"

namespace Mewsly {

// A list of achievements whose game ids are set and distinct.
class VerifyUniqueAchievementIdsAttribute : public Qor::AssetVerifier::Attributes::AbstractVerifyFieldAttribute {
public:
    bool Verify(const rttr::variant& value, std::vector<Message>& messages) const override;
};

} // namespace Mewsly
