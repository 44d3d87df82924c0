#include "engine/physics/physics_2d_contacts.h"

#include "engine/core/component_events.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody_2d.h"

#include <algorithm>
#include <tuple>

namespace Engine {
namespace {

auto Key(const Contact2D& pair) { return std::make_tuple(pair.a.id, pair.b.id, pair.trigger); }
bool Before(const Contact2D& x, const Contact2D& y) { return Key(x) < Key(y); }

} // namespace

void ContactReporter2D::Report(std::vector<Contact2D> touching)
{
    std::sort(touching.begin(), touching.end(), Before);

    std::vector<Contact2D*> exits;
    std::vector<Contact2D*> enters;
    std::vector<Contact2D*> stays;
    auto was = previous_.begin();
    for (Contact2D& pair : touching) {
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

    for (Contact2D* pair : exits)
        Deliver(*pair, Phase::Exit);
    for (Contact2D* pair : enters)
        Deliver(*pair, Phase::Enter);
    for (Contact2D* pair : stays)
        Deliver(*pair, Phase::Stay);

    // A pair whose collider left during the delivery is kept: its exit comes at the next
    // step, to the party that remains. Colliders gone before this step have no pair left.
    previous_ = std::move(touching);
    std::set<std::uint64_t> referenced;
    for (const Contact2D& pair : previous_) {
        referenced.insert(pair.a.id);
        referenced.insert(pair.b.id);
    }
    std::erase_if(gone_, [&](std::uint64_t id) { return !referenced.count(id); });
}

void ContactReporter2D::Deliver(Contact2D& pair, Phase phase) const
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

bool ContactReporter2D::DeliverTo(const ContactParty2D& self, const ContactParty2D& other, const Contact2D& pair,
                                  bool selfIsA, Phase phase) const
{
    // The receiving objects, read once: a handler may move the collider to another body.
    Collider2D* collider = self.collider.Get();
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
        Collider2D* otherCollider = other.collider.Get();
        if (phase != Phase::Exit && (!otherCollider || gone_.count(other.id)))
            return true;

        if (pair.trigger) {
            auto hook = phase == Phase::Enter  ? &Component::OnTriggerEnter2D
                        : phase == Phase::Stay ? &Component::OnTriggerStay2D
                                               : &Component::OnTriggerExit2D;
            DeliverHook(*receiver, hook, otherCollider);
            continue;
        }
        Collision2D collision;
        collision.collider = otherCollider;
        collision.rigidbody = other.body.Get();
        collision.relativeVelocity = {other.velocity.x - self.velocity.x, other.velocity.y - self.velocity.y};
        if (phase != Phase::Exit) {
            const float towardsSelf = selfIsA ? -1.0f : 1.0f;
            for (const ContactPoint2D& point : pair.points)
                collision.contacts.push_back(
                    {point.point, {point.normal.x * towardsSelf, point.normal.y * towardsSelf}});
        }
        auto hook = phase == Phase::Enter  ? &Component::OnCollisionEnter2D
                    : phase == Phase::Stay ? &Component::OnCollisionStay2D
                                           : &Component::OnCollisionExit2D;
        DeliverHook(*receiver, hook, collision);
    }
    return true;
}

} // namespace Engine
