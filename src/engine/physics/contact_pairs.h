#pragma once

#include "engine/core/component.h"
#include "engine/core/component_events.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace Engine {

// One side of a touching pair: its collider, the collider's body (if any) and the body's
// object, with the collider's place in its world's order of arrival. `Space` names the
// world's types (collider, body, vector, contact point, collision record) and its hooks;
// see ContactSpace2D and ContactSpace3D.
template <class Space>
struct ContactParty {
    std::uint64_t id = 0;
    Handle<typename Space::Collider> collider;
    Handle<typename Space::Body> body;
    Handle<SceneObject> bodyObject;
    typename Space::Vector velocity{}; // the body's, as the pair met in the step
};

// Two colliders touching after a step; a.id < b.id. The normals point from a to b.
template <class Space>
struct ContactPair {
    ContactParty<Space> a;
    ContactParty<Space> b;
    bool trigger = false;
    std::vector<typename Space::ContactPoint> points;
    bool heard[2] = {false, false}; // whether a and b heard the enter (kept by the reporter)
};

// Turns the pairs touching after each step into enter, stay and exit reports and delivers
// them through the components' contact hooks: enter in the first step a pair touches, stay
// in every later step while it does, exit in the first step it no longer does. A pair whose
// collider left the world (disabled, deactivated, destroyed) gets its exit at the next step,
// delivered only to the party that remains.
//
// Each party's report goes to the components of its collider's object, then to those of its
// body's object when that is another one; the lower id of a pair hears first. A step's
// exits come first, then its enters, then its stays, each in the order of the pairs' ids, so
// the order depends only on the order colliders arrived. Handlers may subscribe, unsubscribe,
// disable and destroy objects while it runs: every delivery reads its parties again, a party
// that left the world in the meantime hears nothing more, an enter or stay whose other
// collider left is dropped (the exit follows at the next step), and only a party that heard
// a pair's enter hears its exit.
template <class Space>
class ContactReporter {
public:
    using Party = ContactParty<Space>;
    using Pair = ContactPair<Space>;

    // The collider left the world: it hears no more reports, and its pairs end.
    void Forget(std::uint64_t id) { gone_.insert(id); }
    void Report(std::vector<Pair> touching);

private:
    enum class Phase { Enter, Stay, Exit };
    static auto Key(const Pair& pair) { return std::make_tuple(pair.a.id, pair.b.id, pair.trigger); }
    static bool Before(const Pair& x, const Pair& y) { return Key(x) < Key(y); }
    void Deliver(Pair& pair, Phase phase) const;
    // Whether the party heard it.
    bool DeliverTo(const Party& self, const Party& other, const Pair& pair, bool selfIsA, Phase phase) const;

    std::vector<Pair> previous_; // ordered by (a.id, b.id, trigger)
    std::set<std::uint64_t> gone_;
};

template <class Space>
void ContactReporter<Space>::Report(std::vector<Pair> touching)
{
    std::sort(touching.begin(), touching.end(), Before);

    std::vector<Pair*> exits;
    std::vector<Pair*> enters;
    std::vector<Pair*> stays;
    auto was = previous_.begin();
    for (Pair& pair : touching) {
        for (; was != previous_.end() && Before(*was, pair); ++was)
            exits.push_back(&*was);
        if (was != previous_.end() && Key(*was) == Key(pair)) {
            pair.heard[0] = was->heard[0];
            pair.heard[1] = was->heard[1];
            stays.push_back(&pair);
            ++was;
        } else {
            enters.push_back(&pair);
        }
    }
    for (; was != previous_.end(); ++was)
        exits.push_back(&*was);

    for (Pair* pair : exits)
        Deliver(*pair, Phase::Exit);
    for (Pair* pair : enters)
        Deliver(*pair, Phase::Enter);
    for (Pair* pair : stays)
        Deliver(*pair, Phase::Stay);

    // A pair whose collider left during the delivery is kept: its exit comes at the next
    // step, to the party that remains. Colliders gone before this step have no pair left.
    previous_ = std::move(touching);
    std::set<std::uint64_t> referenced;
    for (const Pair& pair : previous_) {
        referenced.insert(pair.a.id);
        referenced.insert(pair.b.id);
    }
    std::erase_if(gone_, [&](std::uint64_t id) { return !referenced.count(id); });
}

template <class Space>
void ContactReporter<Space>::Deliver(Pair& pair, Phase phase) const
{
    for (int side = 0; side < 2; ++side) {
        if (phase != Phase::Enter && !pair.heard[side])
            continue;
        const bool heard =
            side == 0 ? DeliverTo(pair.a, pair.b, pair, true, phase) : DeliverTo(pair.b, pair.a, pair, false, phase);
        if (phase == Phase::Enter)
            pair.heard[side] = heard;
    }
}

template <class Space>
bool ContactReporter<Space>::DeliverTo(const Party& self, const Party& other, const Pair& pair, bool selfIsA,
                                       Phase phase) const
{
    // The receiving objects, read once: a handler may move the collider to another body.
    auto* collider = self.collider.Get();
    if (!collider || gone_.count(self.id))
        return false;
    if (phase != Phase::Exit && (!other.collider || gone_.count(other.id)))
        return false;
    const Handle<SceneObject> receivers[2] = {Handle<SceneObject>(collider->sceneObject()), self.bodyObject};

    for (int i = 0; i < 2; ++i) {
        if (gone_.count(self.id))
            return true;
        SceneObject* receiver = receivers[i].Get();
        if (!receiver || (i == 1 && receiver == receivers[0].Get()))
            continue;
        auto* otherCollider = other.collider.Get();
        if (phase != Phase::Exit && (!otherCollider || gone_.count(other.id)))
            return true;

        if (pair.trigger) {
            auto hook = phase == Phase::Enter  ? Space::kTriggerEnter
                        : phase == Phase::Stay ? Space::kTriggerStay
                                               : Space::kTriggerExit;
            DeliverHook(*receiver, hook, otherCollider);
            continue;
        }
        typename Space::Collision collision;
        collision.collider = otherCollider;
        collision.rigidbody = other.body.Get();
        collision.relativeVelocity = other.velocity - self.velocity;
        if (phase != Phase::Exit) {
            // The normals turned to point towards the receiver.
            const float towardsSelf = selfIsA ? -1.0f : 1.0f;
            for (const auto& point : pair.points)
                collision.contacts.push_back({point.point, point.normal * towardsSelf});
        }
        auto hook = phase == Phase::Enter  ? Space::kCollisionEnter
                    : phase == Phase::Stay ? Space::kCollisionStay
                                           : Space::kCollisionExit;
        DeliverHook(*receiver, hook, collision);
    }
    return true;
}

} // namespace Engine
