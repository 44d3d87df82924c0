/*
 * Keeps owned scene objects in order, with each object storing its own slot number so that Release
 * finds it without a search. Release leaves null holes, which holes_ counts; Compact squeezes them
 * out and renumbers. Methods that take or return an index compact first, since an index counts
 * objects and not slots. First, After and Snapshot step over holes and leave the slots where they
 * are.
 */
#include "engine/core/child_list.h"

#include "engine/core/scene_object.h"

namespace Engine {

// Constructor and destructor are defined here because destroying the unique_ptrs needs the
// complete SceneObject, which the header only declares.
ChildList::ChildList() = default;
ChildList::~ChildList() = default;

SceneObject* ChildList::At(std::size_t index) const
{
    Compact();
    return index < slots_.size() ? slots_[index].get() : nullptr;
}

std::size_t ChildList::IndexOf(const SceneObject& object) const
{
    Compact();
    return object.slot_;
}

SceneObject* ChildList::FirstFrom(std::size_t slot) const
{
    for (; slot < slots_.size(); ++slot)
        if (slots_[slot])
            return slots_[slot].get();
    return nullptr;
}

SceneObject* ChildList::After(const SceneObject& object) const { return FirstFrom(object.slot_ + 1); }

bool ChildList::Holds(const SceneObject& object) const
{
    // A slot number goes stale once its object has left, or may belong to another list, so the
    // pointer in the slot has to match too.
    return object.slot_ < slots_.size() && slots_[object.slot_].get() == &object;
}

void ChildList::Append(std::unique_ptr<SceneObject> object)
{
    object->slot_ = slots_.size();
    slots_.push_back(std::move(object));
}

void ChildList::Insert(std::size_t index, std::unique_ptr<SceneObject> object)
{
    Compact();
    if (index >= slots_.size()) {
        Append(std::move(object));
        return;
    }
    slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(index), std::move(object));
    // Requires a list without holes, as it dereferences every slot from index on; the Compact
    // above ensures that.
    Renumber(index);
}

std::unique_ptr<SceneObject> ChildList::Release(const SceneObject& object)
{
    if (!Holds(object))
        return nullptr;
    std::unique_ptr<SceneObject> out = std::move(slots_[object.slot_]);
    ++holes_;
    // Holes at the end go at once; elsewhere they wait until they are the majority.
    while (!slots_.empty() && !slots_.back()) {
        slots_.pop_back();
        --holes_;
    }
    // With 70 slots the 36th hole triggers this (72 > 70); short lists wait for at least 33 holes.
    // The cost of compacting is thus spread over many releases.
    if (holes_ > 32 && holes_ * 2 > slots_.size())
        Compact();
    return out;
}

void ChildList::Move(const SceneObject& object, std::size_t index)
{
    Compact();
    if (!Holds(object))
        return;
    const std::size_t from = object.slot_;
    // Holds has proved the list is not empty, so the subtraction cannot wrap.
    if (index >= slots_.size())
        index = slots_.size() - 1;
    if (index == from)
        return;
    std::unique_ptr<SceneObject> self = std::move(slots_[from]);
    slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(from));
    // The index is the final position, counted after the removal: moving B to 2 in A B C D gives A
    // C B D. Only slots from the smaller of the two positions on need new numbers.
    slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    Renumber(from < index ? from : index);
}

void ChildList::TakeAll(std::vector<std::unique_ptr<SceneObject>>& out)
{
    for (auto& slot : slots_)
        if (slot)
            out.push_back(std::move(slot));
    slots_.clear();
    holes_ = 0;
}

std::vector<SceneObject*> ChildList::Snapshot() const
{
    std::vector<SceneObject*> out;
    // The copy holds plain pointers: later changes to the list do not alter it, but it does not
    // keep the objects alive.
    out.reserve(size());
    for (auto& slot : slots_)
        if (slot)
            out.push_back(slot.get());
    return out;
}

void ChildList::Compact() const
{
    if (holes_ == 0)
        return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i]) {
            if (kept != i)
                slots_[kept] = std::move(slots_[i]);
            slots_[kept]->slot_ = kept;
            ++kept;
        }
    // The slots cut off are all null by now, since their objects were moved forward, so nothing is
    // destroyed.
    slots_.resize(kept);
    holes_ = 0;
}

void ChildList::Renumber(std::size_t from) const
{
    for (std::size_t i = from; i < slots_.size(); ++i)
        slots_[i]->slot_ = i;
}

} // namespace Engine
