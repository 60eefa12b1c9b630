// Pack lists loaded by the resource manager's list loader from packs built by the pack writer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/resource/resource_handle.h"
#include "base/resource/resource_list.h"
#include "base/resource/resource_manager.h"
#include "battle_core.h"
#include "fake_loader.h"
#include "test_host.h"
#include "tools/datatool/pack_writer.h"

namespace {

using datatool::PackRecordSource;
using datatool::PackStorage;
using datatool::PackWriter;
using resource_test::FakeLoader;
using resource_test::waitUntil;
using vesk::ResourceData;
using vesk::ResourceDataGeneral;
using vesk::ResourceHandleBase;
using vesk::ResourceList;
using vesk::ResourceManager;

constexpr uint32_t kMotion = vesk::makeTypeCode("MHD");
constexpr uint32_t kAttack = vesk::makeTypeCode("ATD");
constexpr uint32_t kHitReaction = vesk::makeTypeCode("YRD");
constexpr int kPriority = 100;
constexpr const char* kPackPath = "packfile/000/test";

std::string text(const ResourceData& resource) {
    const auto& general = dynamic_cast<const ResourceDataGeneral&>(resource);
    return std::string(reinterpret_cast<const char*>(general.getData()), general.getSize());
}

std::vector<std::string> names(const ResourceList& list) {
    std::vector<std::string> result;
    for (unsigned i = 0; i < list.GetResourceNum(); ++i) result.push_back(list.GetResource(i)->name);
    return result;
}

PackRecordSource record(std::string name, std::string data, PackStorage storage = PackStorage::kCompressed) {
    PackRecordSource source;
    source.typeCode = kAttack;
    source.name = std::move(name);
    source.data.assign(data.begin(), data.end());
    source.storage = storage;
    return source;
}

// A distinct class, to see which factory made a record.
class TaggedData : public ResourceDataGeneral {};

// Refuses records whose bytes begin with "bad".
class PickyData : public ResourceDataGeneral {
public:
    bool attach(std::shared_ptr<uint8_t[]> bytes, uint64_t size) override {
        if (size >= 3 && std::memcmp(bytes.get(), "bad", 3) == 0) return false;
        return ResourceDataGeneral::attach(std::move(bytes), size);
    }
};

class ResourcePackListTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(ResourceManager::getInstance(), nullptr);
        manager = ResourceManager::createInstance();
        loader.install(*manager);
    }
    void TearDown() override { ResourceManager::destroyInstance(); }

    // The list of the pack at a path, once its loader is done with it.
    ResourceList loadList(const std::vector<uint8_t>& image, bool mayFailAtOnce = false) {
        loader.answer(vesk::kPackFileType, kPackPath, image);
        return loadAnsweredList(kPackPath, mayFailAtOnce);
    }
    // A list that fails may fail on the loader's thread before Load looks at it: Load then answers 0,
    // and the list must already show the failure.
    ResourceList loadAnsweredList(const std::string& path, bool mayFailAtOnce = false) {
        ResourceList list;
        const int placed = list.Load(path.c_str(), 0, kPriority);
        if (mayFailAtOnce && placed == 0)
            EXPECT_EQ(list.GetState(), ResourceList::kFailed);
        else
            EXPECT_EQ(placed, 1);
        EXPECT_TRUE(waitUntil([&] { return list.GetState() >= ResourceList::kLoaded; }));
        return list;
    }

    // What the loader reported since the last call, oldest first.
    std::vector<vesk::ResourceDiagnostic> diagnostics() {
        std::vector<vesk::ResourceDiagnostic> taken;
        vesk::ResourceDiagnostic entry;
        while (manager->diagnostics().take(entry)) taken.push_back(entry);
        return taken;
    }

    FakeLoader loader;
    ResourceManager* manager = nullptr;
};

TEST_F(ResourcePackListTest, EveryRecordOfASoundPackLoadsInFileOrder) {
    for (bool scrambled : {true, false}) {
        SCOPED_TRACE(scrambled ? "scrambled" : "plain");
        PackWriter writer;
        writer.options().scrambled = scrambled;
        writer.add("MHD", "alpha", std::string_view("motion bytes"));
        writer.add("ATD", "beta", std::string_view("attack bytes"), PackStorage::kStored);
        writer.add("YRD", "gamma", std::string_view(""));
        const ResourceList list = loadList(writer.build());

        ASSERT_EQ(list.GetState(), ResourceList::kLoaded);
        EXPECT_TRUE(diagnostics().empty()) << "a sound pack reports nothing";
        ASSERT_EQ(names(list), (std::vector<std::string>{"alpha", "beta", "gamma"}));
        const uint32_t types[] = {kMotion, kAttack, kHitReaction};
        const char* contents[] = {"motion bytes", "attack bytes", ""};
        for (unsigned i = 0; i < 3; ++i) {
            ResourceHandleBase<ResourceData> resource = list.GetResource(i);
            EXPECT_EQ(resource.getType(), types[i]);
            EXPECT_EQ(resource->getState(), ResourceData::kLoaded);
            EXPECT_EQ(resource->path, "");
            EXPECT_EQ(text(*resource), contents[i]);
        }
        // The records are cached under their names.
        ResourceHandleBase<ResourceDataGeneral> cached;
        cached.Load("any/dir/alpha", kMotion, kPriority);
        EXPECT_EQ(cached.get(), list.GetResource(0u).get());
    }
    // The raw pack leaves the cache once read: each list asked the host for it again.
    EXPECT_EQ(loader.calls(),
              (std::vector<FakeLoader::Call>(2, {vesk::kPackFileType, kPackPath, kPriority})));
}

// Corrupt records are left out without failing the list; the sound ones around them still load.
// Each record left out is reported with the pack, its name, its type and why.
TEST_F(ResourcePackListTest, CorruptRecordsAreLeftOut) {
    struct Case {
        const char* what;
        void (*damage)(PackRecordSource&);
        const char* reason;  // null: nothing to report, the unit is no record
    };
    const Case cases[] = {
        {"wrong checksum", [](PackRecordSource& r) { r.faults.wrongChecksum = true; }, "checksum mismatch"},
        {"data that does not inflate to its size", [](PackRecordSource& r) { r.faults.unpackedSize = 7; },
         "data does not inflate to its unpacked size"},
        {"a unit that is not a resource", [](PackRecordSource& r) { r.tag = 0x0BADF00D; }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PackWriter writer;
        writer.add(record("first", "first bytes"));
        PackRecordSource damaged = record("damaged", std::string(300, 'd'));
        c.damage(damaged);
        writer.add(std::move(damaged));
        writer.add(record("last", "last bytes"));
        const ResourceList list = loadList(writer.build());
        EXPECT_EQ(list.GetState(), ResourceList::kLoaded);
        EXPECT_EQ(names(list), (std::vector<std::string>{"first", "last"}));
        EXPECT_FALSE(list.GetResource(kAttack, "damaged"));
        const std::vector<vesk::ResourceDiagnostic> reported = diagnostics();
        if (!c.reason) {
            EXPECT_TRUE(reported.empty());
            continue;
        }
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_EQ(reported[0].kind, vesk::ResourceDiagnostic::kRecordSkipped);
        EXPECT_EQ(reported[0].path, kPackPath);
        EXPECT_EQ(reported[0].record, "damaged");
        EXPECT_EQ(reported[0].typeCode, kAttack);
        EXPECT_EQ(reported[0].reason, c.reason);
    }
}

// A record claiming more than it can be unpacked to is left out like any corrupt record: the pack,
// with nothing after its last unit, still loads the others.
TEST_F(ResourcePackListTest, AnOversizedRecordIsLeftOut) {
    std::vector<uint8_t> fourKiB(4096);
    for (size_t i = 0; i < fourKiB.size(); ++i) fourKiB[i] = static_cast<uint8_t>(i * 7 + i / 64);
    for (const uint32_t claim : {0x04000004u, 0x80000000u, 0xFFFFFFFFu}) {
        for (bool scrambled : {false, true}) {
            SCOPED_TRACE(testing::Message() << std::hex << claim << (scrambled ? " scrambled" : " plain"));
            PackWriter writer;
            writer.options().scrambled = scrambled;
            writer.add("GPRD", "GameParam", std::string_view(R"({"card_point_time": 2})"));
            PackRecordSource oversized;
            oversized.typeCode = kAttack;
            oversized.name = "oversized";
            oversized.data = fourKiB;  // compressed, its CRC over the 4 KiB
            oversized.faults.unpackedSize = claim;
            writer.add(std::move(oversized));
            const ResourceList list = loadList(writer.build());
            EXPECT_EQ(list.GetState(), ResourceList::kLoaded);
            EXPECT_EQ(names(list), (std::vector<std::string>{"GameParam"}));
        }
    }
}

// A record that really unpacks past the cap never fails the list either.
TEST_F(ResourcePackListTest, ARecordUnpackingPastTheCapNeverFailsTheList) {
    constexpr uint32_t kSize = 0x04000004u;
    PackWriter writer;
    writer.add("GPRD", "GameParam", std::string_view(R"({"card_point_time": 2})"));
    writer.add("ATD", "zeros", std::vector<uint8_t>(kSize, 0));
    const ResourceList list = loadList(writer.build());
    EXPECT_EQ(list.GetState(), ResourceList::kLoaded);
    ASSERT_TRUE(list.GetResource(vesk::makeTypeCode("GPRD"), "GameParam"));
    if (ResourceHandleBase<ResourceData> zeros = list.GetResource(kAttack, "zeros")) {
        EXPECT_EQ(dynamic_cast<const ResourceDataGeneral&>(*zeros).getSize(), kSize);
    }
}

TEST_F(ResourcePackListTest, ARecordStoredWholeIsCopiedNotInflated) {
    // Not a zlib stream: inflating it would fail.
    const std::string raw = "\x01\x02plain bytes, no zlib header";
    PackWriter writer;
    writer.add(record("raw", raw, PackStorage::kStored));
    const ResourceList list = loadList(writer.build());
    ASSERT_EQ(list.GetState(), ResourceList::kLoaded);
    EXPECT_EQ(text(*list.GetResource(kAttack, "raw")), raw);
}

PackRecordSource zeroLengthUnit() {
    PackRecordSource unit = record("zero", "zero");
    unit.faults.unitLength = 0;
    return unit;
}

// Whatever is wrong with the pack as a whole fails the list, promptly and with nothing in it, and
// the refusal is reported with the pack's path and why.
TEST_F(ResourcePackListTest, ARefusedPackFailsTheList) {
    struct Case {
        const char* what;
        void (*damage)(PackWriter&);
        const char* reason;
    };
    const Case cases[] = {
        {"bad header checksum", [](PackWriter& w) { w.options().faults.wrongKeyWord = true; },
         "not a pack file"},
        {"zero unit length", [](PackWriter& w) { w.add(zeroLengthUnit()); }, "not a pack file"},
        {"zero unit length under a count of 2^32 - 1",
         [](PackWriter& w) {
             w.add(zeroLengthUnit());
             w.options().faults.recordCount = 0xFFFFFFFFu;
         },
         "not a pack file"},
        {"image cut inside a record", [](PackWriter& w) { w.options().faults.truncateTo = 300; },
         "not a pack file"},
        {"image shorter than a header", [](PackWriter& w) { w.options().faults.truncateTo = 100; },
         "not a pack file (100 bytes"},
        {"not a pack", nullptr, "not a pack file (200 bytes"},
        {"nothing at the host", nullptr, "the host did not deliver it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = std::string("packfile/") + c.what;
        PackWriter writer;
        writer.add(record("first", std::string(1000, 'f'), PackStorage::kStored));
        if (c.damage) {
            c.damage(writer);
            loader.answer(vesk::kPackFileType, path, writer.build());
        } else if (std::string_view(c.what) == "not a pack") {
            loader.answer(vesk::kPackFileType, path, std::vector<uint8_t>(200, 'x'));
        }

        const ResourceList list = loadAnsweredList(path, true);
        EXPECT_EQ(list.GetState(), ResourceList::kFailed);
        EXPECT_EQ(list.GetResourceNum(), 0u);
        const std::vector<vesk::ResourceDiagnostic> reported = diagnostics();
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_EQ(reported[0].kind, vesk::ResourceDiagnostic::kPackRefused);
        EXPECT_EQ(reported[0].path, path);
        EXPECT_EQ(reported[0].typeCode, vesk::kPackFileType);
        EXPECT_EQ(reported[0].record, "");
        EXPECT_THAT(reported[0].reason, ::testing::HasSubstr(c.reason));
    }
}

// The cache keeps the first object of a name; the list's own object must not evict it either.
TEST_F(ResourcePackListTest, ARecordWhoseNameIsCachedKeepsTheCachedEntry) {
    loader.answer(kAttack, "beta", {'h', 'o', 's', 't'});
    ResourceHandleBase<ResourceDataGeneral> requested;
    requested.Load("beta", kAttack, kPriority);
    ASSERT_TRUE(waitUntil([&] { return requested.getStatus() == ResourceData::kLoaded; }));

    PackWriter writer;
    writer.add(record("beta", "pack"));
    ResourceList list = loadList(writer.build());
    ASSERT_EQ(list.GetState(), ResourceList::kLoaded);
    ResourceHandleBase<ResourceData> listed = list.GetResource(kAttack, "beta");
    ASSERT_TRUE(listed);
    EXPECT_NE(listed.get(), requested.get());
    EXPECT_EQ(text(*listed), "pack");
    listed.reset();
    list.Release();

    ResourceHandleBase<ResourceDataGeneral> again;
    again.Load("beta", kAttack, kPriority);
    EXPECT_EQ(again.get(), requested.get());
    EXPECT_EQ(loader.calls().size(), 2u);
}

TEST_F(ResourcePackListTest, RecordsAreMadeByTheFactoryOfTheirTypeCode) {
    vesk::RegisterResourceDataFactory<TaggedData>(kMotion);
    // The first registration of a code stays.
    vesk::RegisterResourceDataFactory<PickyData>(kMotion);
    PackWriter writer;
    writer.add("MHD", "motion", std::string_view("m"));
    writer.add("ATD", "attack", std::string_view("a"));
    {
        const ResourceList list = loadList(writer.build());
        ASSERT_EQ(list.GetState(), ResourceList::kLoaded);
        EXPECT_NE(dynamic_cast<TaggedData*>(list.GetResource(kMotion, "motion").get()), nullptr);
        const auto attack = list.GetResource(kAttack, "attack");
        ASSERT_NE(attack.get(), nullptr);
        const ResourceData& attackData = *attack;
        EXPECT_EQ(typeid(attackData), typeid(ResourceDataGeneral));
    }
    // An empty factory removes the code's factory.
    manager->registerFactory(kMotion, nullptr);
    const ResourceList list = loadList(writer.build());
    const auto motion = list.GetResource(kMotion, "motion");
    ASSERT_NE(motion.get(), nullptr);
    const ResourceData& motionData = *motion;
    EXPECT_EQ(typeid(motionData), typeid(ResourceDataGeneral));
}

TEST_F(ResourcePackListTest, ARecordRefusedByItsClassFailsTheListButTheOthersStayLoaded) {
    vesk::RegisterResourceDataFactory<PickyData>(kAttack);
    PackWriter writer;
    writer.add(record("good", "good bytes"));
    writer.add(record("refused", "bad bytes"));
    writer.add(record("after", "after bytes"));
    const ResourceList list = loadList(writer.build(), true);

    EXPECT_EQ(list.GetState(), ResourceList::kFailed);
    ASSERT_EQ(names(list), (std::vector<std::string>{"good", "refused", "after"}));
    EXPECT_EQ(list.GetResource(kAttack, "refused")->getState(), ResourceData::kFailed);
    EXPECT_EQ(list.GetResource(kAttack, "after")->getState(), ResourceData::kLoaded);
    const std::vector<vesk::ResourceDiagnostic> reported = diagnostics();
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0].kind, vesk::ResourceDiagnostic::kRecordSkipped);
    EXPECT_EQ(reported[0].record, "refused");
    EXPECT_EQ(reported[0].reason, "its reader refused the data");
    EXPECT_EQ(reported[1].kind, vesk::ResourceDiagnostic::kPackRefused);
    EXPECT_THAT(reported[1].reason, ::testing::HasSubstr("\"refused\""));
    // Loaded records are cached; the refused one is not.
    ResourceHandleBase<ResourceData> good, refused;
    good.Load("good", kAttack, kPriority);
    EXPECT_EQ(good.get(), list.GetResource(kAttack, "good").get());
    refused.Load("refused", kAttack, kPriority);
    EXPECT_NE(refused.get(), list.GetResource(kAttack, "refused").get());
}

// The whole way: the engine installs the host's functions and the host answers through the C API.
TEST(ResourcePackListThroughHost, APackFromTheHostLoadsInEitherLoadMode) {
    for (TestHost::Mode mode : {TestHost::Mode::Synchronous, TestHost::Mode::Asynchronous}) {
        SCOPED_TRACE(mode == TestHost::Mode::Synchronous ? "synchronous" : "asynchronous");
        TestHost host(mode);
        struct EngineGuard {
            ~EngineGuard() { BattleCoreEngineDestroy(); }
        } engine;
        host.startWorker();
        PackWriter writer;
        // A type without a data class, so the record stays the bytes the host sent.
        writer.add("RAW", "alpha", std::string_view("from the host"));
        host.addResource(static_cast<int>(vesk::kPackFileType), kPackPath, writer.build());

        ResourceList list;
        ASSERT_EQ(list.Load(kPackPath, 0, kPriority), 1);
        ASSERT_TRUE(waitUntil([&] { return list.GetState() >= ResourceList::kLoaded; }));
        EXPECT_EQ(list.GetState(), ResourceList::kLoaded);
        ASSERT_EQ(names(list), (std::vector<std::string>{"alpha"}));
        EXPECT_EQ(text(*list.GetResource(0u)), "from the host");
    }
}

// The host polls the same reports through the C entry point; its strings last until the next poll.
TEST(ResourcePackListThroughHost, TheHostPollsSkippedRecordsAndRefusedPacks) {
    TestHost host(TestHost::Mode::Asynchronous);
    struct EngineGuard {
        ~EngineGuard() { BattleCoreEngineDestroy(); }
    } engine;
    host.startWorker();
    BattleCoreResourceDiagnostic polled{};
    EXPECT_EQ(BattleCoreResourcePollDiagnostic(&polled), 0);
    EXPECT_EQ(BattleCoreResourcePollDiagnostic(nullptr), 0);

    // A type without a data class, so only the pack's own checks judge the records.
    constexpr uint32_t kRawType = vesk::makeTypeCode("RAW");
    PackWriter writer;
    writer.add("RAW", "good", std::string_view("good bytes"));
    PackRecordSource damaged = record("flipped", std::string(64, 'd'));
    damaged.typeCode = kRawType;
    damaged.faults.wrongChecksum = true;
    writer.add(std::move(damaged));
    host.addResource(static_cast<int>(vesk::kPackFileType), kPackPath, writer.build());
    host.addResource(static_cast<int>(vesk::kPackFileType), "packfile/empty", {});
    ResourceList list, empty;
    ASSERT_EQ(list.Load(kPackPath, 0, kPriority), 1);
    ASSERT_TRUE(waitUntil([&] { return list.GetState() >= ResourceList::kLoaded; }));
    // It may fail on the loader's thread before Load looks at it.
    const int emptyPlaced = empty.Load("packfile/empty", 0, kPriority);
    ASSERT_TRUE(emptyPlaced == 1 || empty.GetState() == ResourceList::kFailed);
    ASSERT_TRUE(waitUntil([&] { return empty.GetState() >= ResourceList::kLoaded; }));
    EXPECT_EQ(list.GetState(), ResourceList::kLoaded);
    EXPECT_EQ(empty.GetState(), ResourceList::kFailed);

    ASSERT_EQ(BattleCoreResourcePollDiagnostic(&polled), 1);
    EXPECT_EQ(polled.kind, BATTLECORE_RESOURCE_RECORD_SKIPPED);
    EXPECT_EQ(polled.type_code, static_cast<int>(kRawType));
    EXPECT_STREQ(polled.path, kPackPath);
    EXPECT_STREQ(polled.record, "flipped");
    EXPECT_STREQ(polled.reason, "checksum mismatch");
    ASSERT_EQ(BattleCoreResourcePollDiagnostic(&polled), 1);
    EXPECT_EQ(polled.kind, BATTLECORE_RESOURCE_PACK_REFUSED);
    EXPECT_STREQ(polled.path, "packfile/empty");
    EXPECT_STREQ(polled.record, "");
    EXPECT_EQ(BattleCoreResourcePollDiagnostic(&polled), 0);
}

}  // namespace
