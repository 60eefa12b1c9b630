// Which input source drives a player's fighter, by the record's input kind.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "null_ext_interface.h"
#include "versus/cpu_ai_data_resource.h"
#include "versus/cpu_player_input.h"
#include "versus/external_player_input.h"
#include "versus/network_player_input.h"
#include "versus/player_battle_info.h"
#include "versus/random_player_input.h"

namespace {

using Source = PlayerBattleInfo::InputPlan::Source;

// CPU data that knows management group 7 and action set 3 only.
CpuAIDataResource cpuData() {
    CpuAIDataResource data;
    // Value initialised, so fields not set here are zero. The row's id differs from its group, so
    // a lookup that compared the wrong field would not find group 7.
    CpuAIManagementData management{};
    management.id = 1;
    management.managementGroupId = 7;
    data.setManagementTable(&management, 1);
    CpuAIActionData action{};
    action.id = 1;
    action.actionSetId = 3;
    data.setActionTable(&action, 1);
    return data;
}

// hostPlayer and randomEnabled are filled in for every row but compared just for the sources that
// use them. playerControlled takes three values in the table: 1, 0, and -1 for a kind without
// input.
struct PlanCase {
    const char* what;
    int32_t inputKind;
    int32_t group;
    int32_t actionSet;
    int32_t playerIndex;
    Source source;
    int32_t hostPlayer;
    bool randomEnabled;
    int32_t hostInputDelay;
    int32_t fighterInputDelay;
    int32_t playerControlled;
};

class PlayerInputPlanTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PlayerInputPlanTest, PicksTheSourceByInputKind) {
    const PlanCase& c = GetParam();
    PlayerBattleInfo info;
    info.inputKind = c.inputKind;
    info.cpuManagementGroup = c.group;
    info.cpuActionSet = c.actionSet;
    // A named local, because planInput takes its address.
    const CpuAIDataResource data = cpuData();
    const PlayerBattleInfo::InputPlan plan = info.planInput(c.playerIndex, &data);
    EXPECT_EQ(plan.source, c.source) << c.what;
    // A receiver and a plan without a source take no host input, so the 0 in those rows is a
    // filler and is not checked.
    if (c.source != Source::VersusReceiver && c.source != Source::None) {
        EXPECT_EQ(plan.hostPlayer, c.hostPlayer) << c.what;
    }
    if (c.source == Source::Random) {
        EXPECT_EQ(plan.randomEnabled, c.randomEnabled) << c.what;
    }
    EXPECT_EQ(plan.hostInputDelay, c.hostInputDelay) << c.what;
    EXPECT_EQ(plan.fighterInputDelay, c.fighterInputDelay) << c.what;
    EXPECT_EQ(plan.playerControlled, c.playerControlled) << c.what;
}

// The rows differ in one input at a time. Group -1 gives host player 1 even for player 0, while
// known CPU data keeps the player's own index. Groups 8 and 0 are both missing from the data, yet
// only 0 plans the random source switched off. The sender uses host player 0 although it plans for
// player 1, and it alone has a host input delay of 0; both versus kinds have a fighter delay of 3.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PlayerInputPlanTest,
    ::testing::Values(
        PlanCase{"host input", 0, 0, 0, 1, Source::Host, 1, true, -1, -1, 1},
        PlanCase{"host input, kind 4", 4, 0, 0, 0, Source::Host, 0, true, -1, -1, 1},
        PlanCase{"CPU without a group reads host player 1", 1, -1, 3, 0, Source::Host, 1, true, -1, -1, 0},
        PlanCase{"CPU with known data", 1, 7, 3, 1, Source::Cpu, 1, true, -1, -1, 0},
        PlanCase{"CPU, kind 5", 5, 7, 3, 0, Source::Cpu, 0, true, -1, -1, 0},
        PlanCase{"unknown group: random, on", 1, 8, 3, 1, Source::Random, 1, true, -1, -1, 0},
        PlanCase{"unknown action set: random, on", 1, 7, 4, 1, Source::Random, 1, true, -1, -1, 0},
        PlanCase{"group 0 not found: random, off", 5, 0, 3, 0, Source::Random, 0, false, -1, -1, 0},
        PlanCase{"versus sender wraps host player 0", 2, 0, 0, 1, Source::VersusSender, 0, true, 0, 3, 1},
        PlanCase{"versus receiver", 3, 0, 0, 1, Source::VersusReceiver, 0, true, -1, 3, 1},
        PlanCase{"another kind: no input", 6, 0, 0, 0, Source::None, 0, true, -1, -1, -1},
        PlanCase{"a negative kind: no input", -1, 0, 0, 0, Source::None, 0, true, -1, -1, -1}));

TEST(PlayerInputPlan, WithoutCpuDataACpuKindFallsBackToRandom) {
    PlayerBattleInfo info;
    info.inputKind = PlayerBattleInfo::kInputCpu;
    info.cpuManagementGroup = 7;
    info.cpuActionSet = 3;
    // Group 7 and action set 3 would be found in cpuData(), so the null pointer alone causes the
    // fallback: no data counts as nothing found.
    EXPECT_EQ(info.planInput(1, nullptr).source, Source::Random);
}

// Hands out external inputs and notes which player each was for.
class RecordingHost : public NullExtInterface {
public:
    std::shared_ptr<BattleCore::CharacterInput> getCharacterInput(int player) override {
        players.push_back(player);
        // Each call makes a new input without a key source. That is enough here, as the tests
        // using this host never call update on an input.
        return std::make_shared<ExternalPlayerInput>(player, nullptr);
    }
    std::vector<int> players;
};

TEST(PlayerInputPlan, AHostSourceIsTheHostsInputOfThePlannedPlayer) {
    RecordingHost host;
    PlayerBattleInfo info;
    info.inputKind = PlayerBattleInfo::kInputCpu;
    info.cpuManagementGroup = PlayerBattleInfo::kNoCpuGroup;
    const auto input = PlayerBattleInfo::createInput(info.planInput(0, nullptr), &host);
    ASSERT_NE(input, nullptr);
    // The plan is for player 0, but without a CPU group the host is asked for player 1. The braces
    // build a list holding the single value 1, so this also checks that the host was asked exactly
    // once.
    EXPECT_EQ(host.players, std::vector<int>{1});
    EXPECT_EQ(input->getInputType(), BattleCore::CharacterInput::kTypeExternal);

    // The same plan without a host gives null, so a caller has to be ready for a missing input.
    EXPECT_EQ(PlayerBattleInfo::createInput(info.planInput(0, nullptr), nullptr), nullptr) << "no host";
}

// Each planned source is built as its own kind; the wrapping ones wrap the planned host input.
TEST(PlayerInputPlan, EachSourceIsBuiltAsItsKindAroundThePlannedHostInput) {
    using Input = BattleCore::CharacterInput;
    struct Case {
        const char* what;
        int32_t kind;
        int32_t group;
        int32_t inputType;
        std::vector<int> hostPlayers;
    };
    const CpuAIDataResource data = cpuData();
    // All plans are for player 1. The versus rows use the known group 7, which shows that the
    // group does not turn them into CPU inputs. The input built for a sender reports the external
    // type, so the type alone does not tell it from a plain host input.
    const Case cases[] = {
        {"cpu", PlayerBattleInfo::kInputCpu, 7, Input::kTypeCpu, {1}},
        {"random", PlayerBattleInfo::kInputCpuAlt, 8, Input::kTypeRandom, {1}},
        {"sender: the local touch input", PlayerBattleInfo::kInputVersusSender, 7, Input::kTypeExternal, {0}},
        {"receiver: no host input",
         PlayerBattleInfo::kInputVersusReceiver,
         7,
         Input::kTypeNetworkReceiver,
         {}},
    };
    for (const Case& c : cases) {
        // A new host per case, so that players holds the requests of this case alone.
        RecordingHost host;
        PlayerBattleInfo info;
        info.inputKind = c.kind;
        info.cpuManagementGroup = c.group;
        // Action set 3 is known, so the random row gets its source from the unknown group 8.
        info.cpuActionSet = 3;
        const auto input = PlayerBattleInfo::createInput(info.planInput(1, &data), &host);
        ASSERT_NE(input, nullptr) << c.what;
        EXPECT_EQ(input->getInputType(), c.inputType) << c.what;
        EXPECT_EQ(host.players, c.hostPlayers) << c.what;
        EXPECT_EQ(input->getKeyLevel(), 0u) << c.what;
        // A versus input has no record of frame 0 until its first update.
        const bool versus = c.kind == PlayerBattleInfo::kInputVersusSender || c.kind == PlayerBattleInfo::kInputVersusReceiver;
        EXPECT_EQ(input->isFrameAvailable(), !versus) << c.what;
    }
}

TEST(PlayerInputPlan, TheCpuInputRunsTheRecordsAiWithNoActionYet) {
    const CpuAIDataResource data = cpuData();
    PlayerBattleInfo info;
    info.inputKind = PlayerBattleInfo::kInputCpu;
    info.cpuManagementGroup = 7;
    info.cpuActionSet = 3;
    RecordingHost host;
    // The cast gives null for any other input class, so the assertion below checks both that an
    // input was built and that it is the CPU one.
    const auto input = std::dynamic_pointer_cast<CpuPlayerInput>(
        PlayerBattleInfo::createInput(info.planInput(0, &data), &host));
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->desc().managementGroup, 7);
    EXPECT_EQ(input->desc().actionSet, 3);
    EXPECT_NE(input->desc().hostInput, nullptr);
    EXPECT_EQ(input->getActionId(), -1);
    EXPECT_FALSE(input->isBusy());
    // Switched off first, so that a changeAi which turned control back on would show.
    input->setEnabled(false);
    input->changeAi(9, 4);
    EXPECT_FALSE(input->isEnabled()) << "changing the AI keeps the control flag";
    // The description takes the new group although cpuData() has no group 9.
    EXPECT_EQ(input->desc().managementGroup, 9);
}

// A random source for management group 0 starts switched off.
TEST(PlayerInputPlan, TheRandomInputStartsOnUnlessTheGroupIsZero) {
    for (const int32_t group : {8, 0}) {
        PlayerBattleInfo info;
        info.inputKind = PlayerBattleInfo::kInputCpu;
        info.cpuManagementGroup = group;
        RecordingHost host;
        // Without CPU data both groups fall back to the random source, which leaves the group
        // number as the one difference between the passes.
        const auto input = std::dynamic_pointer_cast<RandomPlayerInput>(
            PlayerBattleInfo::createInput(info.planInput(0, nullptr), &host));
        ASSERT_NE(input, nullptr) << group;
        EXPECT_EQ(input->isEnabled(), group != 0);
        EXPECT_NE(input->hostInput(), nullptr);
    }
}

// The sender reports the keys of the host input it wraps, whose delay it set to 0.
TEST(PlayerInputPlan, TheSenderReportsTheWrappedHostKeys) {
    uint32_t word = 0;
    // The lambda captures word by reference, so each update sees the value assigned just before
    // it.
    auto hostInput = std::make_shared<ExternalPlayerInput>(0, [&] { return word; });
    NetworkPlayerInputSender sender(hostInput);
    word = 0x10;
    // The frame is set before each update, because the update records the keys for the current
    // frame.
    sender.setFrame(0);
    sender.update();
    word = 0x30;
    sender.setFrame(1);
    sender.update();
    EXPECT_EQ(sender.getKeyLevel(), 0x30u);
    // The trigger holds the bits that are new in this frame: 0x30 without the 0x10 already held in
    // frame 0 leaves 0x20.
    EXPECT_EQ(sender.getKeyTrigger(), 0x20u);

    PlayerBattleInfo info;
    info.inputKind = PlayerBattleInfo::kInputVersusSender;
    // Hands out one shared input on every call, unlike RecordingHost, so the test can inspect the
    // very object that createInput wrapped.
    struct DelayHost : NullExtInterface {
        std::shared_ptr<BattleCore::CharacterInput> getCharacterInput(int) override { return input; }
        std::shared_ptr<ExternalPlayerInput> input = std::make_shared<ExternalPlayerInput>(0, nullptr);
    } host;
    // A start value other than 0, so that the 0 below proves the delay was changed.
    host.input->setDelay(5);
    // The created sender is gone after this statement. The delay it set remains, because the host
    // still owns the wrapped input.
    ASSERT_NE(PlayerBattleInfo::createInput(info.planInput(0, nullptr), &host), nullptr);
    EXPECT_EQ(host.input->getDelay(), 0u);
}

}  // namespace
