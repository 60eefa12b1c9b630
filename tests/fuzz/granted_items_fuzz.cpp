// A granted-items result through ApiResults::ParseGrantedItems: any text either gives records whose
// written form reads back the same, or fails with the reader's own errors.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "game/backend/playfab/api_results.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<RewardRecord> records;
    try {
        records = ApiResults::ParseGrantedItems(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const platform::backend::RecordJsonError&) {
        return 0;
    } catch (const nlohmann::ordered_json::exception&) {
        return 0;
    } catch (const std::length_error&) {
        return 0;
    }
    for (const RewardRecord& record : records) {
        const auto written = record.Write();
        if (RewardRecord::Read(written).Write() != written) std::abort();
    }
    return 0;
}
