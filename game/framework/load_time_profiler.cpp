/*
 * Keeps a static tree of timed blocks, with current_ pointing at the innermost open one. Begin
 * finds or creates a block below it and notes the start, End adds the time passed, and the report
 * methods walk the tree. The state has no lock; Begin and End rely on the thread check instead.
 */
#include "game/framework/load_time_profiler.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "platform/core/debug.h"
#include "platform/core/time.h"

bool LoadTimeProfiler::Enabled = false;
LoadTimeProfiler::BlockMap LoadTimeProfiler::topLevel_;
std::optional<std::thread::id> LoadTimeProfiler::mainThread_;
LoadTimeProfiler::Block* LoadTimeProfiler::current_ = nullptr;

std::int64_t LoadTimeProfiler::NowTicks() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    return std::chrono::duration_cast<Ticks>(platform::Time::wallClock().time_since_epoch()).count();
}

bool LoadTimeProfiler::OnMainThread(bool mayRecord) {
    const std::thread::id self = std::this_thread::get_id();
    if (!mainThread_ && mayRecord) mainThread_ = self;
    // While no thread is recorded the comparison is false, so an End before the first Begin is
    // logged and refused.
    if (mainThread_ == self) return true;
    platform::Debug::LogError(kWrongThread);
    return false;
}

void LoadTimeProfiler::Begin(std::string_view name, bool makeCurrent) {
    if (!Enabled || !OnMainThread(true)) return;
    BlockMap& target = current_ ? current_->children : topLevel_;
    // A name begun again under the same parent reuses its block, so its times add up instead of
    // starting from zero.
    auto it = target.find(name);
    if (it == target.end()) {
        auto block = std::make_unique<Block>();
        block->order = static_cast<int>(topLevel_.size());
        block->name = std::string(name);
        it = target.emplace(std::string(name), std::move(block)).first;
    }
    Block* block = it->second.get();
    block->start = NowTicks();
    if (current_) block->parent = current_;
    // Without makeCurrent the block is timed as a leaf, and the next Begin creates its sibling
    // rather than its child.
    if (makeCurrent) current_ = block;
}

LoadTimeProfiler::Block* LoadTimeProfiler::Find(std::string_view name) {
    if (!current_) {
        const auto it = topLevel_.find(name);
        return it == topLevel_.end() ? nullptr : it->second.get();
    }
    // Climbs towards the root, testing each open block and then its direct children, so the
    // nearest match wins.
    for (Block* at = current_; at; at = at->parent) {
        if (at->name == name) return at;
        const auto it = at->children.find(name);
        if (it != at->children.end()) return it->second.get();
    }
    return nullptr;
}

void LoadTimeProfiler::End(std::string_view name) {
    if (!Enabled || !OnMainThread(false)) return;
    Block* block = nullptr;
    if (current_ && current_->name == name) {
        block = current_;
        current_ = current_->parent;
    } else {
        block = Find(name);
    }
    if (!block) {
        platform::Debug::LogError(std::string(kNotFound) + std::string(name));
        return;
    }
    // Ticks become whole milliseconds at each End: two runs of 25,000 ticks (2.5 ms) add 2 each
    // and give 4.
    block->elapsed += (NowTicks() - block->start) / 10000;
}

std::string LoadTimeProfiler::Report() {
    std::string text;
    const std::function<void(const BlockMap&, int)> write = [&](const BlockMap& level, int depth) {
        std::vector<const Block*> sorted;
        for (const auto& [key, block] : level) sorted.push_back(block.get());
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const Block* a, const Block* b) { return a->order < b->order; });
        for (const Block* block : sorted) {
            for (int i = 0; i < depth; ++i) text += kIndent;
            text += block->name + ": " + std::to_string(block->elapsed) + " ms\n";
            write(block->children, depth + 1);
        }
    };
    write(topLevel_, 0);
    return text;
}

void LoadTimeProfiler::LogReport() {
    if (!Enabled) return;
    platform::Debug::Log(Report());
    Reset();
    Enabled = false;
}

std::map<std::string, std::int32_t> LoadTimeProfiler::GetResults() {
    std::map<std::string, std::int32_t> results;
    if (!Enabled) return results;
    bool warned = false;
    const std::function<void(const BlockMap&)> visit = [&](const BlockMap& level) {
        for (const auto& [key, block] : level) {
            // emplace keeps the existing entry, and a parent is entered before its children, so
            // the first one met stays.
            const bool added = results.emplace(key, static_cast<std::int32_t>(block->elapsed)).second;
            if (!added && !warned) {
                platform::Debug::LogWarning(std::string(kDuplicateName) + key);
                warned = true;
            }
            visit(block->children);
        }
    };
    visit(topLevel_);
    return results;
}

void LoadTimeProfiler::Reset() {
    // current_ points into the tree and would dangle once the blocks are freed.
    current_ = nullptr;
    topLevel_.clear();
    mainThread_.reset();
}
