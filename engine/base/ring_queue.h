#pragma once
// A first-in first-out queue on storage taken up front: pushing and popping never touch the heap
// until the owner asks for more room.
#include <algorithm>
#include <cstddef>
#include <vector>

template <class T>
class RingQueue {
public:
    explicit RingQueue(size_t capacity) : slots_(std::max<size_t>(capacity, 1)) {}

    size_t size() const { return size_; }
    size_t capacity() const { return slots_.size(); }
    bool empty() const { return size_ == 0; }
    bool full() const { return size_ == slots_.size(); }

    // The caller makes room first: a push onto a full queue is ignored.
    void push_back(const T& value) {
        if (full()) return;
        slots_[(head_ + size_) % slots_.size()] = value;
        ++size_;
    }
    // The index counts from the oldest.
    const T& operator[](size_t index) const { return slots_[(head_ + index) % slots_.size()]; }
    void pop_front(size_t count = 1) {
        count = std::min(count, size_);
        head_ = (head_ + count) % slots_.size();
        size_ -= count;
    }
    // Copies up to count of the oldest into out; returns how many.
    size_t copy_front(T* out, size_t count) const {
        count = std::min(count, size_);
        for (size_t i = 0; i < count; ++i) out[i] = (*this)[i];
        return count;
    }
    void clear() {
        head_ = 0;
        size_ = 0;
    }
    // Makes the storage at least this large, keeping the order (this allocates).
    void grow(size_t capacity) {
        if (capacity <= slots_.size()) return;
        std::vector<T> larger(capacity);
        for (size_t i = 0; i < size_; ++i) larger[i] = (*this)[i];
        slots_.swap(larger);
        head_ = 0;
    }

private:
    std::vector<T> slots_;
    size_t head_ = 0;
    size_t size_ = 0;
};
