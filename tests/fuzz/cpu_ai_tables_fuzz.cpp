// The CPU AI tables as a host hands them over: a tables file read with its checks, and any bytes fed
// straight into the four table entry points. Whatever the tables hold, CPU opponents built from them
// run a few seconds of frames against a fighter whose flags come from the input, without reading
// outside the tables or overflowing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <span>

#include "../../tools/datatool/cpu_ai_writer.h"
#include "battle_core.h"
#include "fighter/common_resource_set.h"
#include "versus/cpu_ai_controller.h"
#include "versus/cpu_ai_data_resource.h"
#include "versus/cpu_fighter_view.h"
#include "versus/cpu_player_input.h"
#include "versus/cpu_random_seed.h"

namespace {

// A fighter whose flags, position and slots follow a few input bytes per frame.
class ScriptedFighter final : public CpuFighterView {
public:
    bool hasStatus() const override { return present; }
    bool checkStatus(uint32_t id) const override { return present && id < 64 && (flags >> id & 1) != 0; }
    float positionX() const override { return x; }
    float health() const override { return hp; }
    float maxHealth() const override { return 100.0f; }
    int32_t specialGauge() const override { return gauge; }
    int32_t specialGaugeMax() const override { return 100; }
    int32_t skillSlotCount() const override { return 5; }
    CpuSkillSlot skillSlot(int32_t index) const override {
        if (index < 0 || index >= 5) return {};
        return CpuSkillSlot{true, 100, static_cast<int8_t>(index - 1),
                            (slotBits >> index & 1) != 0 ? 100 : 0};
    }
    int32_t characterId() const override { return character; }
    float wallDistance() const override { return 17.0f; }
    const CpuFighterView* opponent() const override { return other; }

    bool present = true;
    uint64_t flags = 0;
    float x = 0.0f;
    float hp = 100.0f;
    int32_t gauge = 0;
    uint32_t slotBits = 0;
    int32_t character = -1;
    const CpuFighterView* other = nullptr;
};

void runOpponents(std::span<const uint8_t> script) {
    CpuAIDataResource* data = CommonResourceSet::getInstance()->cpuAiData.get();
    data->setWarningHandler({});
    std::set<int32_t> groups;
    for (const auto& [id, record] : data->managementTable()) {
        groups.insert(record.managementGroupId);
        if (groups.size() == 2) break;
    }
    const std::shared_ptr<const CpuAIDataResource> tables = CommonResourceSet::getInstance()->cpuAiData;
    for (const int32_t group : groups) {
        auto own = std::make_shared<ScriptedFighter>();
        ScriptedFighter opp;
        own->other = &opp;
        opp.other = own.get();
        own->character = script.empty() ? -1 : script[0] % 4 - 1;
        CpuPlayerInput input(
            CPU_PLAYER_INPUT_CREATE_DESC{group, script.size() > 1 ? script[1] % 4 - 1 : 0, nullptr, nullptr},
            own, tables);
        for (size_t frame = 0; frame < 120; ++frame) {
            const uint8_t a = script.empty() ? 0 : script[frame % script.size()];
            const uint8_t b = script.empty() ? 0 : script[(frame * 7 + 3) % script.size()];
            own->flags = uint64_t{1} << 20 | (a & 0x80 ? uint64_t{1} << (a % 36) : 0);
            opp.flags = uint64_t{1} << (b % 36) | uint64_t{1} << (a % 36);
            opp.present = (b & 0x40) == 0;
            opp.x = static_cast<float>(b % 16) - 8.0f;
            own->hp = 100.0f - static_cast<float>(frame);
            own->gauge = (a & 1) ? 100 : 0;
            own->slotBits = b;
            if (frame == 60) input.setCpuControl(false);
            if (frame == 64) input.setCpuControl(true);
            if (frame == 90) input.changeCpuAi(group, a % 4 - 1);
            input.update();
            (void)input.getKeyLevel();
            (void)input.getActionId();
            (void)input.getCommandId();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CpuRandomSeed::setSource([] { return std::optional<uint32_t>(7); });
    const std::span<const uint8_t> bytes(data, size);

    // A tables file, as a host reads one.
    datatool::CpuAiTablesView view;
    if (datatool::readCpuAiTables(bytes, view).empty()) {
        datatool::handCpuAiTablesTo(view, BattleCoreSetCpuAiTable, BattleCoreSetCpuAiManagementTable,
                                    BattleCoreSetCpuAiActionTable, BattleCoreSetCpuAiParameters);
        runOpponents(bytes.subspan(std::min<size_t>(bytes.size(), 40)));
    }

    // The same bytes as raw records for every entry, each reading only whole records.
    BattleCoreSetCpuAiTable(data, static_cast<int>(size / datatool::kCpuAiCommandSize));
    BattleCoreSetCpuAiManagementTable(data, static_cast<int>(size / datatool::kCpuAiActionSize));
    BattleCoreSetCpuAiActionTable(data, static_cast<int>(size / datatool::kCpuAiManagementSize));
    if (size >= datatool::kCpuAiParameterSize) BattleCoreSetCpuAiParameters(data);
    runOpponents(bytes);
    return 0;
}
