#include "device/localization/localizer.h"
#include "foundation/verifier/verify_attributes.h"

namespace {

// The asset verifier sits below the localizer; this is where the two meet, so every
// program that has the localizer checks localization ids against its table.
const bool linked = [] {
    Qor::AssetVerifier::Attributes::VerifyLocalizationAvailableAttribute::SetLookup(
        [](const std::string& id) { return Qor::Localization::Localizer::ContainsLocalizedString(id); });
    return true;
}();

} // namespace
