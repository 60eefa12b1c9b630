/*
 * Passes each call of the sequence on to the container's timelines and keeps their list in order.
 * Init, Stop, Pause and Resume reach disabled timelines as well, while the two update calls skip
 * them. Adding and removing keep the list, the timeline's id and its back reference in step.
 * RebuildFromHierarchy makes the list anew from the child objects.
 */
#include "game/battle_fx/sequencer/sequence_container.h"

#include <algorithm>

#include "game/battle_fx/sequencer/cutscene_sequence.h"
#include "game/battle_fx/sequencer/sequence_timeline.h"
#include "game/battle_fx/sequencer/sequencer_names.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"

// The new container belongs to no sequence until SetSequence is called.
platform::Ref<SequenceContainer> SequenceContainer::Create(const platform::Color& color) {
    platform::Ref<SequenceContainer> container =
        platform::GameObject::Create(SequencerNames::kContainer)->AddComponent<SequenceContainer>();
    container->color_ = color;
    return container;
}

// Null clears the back reference and passes a null parent; otherwise the container goes under the
// sequence's content.
void SequenceContainer::SetSequence(CutsceneSequence* sequence) {
    sequence_ = sequence;
    platform::Transform* content = sequence ? sequence->Content() : nullptr;
    transform().SetParent(content, true);
}

void SequenceContainer::Init() {
    ForEachLive(timelines_, [](SequenceTimeline& timeline) { timeline.Init(); });
}

void SequenceContainer::Stop() {
    ForEachLive(timelines_, [](SequenceTimeline& timeline) { timeline.Stop(); });
}

void SequenceContainer::Pause() {
    ForEachLive(timelines_, [](SequenceTimeline& timeline) { timeline.Pause(); });
}

void SequenceContainer::Resume() {
    ForEachLive(timelines_, [](SequenceTimeline& timeline) { timeline.Resume(); });
}

// The enabled test is made on each update, so a timeline switched off during play stops receiving
// events from the next call.
void SequenceContainer::UpdateEvents(int frame, float time) {
    ForEachLive(timelines_, [&](SequenceTimeline& timeline) {
        if (timeline.enabled()) timeline.UpdateEvents(frame, time);
    });
}

void SequenceContainer::UpdateEventsEditor(int frame, float time) {
    ForEachLive(timelines_, [&](SequenceTimeline& timeline) {
        if (timeline.enabled()) timeline.UpdateEventsEditor(frame, time);
    });
}

void SequenceContainer::AddTimeline(SequenceTimeline& timeline) {
    // The id is taken before the timeline is listed, so it equals the index it is about to get:
    // with two timelines present, the new one gets 2.
    timeline.SetId(static_cast<int>(timelines_.size()));
    timelines_.emplace_back(timeline);
    timeline.SetContainer(this);
}

// A timeline that is not in the list is left untouched.
void SequenceContainer::RemoveTimeline(SequenceTimeline& timeline) {
    const auto it = std::find(timelines_.begin(), timelines_.end(), &timeline);
    if (it != timelines_.end()) RemoveTimelineAt(static_cast<int>(it - timelines_.begin()));
}

void SequenceContainer::RemoveTimelineAt(int index) {
    if (index < 0 || index >= static_cast<int>(timelines_.size())) return;
    // A copy of the reference is needed because the erase takes the element out of the list, and
    // the timeline is still to be detached.
    platform::Ref<SequenceTimeline> timeline = timelines_[static_cast<std::size_t>(index)];
    timelines_.erase(timelines_.begin() + index);
    if (timeline) {
        timeline->SetContainer(nullptr);
        timeline->SetId(-1);
    }
    // Timelines behind the erased one have moved down by one place, so their ids no longer match.
    Renumber();
}

// Only direct children are looked at, and their order becomes the timeline order. Children without
// a timeline component are skipped.
void SequenceContainer::RebuildFromHierarchy() {
    timelines_.clear();
    const platform::Transform& self = transform();
    for (int i = 0; i < self.childCount(); ++i) {
        if (platform::Ref<SequenceTimeline> timeline = self.GetChild(i).GetComponent<SequenceTimeline>()) {
            timelines_.push_back(timeline);
            // The field is written directly, so whatever else SetContainer does stays out of this
            // walk over the children.
            timeline->container_ = this;
            timeline->RebuildFromHierarchy();
        }
    }
    Renumber();
}

void SequenceContainer::Renumber() {
    SequenceObject::Renumber(timelines_);
}

// Only the colour is a registered field; the timeline list can be had again from the hierarchy.
void SequenceContainer::RegisterType(platform::TypeRegistry& registry) {
    registry.add<SequenceContainer>("SequenceContainer")
        .base<SequenceObject>()
        .field("color", &SequenceContainer::color_);
}
