/*
 * Keeps items in a vector whose length is the capacity, while the size counts the slots in use
 * from the front. Adding grows a full buffer; removing closes the gap and resets the freed slot to
 * a default value. Clearing resets only the count, so old items live on until they are
 * overwritten, trimmed away or released. Both members are public, so code that writes them must
 * keep the size within the capacity.
 */
#pragma once

// A growable array with a public buffer and size, cheap to clear, for readers that build tables line by
// line. Indexing checks the capacity, not the size.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

template <class T>
class BufferList {
public:
    // Negative, zero or positive, like a three-way comparison.
    using Comparison = std::function<int(const T&, const T&)>;

    std::unique_ptr<std::vector<T>> buffer;  // its size is the capacity; null when none
    int size = 0;

    int capacity() const { return buffer ? static_cast<int>(buffer->size()) : 0; }

    T& operator[](int index) { return Slot(index); }
    const T& operator[](int index) const { return const_cast<BufferList&>(*this).Slot(index); }

    template <class F>
    void ForEach(F&& visit) const {
        for (int i = 0; buffer && i < size; ++i) visit((*buffer)[static_cast<std::size_t>(i)]);
    }

    void Add(const T& item) {
        if (!buffer || size == capacity()) Grow();
        (*buffer)[static_cast<std::size_t>(size++)] = item;
    }

    void Insert(int index, const T& item) {
        // Growing first guarantees the free slot at the end that the shift below moves into.
        if (!buffer || size == capacity()) Grow();
        // A negative index, or one at or past the size, appends instead of failing.
        if (index < 0 || index >= size) {
            Add(item);
            return;
        }
        auto& items = *buffer;
        std::move_backward(items.begin() + index, items.begin() + size, items.begin() + size + 1);
        items[static_cast<std::size_t>(index)] = item;
        ++size;
    }

    int IndexOf(const T& item) const {
        for (int i = 0; buffer && i < size; ++i)
            if ((*buffer)[static_cast<std::size_t>(i)] == item) return i;
        return -1;
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }

    void RemoveAt(int index) {
        if (!buffer || index < 0 || index >= size) return;
        auto& items = *buffer;
        // Removing index 0 from a, b, c leaves b, c and a default value, with size 2. The reset
        // lets go of whatever the last slot held.
        std::move(items.begin() + index + 1, items.begin() + size, items.begin() + index);
        items[static_cast<std::size_t>(--size)] = T{};
    }

    T Pop() {
        // An empty list answers a default value, which looks the same as a stored default.
        if (size <= 0) return T{};
        T& slot = (*buffer)[static_cast<std::size_t>(--size)];
        T item = std::move(slot);
        slot = T{};
        return item;
    }

    void Clear() { size = 0; }
    void Release() {
        size = 0;
        buffer.reset();
    }

    void Trim() {
        if (size == 0) {
            buffer.reset();
        } else if (size < capacity()) {
            buffer = std::make_unique<std::vector<T>>(buffer->begin(), buffer->begin() + size);
        }
    }
    // The trimmed buffer itself; null when empty.
    const std::vector<T>* ToArray() {
        // The list still owns the result. The buffer is now exactly full, so the next Add
        // reallocates it and the pointer dangles.
        Trim();
        return buffer.get();
    }

    // Stable: a bubble sort whose passes start just before the first swap of the previous one.
    void Sort(const Comparison& comparison) {
        int start = 0;
        int followingStart = 0;
        const int last = size - 1;
        bool clean = false;
        while (!clean) {
            clean = true;
            for (int i = start; i < last; ++i) {
                T& a = (*buffer)[static_cast<std::size_t>(i)];
                T& b = (*buffer)[static_cast<std::size_t>(i + 1)];
                // Only a strictly positive result swaps, which keeps equal items in their order.
                if (comparison(a, b) > 0) {
                    std::swap(a, b);
                    clean = false;
                } else if (clean) {
                    // If the first swap is at 5, the last clean pair was 4 and the next pass
                    // starts at 3. The pairs before that are already in order, and a small item
                    // moves down only one place per pass.
                    followingStart = i == 0 ? 0 : i - 1;
                }
            }
            start = followingStart;
        }
    }

private:
    T& Slot(int index) {
        if (index < 0 || index >= capacity())
            throw std::out_of_range("BufferList: index outside the capacity");
        return (*buffer)[static_cast<std::size_t>(index)];
    }
    void Grow() {
        // Capacities run 32, 64, 128; a buffer trimmed to 5 goes back to 32, one trimmed to 20
        // goes to 40.
        const int grown = buffer ? std::max(capacity() * 2, 32) : 32;
        auto next = std::make_unique<std::vector<T>>(static_cast<std::size_t>(grown));
        if (buffer) std::move(buffer->begin(), buffer->begin() + size, next->begin());
        buffer = std::move(next);
    }
};
