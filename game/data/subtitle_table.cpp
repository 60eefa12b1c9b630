/*
 * Turns CSV text into subtitle entries and indexes them by key. Parsing is lazy: BuildIndex loads
 * from source only while entries is unset, and later calls reuse the parsed list. A malformed row
 * costs only itself, not the table.
 */
#include "game/data/subtitle_table.h"

#include <cstddef>

#include "game/framework/csv_reader.h"
#include "game/framework/debug_log.h"
#include "platform/core/invariant_number.h"
#include "platform/core/type_registry.h"

void SubtitleTable::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<SubtitleTable>()) return;
    registry.add<SubtitleTable>("SubtitleTable")
        .base<platform::ScriptableObject>()
        .field("source", &SubtitleTable::source);
}

namespace {

std::optional<SubtitleEntry> ReadEntry(const std::vector<std::string>& row) {
    // The size test comes first, which keeps the fixed column numbers below in range.
    if (row.size() != SubtitleTable::kColumns || row[0].empty()) return std::nullopt;
    const auto frame = [&row](std::size_t column) { return platform::invariant::ParseInt32(row[column]); };
    const auto startA = frame(2), endA = frame(3), startB = frame(5), endB = frame(6);
    if (!startA || !endA || !startB || !endB) return std::nullopt;
    return SubtitleEntry{row[0], row[1], *startA, *endA, row[4], *startB, *endB};
}

}  // namespace

int SubtitleTable::LoadCsv(std::string_view text) {
    std::vector<SubtitleEntry> read;
    CsvReader reader{std::string(text)};
    int rowNumber = 0;
    while (const std::vector<std::string>* row = reader.ReadCsvRow()) {
        ++rowNumber;
        // The header is skipped after counting, so with a header present the first data row is
        // reported as row 2.
        if (rowNumber == 1 && !row->empty() && (*row)[0] == kHeaderKey) continue;
        if (std::optional<SubtitleEntry> entry = ReadEntry(*row)) {
            read.push_back(std::move(*entry));
        } else {
            DebugLog::LogError(std::string(kBadRow) + std::to_string(rowNumber));
        }
    }
    // Swapped in only once the whole text is read. Text without a valid row leaves an empty list,
    // not a missing one, so BuildIndex will not load again.
    entries = std::move(read);
    return static_cast<int>(entries->size());
}

std::optional<std::unordered_map<std::string, SubtitleEntry>> SubtitleTable::BuildIndex() {
    if (!entries && source) LoadCsv(source->text());
    if (!entries) return std::nullopt;
    std::unordered_map<std::string, SubtitleEntry> index;
    for (const SubtitleEntry& entry : *entries) {
        // emplace leaves an existing key untouched, which is what makes the first entry win.
        if (!index.emplace(entry.key, entry).second) DebugLog::LogWarning(std::string(kDuplicateKey) + entry.key);
    }
    return index;
}
