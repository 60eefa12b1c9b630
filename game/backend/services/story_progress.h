#pragma once
// The player's progress through every story arc: one arc model per arc of the master data, the arc the
// player is in and its chapters grouped for the screens. An arc that completes opens the next one.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/story_arc.h"

class StoryProgress {
public:
    using ArcList = std::vector<std::shared_ptr<StoryArc>>;
    using ChapterGroups = std::vector<StoryArc::ChapterList>;

    // The game parameter the story screens read, truncated to a whole number.
    static constexpr const char* kParameterKey = "StoryParameter";

    StoryProgress() = default;
    // The arcs' completion handlers point here.
    StoryProgress(const StoryProgress&) = delete;
    StoryProgress& operator=(const StoryProgress&) = delete;
    ~StoryProgress();

    // 0 when the master data has no such parameter.
    static int GetParameterValue();

    // One arc per definition, in order; the first is unlocked and made active.
    void BuildArcs(const std::vector<std::shared_ptr<StoryArcDefinition>>& definitions);
    // Hands each arc's completion to OnArcCompleted (only) and links the arc to the master data.
    void Relink();
    // Every arc, chapter and node locked and not completed, then the first arc unlocked.
    void ResetAll();
    void SetActiveArc(const std::shared_ptr<StoryArc>& arc);
    // Opens and activates the arc after the given one; an arc that is not in the list opens the first.
    void OnArcCompleted(StoryArc& arc);

    // The position of the arc in Arcs, -1 when it is not there.
    int IndexOf(const StoryArc* arc) const;

    bool get_IsReset() const { return IsReset; }
    void set_IsReset(bool reset) { IsReset = reset; }
    const ArcList& get_Arcs() const { return Arcs; }
    const std::shared_ptr<StoryArc>& get_ActiveArc() const { return ActiveArc; }
    void set_ActiveArc(std::shared_ptr<StoryArc> arc) { ActiveArc = std::move(arc); }
    const ChapterGroups& get_ActiveArcGroups() const { return ActiveArcGroups; }

    bool IsReset = false;
    ArcList Arcs;
    std::shared_ptr<StoryArc> ActiveArc;
    ChapterGroups ActiveArcGroups;
};
