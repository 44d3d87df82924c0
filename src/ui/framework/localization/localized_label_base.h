#pragma once

#include "foundation/singletons/cached_component.h"

#include <string>

namespace Qor::UI {

// When a localized label fills its text: as it starts, each time it is enabled after that,
// and on "OnLocalize" when the language is not the one it last localized in.
class LocalizedLabelBase : public CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    // The language of the last localization; empty when never localized.
    const std::string& language() const { return language_; }

    virtual void Localize() = 0;
    void OnLocalize();

    void Start() override;
    void OnEnable() override;

protected:
    // Records the current language as the one localized in.
    void MarkLocalized();
    // A label never localized and without a key takes its shown text as its key, so an
    // authored text serves as its own localization id, and keeps it afterwards.
    void AdoptAuthoredKey(std::string& key, const std::string& shown) const
    {
        if (language_.empty() && key.empty())
            key = shown;
    }

private:
    bool started_ = false;
    std::string language_;
};

} // namespace Qor::UI
