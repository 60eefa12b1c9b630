#pragma once
// A list borrowed for the length of one call from a store of spare lists that keep their storage, so
// a per-frame path (message delivery, hierarchy walks) stops asking the heap once warmed up. A nested
// call borrows a list of its own; each thread has its own store. Once a thread's store is gone (its
// exit, while static objects may still send messages) lists are plain ones again.
#include <utility>
#include <vector>

namespace platform {

template <class T>
class ScratchList {
public:
    ScratchList() {
        std::vector<std::vector<T>>* const spare = Spare();
        if (spare && !spare->empty()) {
            list_ = std::move(spare->back());
            spare->pop_back();
        }
    }
    ~ScratchList() {
        if (std::vector<std::vector<T>>* const spare = Spare()) {
            list_.clear();
            spare->push_back(std::move(list_));
        }
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;

    std::vector<T>& operator*() { return list_; }
    std::vector<T>* operator->() { return &list_; }

private:
    static std::vector<std::vector<T>>* Spare() {
        // Trivially destructible, so still readable after the store below is destroyed.
        thread_local bool over = false;
        struct Store {
            std::vector<std::vector<T>> lists;
            ~Store() { over = true; }
        };
        if (over) return nullptr;
        thread_local Store store;
        return &store.lists;
    }

    std::vector<T> list_;
};

}  // namespace platform
