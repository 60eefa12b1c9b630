#pragma once
// One record file from its readable source: a JSON object whose "format" names the writer
// ("container", "sbi", "cid", "cprm", "esq", "vbn", "hhd", "yrd", "mhd", and the animation library's
// "omo", "nhb", "swb" and "swingdecay"); the other keys are that writer's source (see
// record_container_writer.h, record_presentation_writers.h, vbn_source.h, hhd_source.h,
// yarare_writer.h, mhd_writer.h, omo_source.h, nhb_source.h, swb_source.h, swing_decay_source.h;
// "atd" and "ath": attack_data_writer.h).
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

namespace datatool {

// Throws std::invalid_argument with the reason for a source it cannot write.
std::vector<uint8_t> buildRecordFile(const nlohmann::json& source);
// Also throws std::runtime_error for a file that cannot be read.
std::vector<uint8_t> buildRecordFileFromSource(const std::filesystem::path& path);

}  // namespace datatool
