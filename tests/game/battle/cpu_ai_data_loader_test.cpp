#include "game/battle/cpu_ai_data_loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "fake_battle_core.h"
#include "tools/datatool/cpu_ai_writer.h"

namespace {

using nlohmann::json;
using testing::ElementsAre;

const std::string kResources = std::string(BATTLE_SOURCE_DIR) + "/data/cpuai/resources";

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The sample tables as the master data would write them: JSON arrays with the record fields.
struct SampleJson {
    SampleJson() {
        tables = datatool::cpuAiTablesFromText(
            readFile(std::string(BATTLE_SOURCE_DIR) + "/data/cpuai/sample.json"));
        json m = json::array(), a = json::array(), c = json::array();
        for (const auto& r : tables.management)
            m.push_back({{"id", r.id},
                         {"managementGroupId", r.managementGroupId},
                         {"hpPercent", r.hpPercent},
                         {"categoryWeight", r.categoryWeight},
                         {"actionSetId", r.actionSetId},
                         {"reserved", r.reserved},
                         {"reactionPercent", r.reactionPercent}});
        for (const auto& r : tables.actions)
            a.push_back({{"id", r.id},
                         {"actionSetId", r.actionSetId},
                         {"category", r.category},
                         {"characterId", r.characterId},
                         {"actionId", r.actionId},
                         {"guardCancel", r.guardCancel},
                         {"commandId", r.commandId},
                         {"frames", r.frames},
                         {"weight", r.weight}});
        for (const auto& r : tables.commands)
            c.push_back({{"id", r.id}, {"keys", r.keys}, {"skillKind", r.skillKind}});
        management = m.dump();
        actions = a.dump();
        ai = c.dump();
    }
    datatool::CpuAiTables tables;
    std::string management, ai, actions;
};

// What the fake engine was handed, copied during the calls.
class CpuAiDataLoaderTest : public testing::Test {
protected:
    CpuAiDataLoaderTest() {
        CpuAiDataLoader::Reset();
        CpuAiDataLoader::SetResourceRoot(kResources);
        auto keep = [this](const char* name, size_t recordSize) {
            return [this, name, recordSize](const void* records, int count) {
                const auto* bytes = static_cast<const uint8_t*>(records);
                sent_[name].assign(bytes, bytes + recordSize * static_cast<size_t>(count));
            };
        };
        // The engine's "management" entry reads action records, its "action" entry management ones.
        engine_.on(&BattleCoreSetCpuAiManagementTable, keep("action", sizeof(CpuAiActionRecord)));
        engine_.on(&BattleCoreSetCpuAiActionTable, keep("management", sizeof(CpuAiManagementRecord)));
        engine_.on(&BattleCoreSetCpuAiTable, keep("ai", sizeof(CpuAiRecord)));
        engine_.on(&BattleCoreSetCpuAiParameters,
                   [this](const void* block) { std::memcpy(&parameters_, block, sizeof parameters_); });
    }
    ~CpuAiDataLoaderTest() override { CpuAiDataLoader::Reset(); }

    template <class Record>
    static std::vector<uint8_t> bytesOf(const std::vector<Record>& records) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(records.data());
        return std::vector<uint8_t>(bytes, bytes + sizeof(Record) * records.size());
    }

    void expectTheSampleTables(const SampleJson& sample) {
        EXPECT_EQ(sent_["action"], bytesOf(sample.tables.actions));
        EXPECT_EQ(sent_["management"], bytesOf(sample.tables.management));
        EXPECT_EQ(sent_["ai"], bytesOf(sample.tables.commands));
        EXPECT_EQ(parameters_.distance, 1.6f);
        EXPECT_EQ(parameters_.minReactionDelay, 4);
        EXPECT_EQ(parameters_.maxReactionDelay, 12);
        EXPECT_EQ(parameters_.roomReactionPercent, 30);
    }

    FakeBattleCore engine_;
    std::map<std::string, std::vector<uint8_t>> sent_;
    CpuAiParameterBlock parameters_{};
};

TEST_F(CpuAiDataLoaderTest, TheSampleTablesGoToTheEngineActionManagementAiThenTheBlock) {
    const SampleJson sample;
    CpuAiDataLoader::LoadFromJson(sample.management, sample.ai, sample.actions);
    // Action, management and AI records, then the block.
    EXPECT_THAT(engine_.names(), ElementsAre("SetCpuAiManagementTable", "SetCpuAiActionTable",
                                             "SetCpuAiTable", "SetCpuAiParameters"));
    EXPECT_EQ(engine_.calls()[0].arg<int>(1), 32);
    EXPECT_EQ(engine_.calls()[1].arg<int>(1), 6);
    EXPECT_EQ(engine_.calls()[2].arg<int>(1), 14);
    expectTheSampleTables(sample);
}

TEST_F(CpuAiDataLoaderTest, AfterTheResourceTablesSendSendsNothing) {
    CpuAiDataLoader::LoadFromResources();
    EXPECT_TRUE(CpuAiDataLoader::ResourcesLoaded());
    // The resource tables are the sample tables.
    expectTheSampleTables(SampleJson());
    engine_.clear();
    const SampleJson sample;
    CpuAiDataLoader::LoadFromJson(sample.management, sample.ai, sample.actions);
    EXPECT_TRUE(engine_.calls().empty());
}

TEST_F(CpuAiDataLoaderTest, AResourceWithoutItsMarkerIsAnErrorOfTheData) {
    CpuAiDataLoader::SetTextResourceReader([](std::string_view path) -> std::optional<std::string> {
        if (path == CpuAiDataLoader::kManagementTablePath) return std::string("{\"Other\": []}");
        return readFile(kResources + "/" + std::string(path) + ".json");
    });
    EXPECT_THROW(CpuAiDataLoader::LoadFromResources(), CpuAiDataError);
    EXPECT_FALSE(CpuAiDataLoader::ResourcesLoaded());
    EXPECT_TRUE(engine_.calls().empty());
}

struct BadTables {
    const char* name;
    std::string management, ai, action;
    const char* message;
};

class CpuAiDataLoaderErrors : public CpuAiDataLoaderTest, public testing::WithParamInterface<BadTables> {};

TEST_P(CpuAiDataLoaderErrors, BadTablesGiveAClearErrorAndSendNothing) {
    try {
        CpuAiDataLoader::LoadFromJson(GetParam().management, GetParam().ai, GetParam().action);
        FAIL() << "accepted";
    } catch (const CpuAiDataError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(GetParam().message));
    }
    EXPECT_TRUE(engine_.calls().empty());
}

std::string hugeArray() {
    std::string text = "[";
    for (size_t i = 0; i <= CpuAiDataLoader::kMaxRecords; ++i) text += i ? ",{}" : "{}";
    return text + "]";
}

INSTANTIATE_TEST_SUITE_P(
    Tables, CpuAiDataLoaderErrors,
    testing::Values(
        BadTables{"BadJson", "[{", "[]", "[]", "the management table is not JSON"},
        BadTables{"NotAnArray", "[]", "{\"id\": 1}", "[]", "the AI table must be a JSON array"},
        BadTables{"WrongMemberType", "[]", "[]", "[{\"id\": \"one\"}]", "action table record 0: \"id\""},
        BadTables{"OutOfRange", "[]", "[{\"keys\": -1}]", "[]", "\"keys\" must be a non-negative"},
        BadTables{"ShortArrayMember", "[{\"categoryWeight\": [1, 2]}]", "[]", "[]", "must be 6 integers"},
        BadTables{"RecordNotObject", "[]", "[]", "[1]", "action table record 0 must be an object"},
        BadTables{"HugeArray", "[]", hugeArray(), "[]", "more than 4096"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CpuAiDataLoaderTest, AMissingParameterAssetSendsNothing) {
    CpuAiDataLoader::SetResourceRoot(kResources + "/nowhere");
    EXPECT_THROW(CpuAiDataLoader::LoadFromJson("[]", "[]", "[]"), CpuAiDataError);
    EXPECT_TRUE(engine_.calls().empty());
}

}  // namespace
