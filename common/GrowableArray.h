#pragma once

#include <algorithm>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <utility>

namespace Quibblix::Common {

// An array of plain values in one malloc block. Unlike std::vector it hands the unused end of its
// block back in place, as realloc shrinks without copying, and it grows by realloc, which moves a
// large block by remapping its pages rather than copying them. So a builder can size it from a
// generous estimate, write straight into it and trim it to what it holds at no cost.
template <class T> class GrowableArray {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    GrowableArray() = default;
    GrowableArray(GrowableArray&& other) noexcept
        : items(std::exchange(other.items, nullptr)), count(std::exchange(other.count, 0)),
          capacity(std::exchange(other.capacity, 0))
    {
    }
    GrowableArray& operator=(GrowableArray&& other) noexcept
    {
        std::swap(items, other.items);
        std::swap(count, other.count);
        std::swap(capacity, other.capacity);
        return *this;
    }
    ~GrowableArray() { std::free(items); }

    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    T* data() { return items; }
    const T* data() const { return items; }
    T* begin() { return items; }
    T* end() { return items + count; }
    const T* begin() const { return items; }
    const T* end() const { return items + count; }
    T& operator[](size_t i) { return items[i]; }
    const T& operator[](size_t i) const { return items[i]; }

    void Reserve(size_t wanted)
    {
        if (wanted > capacity)
            Reallocate(wanted);
    }

    // Room for more items at the end, left uninitialised; returns the first of them.
    T* Append(size_t more)
    {
        if (count + more > capacity)
            Reallocate(std::max(capacity * 2, count + more));
        T* const at = items + count;
        count += more;
        return at;
    }

    void PushBack(const T& item) { *Append(1) = item; }

    // New items are left uninitialised.
    void Resize(size_t wanted)
    {
        Reserve(wanted);
        count = wanted;
    }

    // Gives the block's unused end back.
    void Trim()
    {
        if (capacity > count)
            Reallocate(count);
    }

private:
    void Reallocate(size_t wanted)
    {
        if (wanted == 0) {
            std::free(items);
            items = nullptr;
            capacity = 0;
            return;
        }
        void* const block = std::realloc(items, wanted * sizeof(T));
        if (!block)
            throw std::bad_alloc();
        items = static_cast<T*>(block);
        capacity = wanted;
    }

    T* items = nullptr;
    size_t count = 0;
    size_t capacity = 0;
};

} // namespace Quibblix::Common
