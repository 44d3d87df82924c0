#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Engine::Widgets {

// A stable bottom-up merge sort for comparisons that callers write by hand and that need not
// be a strict weak order: compare(a, b) < 0 puts a before b, as a three-way comparison does.
// Whatever the comparison answers (before both ways, after for an element and itself, or
// something new on every call), the sort makes the same fixed number of passes and every
// element comes out exactly once. On a tie, or an answer of "after", the element that came
// first stays first. The standard sorts promise neither for such comparisons.
template <class T, class Compare>
void StableSort(std::vector<T>& items, Compare compare)
{
    const std::size_t count = items.size();
    if (count < 2)
        return;
    std::vector<T> buffer;
    buffer.reserve(count);
    for (std::size_t width = 1; width < count; width *= 2) {
        buffer.clear();
        for (std::size_t start = 0; start < count; start += 2 * width) {
            const std::size_t middle = start + width < count ? start + width : count;
            const std::size_t end = start + 2 * width < count ? start + 2 * width : count;
            std::size_t left = start;
            std::size_t right = middle;
            while (left < middle && right < end) {
                // The right run's element goes first only when it is strictly before.
                if (compare(items[right], items[left]) < 0)
                    buffer.push_back(std::move(items[right++]));
                else
                    buffer.push_back(std::move(items[left++]));
            }
            while (left < middle)
                buffer.push_back(std::move(items[left++]));
            while (right < end)
                buffer.push_back(std::move(items[right++]));
        }
        items.swap(buffer);
    }
}

} // namespace Engine::Widgets
