#pragma once

// A story arc: its chapters in master-data order, grouped by tier and by group key. A chapter that leads
// out of the arc completes it and fires Completed.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/progress_node.h"
#include "game/data/story_arc_definition.h"
#include "game/data/story_chapter.h"
#include "game/framework/delegate.h"

class MasterDataStore;

class StoryArc : public ProgressNode {
public:
    using ChapterList = std::vector<std::shared_ptr<StoryChapter>>;
    // Keys in the order they were first met.
    using ChapterGroups = std::vector<std::pair<std::int32_t, ChapterList>>;
    using CompletedHandler = Delegate<StoryArc&>;

    static constexpr const char* kMissingArc = "StoryArc: no story arc {0} in the master data";
    static constexpr const char* kMissingIcon = "StoryArc: no icon {0}";

    explicit StoryArc(std::shared_ptr<StoryArcDefinition> definition);

    void Init(const MasterDataStore& store);

    void add_Completed(const CompletedHandler& handler) { completed_.Add(handler); }
    void remove_Completed(const CompletedHandler& handler) { completed_.Remove(handler); }
    void ClearCompletedHandlers() { completed_.Clear(); }

    // Position k holds the chapters of the k-th distinct tier met while building.
    std::vector<ChapterList> GetTiers() const;
    std::vector<ChapterList> GetGroups() const;
    std::string GetIcon() const;
    float GetTierCompletion(int position) const;
    void GetTierCounts(int position, int& completed, int& total) const;
    // The position is an index into GetTiers, not a tier key.
    bool IsTierUnlocked(int position) const;

    void SetCompleted(bool completed, bool propagate) override;
    void Unlock() override;
    void OnChildCompleted(ProgressNode& child) override;

    std::int32_t get_Id() const { return Id; }
    const ChapterList& get_Chapters() const { return Chapters; }
    const std::shared_ptr<StoryArcDefinition>& get_Definition() const { return Definition; }
    const ChapterGroups& get_ChaptersByTier() const { return ChaptersByTier; }
    const ChapterGroups& get_ChaptersByGroup() const { return ChaptersByGroup; }

    std::int32_t Id = 0;
    ChapterList Chapters;
    std::shared_ptr<StoryArcDefinition> Definition;
    ChapterGroups ChaptersByTier;
    ChapterGroups ChaptersByGroup;

private:
    // The chapters at that position of GetTiers; null outside it.
    const ChapterList* TierAt(int position) const;

    MulticastDelegate<StoryArc&> completed_;
};
