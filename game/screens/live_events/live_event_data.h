#pragma once
// What a live-event item view is bound to: one live event. The lists that bind items own these.
#include <memory>
#include <vector>

#include "game/data/live_event_model.h"
#include "platform/core/object.h"

class LiveEventData : public platform::Object {
public:
    using Event = std::shared_ptr<LiveEventModel>;
    using DataList = std::vector<platform::Ref<platform::Object>>;

    explicit LiveEventData(Event event) : Event_(std::move(event)) {}
    const Event& get_Event() const { return Event_; }

    // The event behind an item's data; null for data of another kind.
    static Event EventOf(const platform::Ref<platform::Object>& data) {
        const auto* bound = dynamic_cast<const LiveEventData*>(data.get());
        return bound ? bound->Event_ : nullptr;
    }

private:
    Event Event_;
};

// The data of one fill of a list: the previous fill's data goes when the next one is made, after the
// list has let go of its items.
class LiveEventDataSet {
public:
    LiveEventData::DataList Make(const std::vector<LiveEventData::Event>& events) {
        previous_ = std::move(bound_);
        bound_.clear();
        LiveEventData::DataList data;
        for (const LiveEventData::Event& event : events) {
            bound_.push_back(std::make_unique<LiveEventData>(event));
            data.emplace_back(bound_.back().get());
        }
        return data;
    }
    platform::Ref<platform::Object> MakeOne(const LiveEventData::Event& event) {
        one_ = std::make_unique<LiveEventData>(event);
        return platform::Ref<platform::Object>(one_.get());
    }

private:
    std::vector<std::unique_ptr<LiveEventData>> bound_;
    std::vector<std::unique_ptr<LiveEventData>> previous_;
    std::unique_ptr<LiveEventData> one_;
};
