#pragma once
// A list borrowed for the length of one call from a store of spare lists that keep their storage, so
// a per-frame path (message delivery, hierarchy walks) stops asking the heap once warmed up. A nested
// call borrows a list of its own; each thread has its own store.
#include <utility>
#include <vector>

namespace platform {

template <class T>
class ScratchList {
public:
    ScratchList() {
        std::vector<std::vector<T>>& spare = Spare();
        if (!spare.empty()) {
            list_ = std::move(spare.back());
            spare.pop_back();
        }
    }
    ~ScratchList() {
        list_.clear();
        Spare().push_back(std::move(list_));
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;

    std::vector<T>& operator*() { return list_; }
    std::vector<T>* operator->() { return &list_; }

private:
    static std::vector<std::vector<T>>& Spare() {
        thread_local std::vector<std::vector<T>> spare;
        return spare;
    }

    std::vector<T> list_;
};

}  // namespace platform
