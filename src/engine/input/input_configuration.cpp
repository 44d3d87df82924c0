/*
 * Turns the authored axis and button settings into bindings with resolved key codes, and drops or
 * replaces what cannot be used instead of failing. Resolve walks the axes, then the buttons; an
 * entry must pass the name check before its keys and rates are converted. The helper keeps only
 * the log prefix, so the sets of used names live in Resolve.
 */
#include "engine/input/input_configuration.h"

#include "engine/core/log.h"

#include <cmath>
#include <set>

namespace Engine {
namespace {

constexpr float kDefaultRate = 3.0f;

class Resolver {
public:
    explicit Resolver(const InputConfiguration& configuration) : where_("Input configuration '" + configuration.name() + "'") {}

    // Whether the entry may stand: it has a name not used before by an entry of its kind.
    bool Admit(std::set<std::string>& used, const std::string& kind, const std::string& name)
    {
        if (name.empty()) {
            Log::Warning(where_ + ": a nameless " + kind + " is left out");
            return false;
        }
        // The name is taken here, before the keys are looked at, so an entry whose keys all turn
        // out unknown still blocks a later one of the same name.
        if (!used.insert(name).second) {
            Log::Warning(where_ + ": the " + kind + " \"" + name + "\" is defined twice; the first one stands");
            return false;
        }
        return true;
    }

    std::vector<KeyCode> Keys(const std::string& owner, const std::vector<std::string>& names)
    {
        std::vector<KeyCode> keys;
        for (const std::string& name : names) {
            if (const auto key = Input::KeyFromName(name))
                keys.push_back(*key);
            else
                Log::Warning(where_ + ": \"" + owner + "\" names the unknown key \"" + name + "\"; the key is left out");
        }
        return keys;
    }

    float Rate(const std::string& owner, const char* field, float value)
    {
        // NaN fails the comparison and infinity fails isfinite, so both end up as 3, like zero and
        // negative numbers.
        if (value > 0.0f && std::isfinite(value))
            return value;
        Log::Warning(where_ + ": the " + field + " of \"" + owner + "\" is not a positive number; it is 3");
        return kDefaultRate;
    }

private:
    std::string where_;
};

} // namespace

InputBindings InputConfiguration::Resolve() const
{
    Resolver resolver(*this);
    InputBindings out;
    std::set<std::string> axisNames;
    for (const InputAxisSetting& axis : axes) {
        if (!resolver.Admit(axisNames, "axis", axis.name))
            continue;
        out.axes.push_back({axis.name, resolver.Keys(axis.name, axis.positiveKeys),
                            resolver.Keys(axis.name, axis.negativeKeys),
                            resolver.Rate(axis.name, "sensitivity", axis.sensitivity),
                            resolver.Rate(axis.name, "gravity", axis.gravity)});
    }
    // A second set, so an axis and a button may share a name.
    std::set<std::string> buttonNames;
    for (const InputButtonSetting& button : buttons) {
        if (!resolver.Admit(buttonNames, "button", button.name))
            continue;
        out.buttons.push_back({button.name, resolver.Keys(button.name, button.keys)});
    }
    return out;
}

} // namespace Engine
