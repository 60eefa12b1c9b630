/*
 * Hands out free elements from the back of a vector and makes a new one only when it is empty.
 */
#include "game/debug/effects/trail_element_pool.h"

#include "platform/core/debug.h"

TrailElementPool::TrailElementPool(int count) {
    // Room for the elements a trail makes outside the pool and hands back later.
    stack_.reserve(static_cast<std::size_t>(count > 0 ? count : 0) + 2);
    // A negative count makes no elements and is recorded as zero.
    for (int i = 0; i < count; ++i) stack_.push_back(std::make_shared<TrailElement>());
    countAll_ = count > 0 ? count : 0;
}

std::shared_ptr<TrailElement> TrailElementPool::Get() {
    if (stack_.empty()) {
        ++countAll_;
        return std::make_shared<TrailElement>();
    }
    // A reused element still holds the positions of its last use, so the caller must overwrite
    // them.
    std::shared_ptr<TrailElement> element = std::move(stack_.back());
    stack_.pop_back();
    return element;
}

void TrailElementPool::Release(const std::shared_ptr<TrailElement>& element) {
    if (!stack_.empty() && stack_.back() == element) {
        platform::Debug::LogError(kDoubleRelease);
        return;
    }
    stack_.push_back(element);
}
