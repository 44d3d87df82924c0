/*
 * Answers named axes and buttons from the keys that Input has sampled. Raw values and button edges
 * are worked out from the keys at each query, while smoothed axis values are stored and advance
 * only in Sample, which must run once per frame after the keys are sampled. The name indexes and
 * the smoothed values run parallel to the bindings, so they are rebuilt whenever the bindings are
 * replaced. A neutral flag, set by Reset and cleared by Sample, overrides all of these readings in
 * between.
 */
#include "engine/input/virtual_input.h"

#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input_configuration.h"
#include "engine/math/mathf.h"

#include <algorithm>

namespace Engine {
namespace {

bool AnyHeld(const std::vector<KeyCode>& keys)
{
    return std::any_of(keys.begin(), keys.end(), [](KeyCode key) { return Input::GetKey(key); });
}

// Whether the key was held in the previous frame, told from this frame's state and edges.
bool HeldBefore(KeyCode key) { return (Input::GetKey(key) && !Input::GetKeyDown(key)) || Input::GetKeyUp(key); }

float Raw(const InputBindings::Axis& axis)
{
    return (AnyHeld(axis.positive) ? 1.0f : 0.0f) - (AnyHeld(axis.negative) ? 1.0f : 0.0f);
}

} // namespace

InputBindings InputBindings::Defaults()
{
    InputBindings defaults;
    // Sensitivity and gravity are left to their member defaults of 3.
    defaults.axes.push_back({"Horizontal", {KeyCode::RightArrow, KeyCode::D}, {KeyCode::LeftArrow, KeyCode::A}});
    defaults.axes.push_back({"Vertical", {KeyCode::UpArrow, KeyCode::W}, {KeyCode::DownArrow, KeyCode::S}});
    defaults.buttons.push_back({"Cancel", {KeyCode::Escape}});
    defaults.buttons.push_back({"Submit", {KeyCode::Return}});
    return defaults;
}

VirtualInput::VirtualInput()
{
    if (const auto* configuration = Resources::Load<InputConfiguration>(InputConfiguration::ResourceName)) {
        // This is a copy, so a later Configure leaves the loaded asset as it was.
        bindings_ = configuration->bindings();
    } else {
        Log::Warning(std::string("Input: no input configuration in content/resources/") +
                     InputConfiguration::ResourceName + ".json; using the default axes and buttons");
        bindings_ = InputBindings::Defaults();
    }
    Index();
}

VirtualInput& VirtualInput::State() { return Runtime::Current().Service<VirtualInput>(); }

void VirtualInput::Index()
{
    // Emplace does not overwrite, so without clearing, names of the former bindings would keep
    // pointing at old positions.
    axisIndex_.clear();
    buttonIndex_.clear();
    // The first entry of a name wins, as the configuration's own check keeps it.
    for (std::size_t i = 0; i < bindings_.axes.size(); ++i)
        axisIndex_.emplace(bindings_.axes[i].name, i);
    for (std::size_t i = 0; i < bindings_.buttons.size(); ++i)
        buttonIndex_.emplace(bindings_.buttons[i].name, i);
    smoothed_.assign(bindings_.axes.size(), 0.0f);
}

void VirtualInput::Configure(InputBindings bindings)
{
    auto& state = State();
    state.bindings_ = std::move(bindings);
    state.Index();
}

const InputBindings& VirtualInput::bindings() { return State().bindings_; }

template <class Entry>
const Entry* VirtualInput::Find(const std::unordered_map<std::string, std::size_t>& index,
                                const std::vector<Entry>& entries, const char* kind, const std::string& name)
{
    // The pointer leads into the bindings' own vector and is good only until Configure replaces
    // them.
    if (const auto found = index.find(name); found != index.end())
        return &entries[found->second];
    // The kind is part of the key, so a name unknown both as an axis and as a button is logged
    // once for each.
    if (reported_.insert(std::string(kind) + ":" + name).second)
        Log::Error(std::string("Input: unknown ") + kind + " \"" + name + "\"");
    return nullptr;
}

const InputBindings::Axis* VirtualInput::FindAxis(const std::string& name)
{
    return Find(axisIndex_, bindings_.axes, "axis", name);
}

const InputBindings::Button* VirtualInput::FindButton(const std::string& name)
{
    return Find(buttonIndex_, bindings_.buttons, "button", name);
}

float VirtualInput::GetAxis(const std::string& name)
{
    auto& state = State();
    const auto* axis = state.FindAxis(name);
    if (!axis || state.neutral_)
        return 0.0f;
    // The entry's offset in the axes vector is also its place in smoothed_.
    return state.smoothed_[static_cast<std::size_t>(axis - state.bindings_.axes.data())];
}

float VirtualInput::GetAxisRaw(const std::string& name)
{
    auto& state = State();
    const auto* axis = state.FindAxis(name);
    return axis && !state.neutral_ ? Raw(*axis) : 0.0f;
}

// The keys of a button act as one. With a held, pressing b gives no Down, and releasing a while b
// stays held gives no Up.
bool VirtualInput::GetButton(const std::string& name, Edge edge)
{
    auto& state = State();
    const auto* button = state.FindButton(name);
    if (!button || state.neutral_)
        return false;
    const bool held = AnyHeld(button->keys);
    // The previous frame is asked only for an edge: a held test is made by conditions that
    // machines check every frame.
    const auto before = [button] { return std::any_of(button->keys.begin(), button->keys.end(), HeldBefore); };
    switch (edge) {
    case Edge::Held:
        return held;
    case Edge::Down:
        // A press taken by Input::ConsumeKeyDown reads as held before, so it gives no Down here
        // either.
        return held && !before();
    case Edge::Up:
        return !held && before();
    }
    return false;
}

void VirtualInput::Reset()
{
    auto& state = State();
    // Zeroing the smoothed values is not enough, since raw values and buttons are read straight
    // from the keys.
    state.neutral_ = true;
    std::fill(state.smoothed_.begin(), state.smoothed_.end(), 0.0f);
}

void VirtualInput::Sample(float unscaledDelta)
{
    neutral_ = false;
    for (std::size_t i = 0; i < bindings_.axes.size(); ++i) {
        const auto& axis = bindings_.axes[i];
        const float target = Raw(axis);
        // Opposite keys held together give target 0 and so use gravity. A direct reversal uses
        // sensitivity all the way: at 3 and a delta of 0.1, going from 1 to -1 passes 0.7, 0.4 and
        // 0.1.
        const float rate = target == 0.0f ? axis.gravity : axis.sensitivity;
        smoothed_[i] = Mathf::MoveTowards(smoothed_[i], target, rate * unscaledDelta);
    }
}

} // namespace Engine
