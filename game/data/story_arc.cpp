/*
 * Builds an arc from its definition and the chapters that name it, and moves progress from one
 * chapter to the next. The constructor collects the chapters from the global master data and files
 * each one under its tier and group; Init then refreshes the definition and makes the arc the
 * chapters' owner. A completed chapter arrives in OnChildCompleted, which unlocks its successors
 * or completes the arc. The tier queries share TierAt for their bounds check.
 */
#include "game/data/story_arc.h"

#include <algorithm>

#include "game/data/master_data_store.h"
#include "game/data/resource_cache.h"
#include "game/framework/debug_log.h"

namespace {

// Searches linearly instead of using a map, so that groups keep the order in which their keys
// first appear.
void AddTo(StoryArc::ChapterGroups& groups, std::int32_t key, const std::shared_ptr<StoryChapter>& chapter) {
    const auto it =
        std::find_if(groups.begin(), groups.end(), [key](const auto& g) { return g.first == key; });
    if (it != groups.end()) {
        it->second.push_back(chapter);
    } else {
        groups.emplace_back(key, StoryArc::ChapterList{chapter});
    }
}

// The lists are copied, but their chapters are shared with the arc.
std::vector<StoryArc::ChapterList> ValuesOf(const StoryArc::ChapterGroups& groups) {
    std::vector<StoryArc::ChapterList> values;
    values.reserve(groups.size());
    for (const auto& group : groups) values.push_back(group.second);
    return values;
}

}  // namespace

StoryArc::StoryArc(std::shared_ptr<StoryArcDefinition> definition) {
    // An arc without a definition keeps Id 0 and has no chapters.
    if (!definition) return;
    Id = definition->Id;
    Definition = std::move(definition);
    IsCompleted = false;
    IsLocked = true;
    // The master data must be loaded by now, because Init does not look for further chapters.
    for (const auto& [key, chapterDefinition] : MasterDataStore::Instance().Chapters) {
        (void)key;
        if (!chapterDefinition || chapterDefinition->ArcId != Id) continue;
        // One object goes into all three collections, so progress set through one shows in the
        // others.
        auto chapter = std::make_shared<StoryChapter>(chapterDefinition);
        Chapters.push_back(chapter);
        AddTo(ChaptersByTier, chapterDefinition->Tier, chapter);
        AddTo(ChaptersByGroup, chapterDefinition->GroupKey, chapter);
    }
}

void StoryArc::Init(const MasterDataStore& store) {
    if (auto found = store.StoryArcs.TryGet(Id)) {
        Definition = std::move(found);
    } else {
        // The definition given at construction stays in use.
        DebugLog::LogError(kMissingArc, Id);
    }
    for (const auto& chapter : Chapters) {
        // The chapters point back at this object, so it must stay at its address while they use
        // it.
        chapter->Owner = this;
        chapter->Init(store);
    }
}

std::vector<StoryArc::ChapterList> StoryArc::GetTiers() const {
    return ValuesOf(ChaptersByTier);
}

std::vector<StoryArc::ChapterList> StoryArc::GetGroups() const {
    return ValuesOf(ChaptersByGroup);
}

std::string StoryArc::GetIcon() const {
    const std::string name = Definition ? Definition->IconName : std::string();
    std::string sprite = ResourceCache::GetSprite(name);
    // An empty string is how a missing sprite shows; it is still returned.
    if (sprite.empty()) DebugLog::LogWarning(kMissingIcon, name);
    return sprite;
}

const StoryArc::ChapterList* StoryArc::TierAt(int position) const {
    // Checked before the cast, since a negative position would become a huge unsigned index.
    if (position < 0 || position >= static_cast<int>(ChaptersByTier.size())) return nullptr;
    return &ChaptersByTier[static_cast<std::size_t>(position)].second;
}

float StoryArc::GetTierCompletion(int position) const {
    const ChapterList* tier = TierAt(position);
    if (!tier || tier->empty()) return 0.0f;
    float sum = 0.0f;
    for (const auto& chapter : *tier) sum += chapter->GetCompletion();
    // Each chapter weighs the same however many nodes it has: completions of 1.0 and 0.5 give
    // 0.75.
    return sum / static_cast<float>(tier->size());
}

void StoryArc::GetTierCounts(int position, int& completed, int& total) const {
    completed = 0;
    total = 0;
    const ChapterList* tier = TierAt(position);
    if (!tier) return;
    total = static_cast<int>(tier->size());
    completed = static_cast<int>(
        std::count_if(tier->begin(), tier->end(), [](const auto& c) { return c->IsCompleted; }));
}

bool StoryArc::IsTierUnlocked(int position) const {
    if (position <= 0) return true;
    const ChapterList* previous = TierAt(position - 1);
    if (!previous) return false;
    // Looks at the tier directly before and no further back. It asks IsFinished, which depends on
    // a chapter's end node, whereas GetTierCounts reads the chapter's own IsCompleted flag.
    return std::all_of(previous->begin(), previous->end(), [](const auto& c) { return c->IsFinished(); });
}

void StoryArc::SetCompleted(bool completed, bool propagate) {
    ProgressNode::SetCompleted(completed, propagate);
    if (!propagate) return;
    for (const auto& chapter : Chapters) chapter->SetCompleted(completed, true);
}

void StoryArc::Unlock() {
    ProgressNode::Unlock();
    // Only the first chapter opens; later ones wait for OnChildCompleted.
    if (!Chapters.empty()) Chapters.front()->Unlock();
}

void StoryArc::OnChildCompleted(ProgressNode& child) {
    auto* chapter = dynamic_cast<StoryChapter*>(&child);
    // Children that are not chapters, or have no definition, are ignored.
    if (!chapter || !chapter->Definition) return;
    // A copy: a completion handler may rebuild the chapter's definition.
    const std::vector<std::int32_t> next = chapter->Definition->FollowingChapterIds;
    for (const std::int32_t id : next) {
        bool found = false;
        for (const auto& candidate : Chapters) {
            if (candidate->Definition && candidate->Definition->Id == id) {
                candidate->Unlock();
                found = true;
            }
        }
        // An id that matches no chapter here leads out of the arc. If the arc holds chapters 1 and
        // 2 and chapter 2 names 3, completing chapter 2 ends the arc. A chapter with no following
        // ids has no effect here.
        if (!found) {
            // Without propagation, so chapters on branches not played keep their state.
            SetCompleted(true, false);
            completed_.Invoke(*this);
        }
    }
}
