#pragma once

#include "engine/input/input.h"

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

// The virtual axes and buttons with their keys resolved.
struct InputBindings {
    struct Axis {
        std::string name;
        std::vector<KeyCode> positive; // held: the raw value is +1
        std::vector<KeyCode> negative; // held: the raw value is -1 (both held: 0)
        float sensitivity = 3.0f;      // units per second towards a held direction
        float gravity = 3.0f;          // units per second back to 0 once nothing is held
    };
    struct Button {
        std::string name;
        std::vector<KeyCode> keys; // held while any of them is held
    };
    std::vector<Axis> axes;
    std::vector<Button> buttons;

    // "Horizontal" (arrows left and right, a and d), "Vertical" (arrows down and up, s and
    // w), "Cancel" (Escape) and "Submit" (Return): what the game uses when the authored
    // configuration is missing.
    static InputBindings Defaults();
};

// The virtual axes and buttons of the current runtime, configured from the authored input
// configuration (content/resources/InputConfiguration.json, or the defaults when it is
// missing) and advanced in each frame's input phase after the keys are sampled.
//
// Smoothing: the raw value of an axis is -1, 0 or +1 from its keys. The smoothed value
// moves towards it at `sensitivity` units per second while a direction is held, and back
// towards 0 at `gravity` units per second once none is, on unscaled time (a paused game
// still answers the keys). It never overshoots and lands exactly on the raw value, so at a
// fixed delta the sequence of values is the same on every run.
//
// An unknown axis or button name is logged once per name and reads 0 or false.
class VirtualInput {
public:
    enum class Edge { Held, Down, Up };

    VirtualInput();

    // Replaces the bindings; every axis starts again at rest.
    static void Configure(InputBindings bindings);
    static const InputBindings& bindings();

    static float GetAxis(const std::string& name);
    static float GetAxisRaw(const std::string& name);
    static bool GetButton(const std::string& name, Edge edge);
    // Every axis and button reads neutral until the next input phase; smoothed axes start
    // from rest again. Held keys give no new down edge when the neutral frame ends.
    static void Reset();

    // The input phase's step, after the keys of the frame are sampled.
    void Sample(float unscaledDelta);

private:
    static VirtualInput& State();
    // The entry of that name; an unknown name is logged the first time.
    template <class Entry>
    const Entry* Find(const std::unordered_map<std::string, std::size_t>& index, const std::vector<Entry>& entries,
                      const char* kind, const std::string& name);
    const InputBindings::Axis* FindAxis(const std::string& name);
    const InputBindings::Button* FindButton(const std::string& name);
    void Index();

    InputBindings bindings_;
    std::unordered_map<std::string, std::size_t> axisIndex_;
    std::unordered_map<std::string, std::size_t> buttonIndex_;
    std::vector<float> smoothed_; // by axis index
    std::set<std::string> reported_;
    bool neutral_ = false;
};

} // namespace Engine
