#pragma once
// Hands the CPU AI its three tables and parameter block through the engine's entry points, which
// never load them themselves. Normally the tables come as JSON arrays at the start of every battle;
// once they have come from the text resources instead, they stay in force and later sends do
// nothing. Main thread only.
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/battle/cpu_ai_records.h"

class CpuAiDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CpuAiDataLoader {
public:
    // Fixed resource paths and the marker texts of the three table containers.
    static constexpr std::string_view kAiTablePath = "CpuAi/CpuAiTable";
    static constexpr std::string_view kManagementTablePath = "CpuAi/CpuAiManagementTable";
    static constexpr std::string_view kActionTablePath = "CpuAi/CpuAiActionTable";
    static constexpr std::string_view kParameterPath = "CpuAi/CpuAiParameters";
    static constexpr std::string_view kAiTableMarker = "\"CpuAiTable\"";
    static constexpr std::string_view kManagementTableMarker = "\"CpuAiManagementTable\"";
    static constexpr std::string_view kActionTableMarker = "\"CpuAiActionTable\"";
    // A table longer than this is damaged data, not a table.
    static constexpr size_t kMaxRecords = 4096;

    // Reads a text resource by path; none when there is no such resource.
    using TextResourceReader = std::function<std::optional<std::string>(std::string_view path)>;

    // Parses the three JSON arrays and sends them. A text that is not an array of records of its
    // table (bad JSON, a wrong member type, too many records) throws CpuAiDataError naming it, and
    // nothing is sent.
    static void LoadFromJson(std::string_view managementJson, std::string_view aiJson,
                             std::string_view actionJson);
    // Action, management and AI records, each to the entry point that reads its kind, then the
    // parameter block; nothing once the resource tables are in force. A missing or broken parameter asset throws before anything is sent.
    static void Send(std::span<const CpuAiActionRecord> actions,
                     std::span<const CpuAiManagementRecord> management, std::span<const CpuAiRecord> ai);
    // Reads the three table resources and sends the first container of each; from then on Send
    // does nothing. A resource that lacks its marker, or that does not parse, throws CpuAiDataError.
    static void LoadFromResources();
    static bool ResourcesLoaded();

    // The parameter asset's block, as Send reads it.
    static CpuAiParameterBlock LoadParameters();

    // Where text resources come from (until the runtime's resources serve them): by default files
    // "<root>/<path>.json" under the root set here ("data/resources" at start).
    static void SetResourceRoot(std::string root);
    static void SetTextResourceReader(TextResourceReader reader);
    // Forgets ResourcesLoaded and any reader installed; for tests.
    static void Reset();
};
