#pragma once
// A last-in-first-out stack of free trail elements, so a running trail records frames without
// allocating. It also takes back elements it did not make.
#include <memory>
#include <vector>

#include "game/debug/effects/trail_element.h"

class TrailElementPool {
public:
    static constexpr const char* kDoubleRelease = "TrailElementPool: the element is already in the pool";

    explicit TrailElementPool(int count);

    std::shared_ptr<TrailElement> Get();
    // An element already on top is refused with an error: storing it twice would hand it out twice.
    void Release(const std::shared_ptr<TrailElement>& element);

    int countAll() const { return countAll_; }
    int countInactive() const { return static_cast<int>(stack_.size()); }
    int countActive() const { return countAll_ - countInactive(); }

private:
    std::vector<std::shared_ptr<TrailElement>> stack_;
    int countAll_ = 0;
};
