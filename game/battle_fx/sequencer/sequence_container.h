/*
 * Declares the middle level between a sequence and its timelines. The container refers up to its
 * sequence and down to an ordered list of timelines, and forwards playback calls from one to the
 * other. CutsceneSequence is a friend and can reach the private state directly.
 */
#pragma once

// A group of timelines of a sequence, with an editor colour.

#include <vector>

#include "game/battle_fx/sequencer/sequence_object.h"
#include "platform/math/color.h"

class SequenceTimeline;

class SequenceContainer : public SequenceObject {
public:
    static constexpr platform::Color kDefaultColor{0.14f, 0.14f, 0.14f, 0.7f};

    static platform::Ref<SequenceContainer> Create(const platform::Color& color = kDefaultColor);

    void SetSequence(CutsceneSequence* sequence);
    const platform::Color& GetColor() const { return color_; }
    void SetColor(const platform::Color& color) { color_ = color; }

    CutsceneSequence* Sequence() const override { return sequence_.get(); }
    // A container has no owner object, so callers must be ready for null.
    platform::Transform* Owner() const override { return nullptr; }
    void Init() override;
    void Stop() override;
    void Pause();
    void Resume();
    void UpdateEvents(int frame, float time);
    void UpdateEventsEditor(int frame, float time);

    void AddTimeline(SequenceTimeline& timeline);
    void RemoveTimeline(SequenceTimeline& timeline);
    void RemoveTimelineAt(int index);
    void RebuildFromHierarchy();
    // Needed after any change to the order of the list.
    void Renumber();
    // A view of the live list, so adding or removing a timeline while iterating over it
    // invalidates the iterators.
    const std::vector<platform::Ref<SequenceTimeline>>& Timelines() const { return timelines_; }

    static void RegisterType(platform::TypeRegistry& registry);

private:
    friend class CutsceneSequence;
    platform::Ref<CutsceneSequence> sequence_;
    platform::Color color_ = kDefaultColor;
    std::vector<platform::Ref<SequenceTimeline>> timelines_;
};
