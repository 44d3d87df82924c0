#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

class SceneObject;

// The owned, ordered list of a parent's children (or of a scene's roots). Each object
// keeps its slot in the list, so taking one out costs O(1): it leaves a hole that the
// next index-based read or a list mostly of holes squeezes out, keeping the order.
class ChildList {
public:
    ChildList();
    ~ChildList();
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;

    std::size_t size() const { return slots_.size() - holes_; }
    bool empty() const { return size() == 0; }

    SceneObject* At(std::size_t index) const;
    std::size_t IndexOf(const SceneObject& object) const;
    // The first object, and the one after `object`, skipping holes; null at the end.
    SceneObject* First() const { return FirstFrom(0); }
    SceneObject* After(const SceneObject& object) const;

    void Append(std::unique_ptr<SceneObject> object);
    void Insert(std::size_t index, std::unique_ptr<SceneObject> object);
    // Null when the object is not in this list.
    std::unique_ptr<SceneObject> Release(const SceneObject& object);
    void Move(const SceneObject& object, std::size_t index);
    // Moves every object out, in order, appending to `out`.
    void TakeAll(std::vector<std::unique_ptr<SceneObject>>& out);

    std::vector<SceneObject*> Snapshot() const;

private:
    SceneObject* FirstFrom(std::size_t slot) const;
    bool Holds(const SceneObject& object) const;
    void Compact() const;
    void Renumber(std::size_t from) const;

    // Holes are squeezed out lazily, also from const reads: the order never changes.
    mutable std::vector<std::unique_ptr<SceneObject>> slots_;
    mutable std::size_t holes_ = 0;
};

} // namespace Engine
