#pragma once

#include "foundation/singletons/cached_component.h"

#include <map>
#include <string>

namespace Mewsly {

// Drives the cat model's animator: switchable poses (bools that stay set) and one-shot
// animations (triggers). It keeps every parameter it set, so the cat's code and the tests
// read them whether or not the cat has an animator, and forwards each to the animator on
// the cat's object when there is one.
class CatAnimation : public Qor::CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    // The one-shot of a cat eating an energy bar.
    void EatEnergyBar() { SetTrigger("EatEnergyBar"); }
    // The sleeping pose.
    void SetSleeping(bool sleeping) { SetBool("Sleep", sleeping); }

    // The poses of the cat's actions.
    void EnableSit(bool enable) { SetBool("Sit", enable); }
    void EnableLayBack(bool enable) { SetBool("Lay_Back", enable); }
    void EnableLayBelly(bool enable) { SetBool("Lay_Belly", enable); }
    void EnableLaySide(bool enable) { SetBool("Lay_Side", enable); }
    void EnableEating(bool enable) { SetBool("Feeding", enable); }
    void EnableDrinking(bool enable) { SetBool("Drinking", enable); }
    bool IsEating() const { return GetBool("Feeding"); }
    bool IsDrinking() const { return GetBool("Drinking"); }

    // The one-shots of the cat's actions.
    void StretchYawn() { SetTrigger("Stretch_Yawn"); }
    void ShakeLegs() { SetTrigger("Shake_Legs"); }
    void ShakeBody() { SetTrigger("Shake_Body"); }
    void ScareJump() { SetTrigger("Scare_Jump"); }
    void ScareJump2() { SetTrigger("Scare_Jump2"); }
    void GroomingLeft() { SetTrigger("GroomingLeft"); }
    void GroomingRight() { SetTrigger("GroomingRight"); }
    void GroomingPrivate() { SetTrigger("GroomingPrivate"); }
    void GroomingExtra() { SetTrigger("GroomingExtra"); }

    bool GetBool(const std::string& parameter) const;
    // How often the trigger has fired.
    int TriggerCount(const std::string& parameter) const;

private:
    void SetBool(const std::string& parameter, bool value);
    void SetTrigger(const std::string& parameter);

    std::map<std::string, bool> bools;
    std::map<std::string, int> triggers;
};

} // namespace Mewsly
