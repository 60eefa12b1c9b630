// A character's resource set: the requests it makes, when it counts as loaded, what release keeps,
// and the character id texts that name its packs.
#include "fighter/character_resource_set.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fighter/character_id_text.h"
#include "loaded_character_set.h"

namespace {

using fighter_test::FakeLoader;
using fighter_test::ResourceManagerTest;
using fighter_test::waitUntil;
using testing::UnorderedElementsAre;
using Call = FakeLoader::Call;

constexpr uint32_t kPack = vesk::kPackFileType;
constexpr uint32_t kModel = vesk::kTypeCharacterModel;
constexpr uint32_t kVoice = vesk::kTypeVoice;

TEST(CharacterIdString, FormatsIdsWithThreeDigitsAndNamesTheInvalidId) {
    struct Case {
        int32_t id;
        const char* text;
    };
    // The width of three counts the minus sign, so -5 gives "-05". 1234 is wider than that and is
    // not cut. Only -1 gets the word instead of digits.
    const Case cases[] = {{-1, "INVALID_ID"}, {7, "007"}, {0, "000"}, {1234, "1234"}, {-5, "-05"}};
    for (const Case& c : cases) EXPECT_STREQ(characterIdString(c.id), c.text) << c.id;
}

TEST(CharacterIdString, ATextStaysWhereItWasWhileOthersAreAdded) {
    const char* first = characterIdString(321);
    // Two hundred further ids make whatever stores the texts grow while the first pointer is still
    // held.
    for (int32_t id = 400; id < 600; ++id) characterIdString(id);
    // On char pointers EXPECT_EQ compares addresses, so this asks for the same place in memory;
    // the next line checks that the characters there are intact.
    EXPECT_EQ(characterIdString(321), first);
    EXPECT_STREQ(first, "321");
}

class CharacterResourceSetTest : public ResourceManagerTest {
protected:
    // The order matters: held loaders are let go first so that none stays blocked, then the set
    // drops its resources, and only then does the base fixture tear down what they depend on.
    void TearDown() override {
        loader_.hold(false);
        set_ = CharacterResourceSet{};
        ResourceManagerTest::TearDown();
    }

    // Every request the host has seen once the loaders have taken them all.
    std::vector<Call> settledCalls(size_t count) {
        // Waiting for at least count calls lets extra ones show up in the result. EXPECT and not
        // ASSERT, so after a timeout the caller's matcher can still say which request is absent.
        EXPECT_TRUE(waitUntil([&] { return loader_.calls().size() >= count; }));
        return loader_.calls();
    }

    CharacterResourceSet set_;
};

TEST_F(CharacterResourceSetTest, EmptySetHoldsNothing) {
    EXPECT_EQ(set_.characterId, -1);
    EXPECT_EQ(set_.costume, -1);
    EXPECT_EQ(set_.itemSelection, CharacterResourceSet::ItemSelection{});
    EXPECT_FALSE(set_.commonList || set_.model || set_.voice || set_.motionList || set_.cameraList ||
                 set_.bodyHitData || set_.items);
    EXPECT_FALSE(set_.isLoaded());
}

TEST_F(CharacterResourceSetTest, LoadRequestsThePacksModelAndVoiceOfTheCharacter) {
    ASSERT_TRUE(set_.load(5, 0, {}));
    EXPECT_EQ(set_.characterId, 5);
    EXPECT_EQ(set_.costume, 0);
    // The loaders may take the requests in any order, so the order is left open, but the list is
    // exact: a seventh request would fail. Costume 0 adds no suffix to the model names.
    EXPECT_THAT(settledCalls(6),
                UnorderedElementsAre(
                    Call{kPack, "packfile/005/chrcmn005", 100}, Call{kPack, "packfile/005/chrmot005", 100},
                    Call{kPack, "packfile/005/chrcam005", 100}, Call{kPack, "packfile/005/chrmdl005", 100},
                    Call{kModel, "Char/Char_005", 100}, Call{kVoice, "Sound_Voice_005", 100}));
}

TEST_F(CharacterResourceSetTest, ACostumeNamesItsOwnModel) {
    // Costume 2 becomes "_02" on the model and on the model's pack alike.
    ASSERT_TRUE(set_.load(5, 2, {}));
    EXPECT_THAT(settledCalls(6), testing::IsSupersetOf({Call{kModel, "Char/Char_005_02", 100},
                                                        Call{kPack, "packfile/005/chrmdl005_02", 100}}));
}

TEST_F(CharacterResourceSetTest, TheSameRequestAgainAsksForNothing) {
    CharacterResourceSet::ItemSelection items{};
    items[0] = 31;
    ASSERT_TRUE(set_.load(5, 0, items));
    const auto model = set_.model;
    // Holding the first list keeps it alive, so a replacement could not appear at the same address
    // and pass for the old one.
    const auto common = set_.commonList;
    ASSERT_TRUE(set_.load(5, 0, items));
    EXPECT_EQ(set_.model, model);
    EXPECT_EQ(set_.commonList, common);
    EXPECT_EQ(settledCalls(6).size(), 6u);

    // Other items are another request.
    items[3] = 1;
    ASSERT_TRUE(set_.load(5, 0, items));
    EXPECT_NE(set_.model, model);
    EXPECT_EQ(set_.itemSelection, items);
}

TEST_F(CharacterResourceSetTest, AnInvalidIdAsksForTheInvalidPacksAndNeverLoads) {
    // load still returns true here. The invalid id shows only in the pack names and in a set that
    // does not become loaded.
    ASSERT_TRUE(set_.load(-1, 0, {}));
    const std::vector<Call> calls = settledCalls(3);
    EXPECT_THAT(calls, testing::IsSupersetOf({Call{kPack, "packfile/INVALID_ID/chrcmnINVALID_ID", 100},
                                              Call{kPack, "packfile/INVALID_ID/chrmotINVALID_ID", 100},
                                              Call{kPack, "packfile/INVALID_ID/chrcamINVALID_ID", 100}}));
    // Neither a model nor a voice bank exists for it.
    for (const Call& call : calls) EXPECT_EQ(call.typeCode, kPack) << call;
    EXPECT_FALSE(set_.isLoaded());
}

TEST_F(CharacterResourceSetTest, LoadedOnceEverythingHasLoadedAndBuildsTheHitDataOnce) {
    // makeLoaded leaves the hit data unbuilt. The first isLoaded that finds everything present
    // builds it, so that call changes the set; the second one has to keep the same object.
    makeLoaded(set_, 5);
    EXPECT_FALSE(set_.bodyHitData);
    ASSERT_TRUE(set_.isLoaded());
    const auto hitData = set_.bodyHitData;
    ASSERT_TRUE(hitData);
    EXPECT_TRUE(set_.isLoaded());
    EXPECT_EQ(set_.bodyHitData, hitData);
}

TEST_F(CharacterResourceSetTest, EachMissingPartKeepsTheSetNotLoaded) {
    // Takes a list that counts as loaded and sets its state back to loading, which gives a pending
    // list without a real request.
    const auto pending = [] {
        auto list = fighter_test::loadedList({});
        list->data()->setState(vesk::ResourceList::kLoading);
        return list;
    };
    struct Case {
        const char* what;
        // A plain function pointer is enough because none of the lambdas below captures anything.
        void (*spoil)(CharacterResourceSet&, const std::shared_ptr<vesk::ResourceList>&);
    };
    const Case cases[] = {
        {"common list", [](CharacterResourceSet& s, const auto& l) { s.commonList = l; }},
        {"motion list", [](CharacterResourceSet& s, const auto& l) { s.motionList = l; }},
        {"camera list", [](CharacterResourceSet& s, const auto& l) { s.cameraList = l; }},
        {"no camera list", [](CharacterResourceSet& s, const auto&) { s.cameraList.reset(); }},
        {"no model", [](CharacterResourceSet& s, const auto&) { s.model.reset(); }},
        {"no voice", [](CharacterResourceSet& s, const auto&) { s.voice.reset(); }},
        {"no items", [](CharacterResourceSet& s, const auto&) { s.items.reset(); }},
    };
    // isLoaded is not called on set_ itself, so every copy starts without hit data, and the last
    // check in the loop proves that an incomplete set does not build it.
    makeLoaded(set_, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case spoils its own copy; set_ stays whole for the next one.
        CharacterResourceSet copy = set_;
        c.spoil(copy, pending());
        EXPECT_FALSE(copy.isLoaded());
        EXPECT_FALSE(copy.bodyHitData);
    }
}

TEST_F(CharacterResourceSetTest, WithoutItsHitDataTheSetNeverLoads) {
    // The false argument is the only difference from the set that loads in the tests above, so the
    // missing hit data alone keeps this one back.
    makeLoaded(set_, 5, false);
    EXPECT_FALSE(set_.isLoaded());
    EXPECT_FALSE(set_.bodyHitData);
}

TEST_F(CharacterResourceSetTest, ReleaseKeepsOnlyTheItems) {
    makeLoaded(set_, 5);
    ASSERT_TRUE(set_.isLoaded());
    // Kept to compare the object itself: release has to leave the same items in place, not equal
    // ones made anew.
    const auto items = set_.items;
    set_.release();
    EXPECT_FALSE(set_.isLoaded());
    EXPECT_EQ(set_.items, items);
    EXPECT_EQ(set_.characterId, -1);
    EXPECT_EQ(set_.costume, -1);
    EXPECT_FALSE(set_.commonList || set_.model || set_.voice || set_.motionList || set_.cameraList ||
                 set_.bodyHitData);
}

TEST_F(CharacterResourceSetTest, CopiesShareTheLoadedObjects) {
    makeLoaded(set_, 5);
    ASSERT_TRUE(set_.isLoaded());
    CharacterResourceSet copy = set_;
    EXPECT_EQ(copy.model, set_.model);
    EXPECT_EQ(copy.bodyHitData, set_.bodyHitData);
    EXPECT_TRUE(copy.isLoaded());
    // Releasing one copy leaves the other loaded.
    copy.release();
    EXPECT_TRUE(set_.isLoaded());
}

}  // namespace
