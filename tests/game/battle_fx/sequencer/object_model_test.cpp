// The sequencer's object model: the factories, the tree's lists and ids, owner paths, the track's
// queries and the event's frame range.
#include <climits>

#include "game/battle_fx/sequencer/frame_range.h"
#include "game/battle_fx/sequencer/sequence_track_cache.h"
#include "tests/game/battle_fx/sequencer/sequencer_fixture.h"
#include "tests/platform/core/log_capture.h"

namespace sequencer_test {
namespace {

using platform::Ref;

// Each case sets another range against 10 to 20. The types read: -2 wholly before, -1 wholly
// after, 0 encloses the range, 1 lies within or equals it, 2 starts inside and runs past the end,
// 3 starts earlier and ends inside. Sharing just an end frame, as 0 to 10 or 20 to 30 do, counts
// for Overlaps but not for Collides, which is what lets events touch.
TEST(FrameRangeTest, CollisionTypesAndTests) {
    const FrameRange range{10, 20};
    struct Case {
        FrameRange other;
        int type;
        bool collides;
        bool overlaps;
    };
    const Case cases[] = {
        {{0, 5}, -2, false, false}, {{0, 10}, 3, false, true},  {{5, 15}, 3, true, true},
        {{5, 25}, 0, true, true},   {{10, 20}, 1, true, true},  {{12, 18}, 1, true, true},
        {{15, 25}, 2, true, true},  {{20, 30}, 2, false, true}, {{21, 30}, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.other.ToString());
        EXPECT_EQ(range.GetCollisionType(c.other), c.type);
        EXPECT_EQ(range.Collides(c.other), c.collides);
        EXPECT_EQ(range.Overlaps(c.other), c.overlaps);
    }
    // Length is end minus start, so the end frame is not counted. Cull clamps to the nearer end:
    // 25 becomes 20 and 3 becomes 10.
    EXPECT_EQ(range.Length(), 10);
    EXPECT_EQ(range.Cull(25), 20);
    EXPECT_EQ(range.Cull(3), 10);
    EXPECT_TRUE(range.Contains(20));
    EXPECT_FALSE(range.ContainsExclusive(20));
    EXPECT_EQ(range, (FrameRange{10, 20}));
    EXPECT_NE(range, (FrameRange{10, 21}));
    EXPECT_EQ(range.GetHashCode(), 30);
    FrameRange stretched = range;
    // Changing the length moves the end and leaves the start: 10 + 4 = 14.
    stretched.SetLength(4);
    EXPECT_EQ(stretched.end, 14);
}

class CountingCache : public SequenceTrackCache {
public:
    using SequenceTrackCache::SequenceTrackCache;
    int builds = 0;
    int clears = 0;

protected:
    // Counts the call and reports success in one expression, since the counter is at least 1 after
    // the increment. OnClear works alike.
    bool OnBuild() override { return ++builds > 0; }
    bool OnClear() override { return ++clears > 0; }
};

// The counters show which calls reach the hooks. A repeated Build or Clear returns true without
// running one, while Rebuild runs a clear and then a build, taking the counts to one clear and two
// builds. The track may be null here because these hooks never use it.
TEST(SequenceTrackCacheTest, BuildRebuildAndClear) {
    CountingCache cache(nullptr);
    EXPECT_TRUE(cache.Build());
    EXPECT_TRUE(cache.Build());  // already built: nothing happens
    EXPECT_EQ(cache.builds, 1);
    EXPECT_TRUE(cache.Rebuild());
    EXPECT_EQ(cache.clears, 1);
    EXPECT_EQ(cache.builds, 2);
    EXPECT_TRUE(cache.Clear());
    EXPECT_FALSE(cache.IsBuilt());
    EXPECT_TRUE(cache.Clear());
    EXPECT_EQ(cache.clears, 2);
}

using ObjectModelTest = SequencerTest;

TEST_F(ObjectModelTest, TheFactoryMakesOneContainerAHiddenContentObjectAndTheDefaults) {
    ASSERT_EQ(sequence->Containers().size(), 1u);
    ASSERT_NE(sequence->Content(), nullptr);
    EXPECT_EQ(sequence->Content()->parent(), &sequence->transform());
    EXPECT_NE(sequence->Content()->gameObject().hideFlags() & platform::kHideInHierarchy, 0u);
    EXPECT_EQ(container().transform().parent(), sequence->Content());
    EXPECT_EQ(sequence->FrameRate(), 60);
    EXPECT_EQ(sequence->Length(), 600);
    EXPECT_EQ(sequence->Version(), 210);
    // A sequence that has not been started stands at -1, which keeps it apart from one standing on
    // frame 0.
    EXPECT_EQ(sequence->CurrentFrame(), -1);
    EXPECT_EQ(container().GetColor(), SequenceContainer::kDefaultColor);
}

// Ids are positions in the list, so the third container moves from 2 to 1 when the second goes.
// The removed one is detached in both ways, from its sequence and from its parent transform.
TEST_F(ObjectModelTest, RemovingTheMiddleContainerRenumbersTheOthers) {
    Ref<SequenceContainer> second = SequenceContainer::Create();
    Ref<SequenceContainer> third = SequenceContainer::Create();
    sequence->AddContainer(*second);
    sequence->AddContainer(*third);
    EXPECT_EQ(third->Id(), 2);
    sequence->RemoveContainer(*second);
    ASSERT_EQ(sequence->Containers().size(), 2u);
    EXPECT_EQ(container().Id(), 0);
    EXPECT_EQ(third->Id(), 1);
    EXPECT_EQ(second->Sequence(), nullptr);
    EXPECT_EQ(second->transform().parent(), nullptr);
}

// The journal stays empty while the sequence is stopped. The late track gets its event before it
// belongs to any timeline, so that adds nothing either; joining the running sequence then brings
// exactly one init and no trigger.
TEST_F(ObjectModelTest, ATrackAddedToAStartedSequenceIsInitialisedAtOnceAnEventAddedToAStoppedOneIsNot) {
    Ref<SequenceTrack> track = AddTrack();
    AddEvent(*track, 10, 20);
    EXPECT_TRUE(Journal().empty());

    sequence->Play(0.0f);
    Journal().clear();
    Ref<SequenceTrack> late = platform::GameObject::Create("Late")->AddComponent<SequenceTrack>();
    AddEvent(*late, 30, 40);
    EXPECT_TRUE(Journal().empty());
    track->Timeline()->AddTrack(*late);
    EXPECT_EQ(Names(), (std::vector<std::string>{"init"}));
}

// The sequence has 600 frames. With an event from 10 to 20, frame 0 has 10 free frames ahead,
// frame 15 is taken, and frame 20 is free again because an end frame can be shared: 600 - 20 =
// 580.
TEST_F(ObjectModelTest, FreeLengthAtTheLastFrameAndBeforeTheFirstIsRefused) {
    Ref<SequenceTrack> track = AddTrack();
    int length = 0;
    EXPECT_FALSE(track->GetFreeLengthAt(sequence->Length() - 1, length));
    EXPECT_FALSE(track->GetFreeLengthAt(-1, length));
    AddEvent(*track, 10, 20);
    EXPECT_TRUE(track->GetFreeLengthAt(0, length));
    EXPECT_EQ(length, 10);
    EXPECT_FALSE(track->GetFreeLengthAt(15, length));
    EXPECT_TRUE(track->GetFreeLengthAt(20, length));
    EXPECT_EQ(length, 580);
}

TEST_F(ObjectModelTest, TrackQueries) {
    Ref<SequenceTrack> track = AddTrack();
    Ref<RecordingEvent> a = AddEvent(*track, 10, 20);
    Ref<RecordingEvent> b = AddEvent(*track, 30, 40);
    // Events are kept in order of their start, not of their adding, so this one takes id 0 and
    // pushes the other two up.
    Ref<RecordingEvent> c = AddEvent(*track, 0, 5);  // inserted before the others
    EXPECT_EQ(c->Id(), 0);
    EXPECT_EQ(a->Id(), 1);
    EXPECT_EQ(b->Id(), 2);
    EXPECT_TRUE(c->IsFirstEvent());
    EXPECT_TRUE(b->IsLastEvent());

    SequenceEventBase* first = nullptr;
    SequenceEventBase* second = nullptr;
    EXPECT_EQ(track->GetEventsAt(15, first, second), 1);
    EXPECT_EQ(first, a.get());
    EXPECT_EQ(track->GetEventsAt(25, first, second), 0);

    struct Case {
        int frame;
        SequenceEventBase* before;
        SequenceEventBase* after;
        bool free;
    };
    // The event before is the last one that starts earlier than the frame; the event after is the
    // first one that ends later. Inside 10 to 20 both are therefore the same event, as at frame
    // 15. At frame 20 that event has ended, so the next one follows and the frame is free, whereas
    // the start frame 0 is taken.
    const Case cases[] = {
        {0, nullptr, c.get(), false}, {7, c.get(), a.get(), true},  {15, a.get(), a.get(), false},
        {20, a.get(), b.get(), true}, {50, b.get(), nullptr, true},
    };
    for (const Case& q : cases) {
        SCOPED_TRACE(q.frame);
        EXPECT_EQ(track->GetEventBefore(q.frame), q.before);
        EXPECT_EQ(track->GetEventAfter(q.frame), q.after);
        EXPECT_EQ(track->IsFrameFree(q.frame), q.free);
    }

    Ref<RecordingEvent> loose = SequenceEventBase::Create<RecordingEvent>(FrameRange{20, 30});
    EXPECT_TRUE(track->CanAdd(*loose));  // touches both neighbours only
    loose->SetFrameRange({18, 22});
    EXPECT_FALSE(track->CanAdd(*loose));
    // Without a range the event is tested like a stranger, at the place it already holds. Given a
    // range, the call leaves the event itself out: 8 to 25 fits between the neighbours, while 8 to
    // 32 runs into the one starting at 30.
    EXPECT_FALSE(track->CanAdd(*a));  // collides with itself
    EXPECT_TRUE(track->CanAdd(*a, FrameRange{8, 25}));
    EXPECT_FALSE(track->CanAdd(*a, FrameRange{8, 32}));
    // The available range reaches from the end of the previous event to the start of the next,
    // here 5 to 30. The last event has no follower, so the sequence's length of 600 bounds it.
    EXPECT_EQ(track->GetAvailableRange(*a), (FrameRange{5, 30}));
    EXPECT_EQ(track->GetAvailableRange(*b), (FrameRange{20, 600}));

    track->Remove(*c);
    EXPECT_EQ(a->Id(), 0);
    EXPECT_EQ(c->Track(), nullptr);
}

TEST_F(ObjectModelTest, EventTimesFollowTheSequencesFrameRate) {
    Ref<SequenceTrack> track = AddTrack();
    Ref<RecordingEvent> event = AddEvent(*track, 30, 90);
    EXPECT_FLOAT_EQ(event->StartTime(), 0.5f);
    EXPECT_FLOAT_EQ(event->EndTime(), 1.5f);
    EXPECT_FLOAT_EQ(event->LengthTime(), 1.0f);
    EXPECT_EQ(event->Owner(), &actor->transform());
    EXPECT_EQ(event->Sequence(), sequence.get());
    EXPECT_EQ(event->GetMaxFrameRange(), (FrameRange{0, 600}));
    EXPECT_EQ(event->gameObject().name(), TypeNameKey<RecordingEvent>());
}

TEST_F(ObjectModelTest, RebuildFromHierarchyFindsTheTreeAgainInChildOrder) {
    Ref<SequenceTrack> track = AddTrack();
    Ref<RecordingEvent> late = AddEvent(*track, 30, 40);
    Ref<RecordingEvent> early = AddEvent(*track, 0, 10);
    // Puts the children out of step with their start frames, so the rebuild has to sort them and
    // cannot just take child order for the events.
    early->transform().SetAsLastSibling();
    sequence->RebuildFromHierarchy();
    ASSERT_EQ(sequence->Containers().size(), 1u);
    ASSERT_EQ(container().Timelines().size(), 1u);
    ASSERT_EQ(track->Events().size(), 2u);
    EXPECT_EQ(track->Events()[0], early);  // sorted by start again
    EXPECT_EQ(late->Id(), 1);
    EXPECT_EQ(early->Track(), track.get());
}

// An owner under the sequence gets a path relative to it, without a leading slash. One outside
// gets a path from the scene root, and the slash tells the two apart.
TEST_F(ObjectModelTest, OwnerPathsInsideAndOutsideTheSequenceResolveAgain) {
    Ref<platform::GameObject> prop = platform::GameObject::Create("Prop");
    prop->transform().SetParent(&sequence->transform());
    Ref<platform::GameObject> hand = platform::GameObject::Create("Hand");
    Ref<platform::GameObject> arm = platform::GameObject::Create("Arm");
    arm->transform().SetParent(&actor->transform());
    hand->transform().SetParent(&arm->transform());

    Ref<SequenceTrack> inside = AddTrack(&prop->transform());
    Ref<SequenceTrack> outside = AddTrack(&hand->transform());
    EXPECT_EQ(inside->Timeline()->OwnerPath(), "Prop");
    EXPECT_EQ(outside->Timeline()->OwnerPath(), "/Actor/Arm/Hand");
    EXPECT_EQ(outside->Timeline()->gameObject().name(), "Hand");

    // A loaded timeline keeps the path only.
    Ref<SequenceTimeline> loaded = SequenceTimeline::Create(&hand->transform());
    container().AddTimeline(*loaded);
    // Passing null takes the owner away and leaves the stored path, which is all RecoverOwner has
    // to find the transform again.
    sequence->ReplaceOwnerByPath("/Actor/Arm/Hand", nullptr);
    EXPECT_EQ(loaded->Owner(), nullptr);
    loaded->RecoverOwner();
    EXPECT_EQ(loaded->Owner(), &hand->transform());
}

// Init runs twice on purpose: the first call disables the timeline and warns, the second must stay
// quiet.
TEST_F(ObjectModelTest, ATimelineWithoutAnOwnerIsDisabledAndLoggedOnce) {
    Ref<SequenceTimeline> timeline = SequenceTimeline::Create(nullptr);
    container().AddTimeline(*timeline);
    platform::testing::LogCapture log;
    sequence->Init();
    sequence->Init();
    EXPECT_FALSE(timeline->enabled());
    EXPECT_EQ(log.count(platform::LogType::Warning), 1u);
}

TEST_F(ObjectModelTest, SetEventTypeTakesOnlyEventKinds) {
    Ref<SequenceTrack> track = AddTrack();
    platform::TypeRegistry& registry = platform::TypeRegistry::instance();
    EXPECT_TRUE(track->SetEventType(registry.find("RecordingEvent")));
    EXPECT_EQ(track->EventTypeName(), "RecordingEvent");
    platform::testing::LogCapture log;
    // A refused type leaves the earlier choice in place, so CreateEvent below still makes a
    // RecordingEvent and attaches it to the track.
    EXPECT_FALSE(track->SetEventType(registry.find("SequenceTrack")));
    EXPECT_TRUE(log.contains("SequenceTrack is not a sequencer event type"));
    EXPECT_EQ(track->EventTypeName(), "RecordingEvent");

    Ref<SequenceEventBase> made = track->CreateEvent({5, 8});
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Track(), track.get());
    EXPECT_EQ(made->GetFrameRange(), (FrameRange{5, 8}));
}

// The factory of the two-int key, kept from the least event class it replaces.
class FlashEvent : public SequenceEventBase {
public:
    // Starts at -1 so that a Setup that was never called can be told from one that received a
    // value.
    int setupWith = -1;

protected:
    void Setup(int value) override { setupWith = value; }
};

// Setup receives the second number of the key: with 3 and 8 it is handed 8.
TEST_F(ObjectModelTest, TheKeyedFactoryNamesTheObjectAfterTheTypeAndSetsTheKeyBeforeSetUp) {
    const Ref<FlashEvent> event = SequenceEventBase::Create<FlashEvent>(SequenceEventBase::Key{3, 8});
    EXPECT_EQ(event->gameObject().name(), TypeNameKey<FlashEvent>());
    EXPECT_EQ(event->key(), (SequenceEventBase::Key{3, 8}));
    EXPECT_EQ(event->setupWith, 8);
}

}  // namespace
}  // namespace sequencer_test
