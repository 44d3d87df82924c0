#pragma once

#include "foundation/singletons/cached_component.h"

#include <map>
#include <string>

namespace Mewsly {

// Drives the cat model's animator: switchable poses (bools that stay set) and one-shot
// animations (triggers). The engine has no animator yet, so the parameters live here,
// where the cat's code and the tests read them.
class CatAnimation : public Qor::CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    // The one-shot of a cat eating an energy bar.
    void EatEnergyBar() { SetTrigger("EatEnergyBar"); }
    // The sleeping pose.
    void SetSleeping(bool sleeping) { SetBool("Sleep", sleeping); }

    bool GetBool(const std::string& parameter) const;
    // How often the trigger has fired.
    int TriggerCount(const std::string& parameter) const;

private:
    void SetBool(const std::string& parameter, bool value) { bools[parameter] = value; }
    void SetTrigger(const std::string& parameter) { ++triggers[parameter]; }

    std::map<std::string, bool> bools;
    std::map<std::string, int> triggers;
};

} // namespace Mewsly
