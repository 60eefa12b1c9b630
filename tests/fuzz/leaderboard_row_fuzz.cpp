// Another player's best-fighter text through LeaderboardRowData: any input gives a row with a fighter
// name (the fallback when the text names no known fighter) and the given position, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "game/data/fighter_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/rarity_definition.h"
#include "game/debug/views/leaderboard_row_data.h"
#include "platform/core/runtime.h"
#include "tests/support/temp_dir.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const platform::testing::TempDir scratch("leaderboard-row-fuzz");
    static platform::Runtime runtime([] {
        platform::RuntimeOptions options;
        options.dataDirectory = scratch.path();
        return options;
    }());
    static const bool ready = [] {
        FighterRow fighter;
        fighter.id = 7;
        fighter.key = "striker";
        fighter.name = "Striker";
        MasterDataStore::Instance().Fighters.Set(7, std::make_shared<FighterDefinition>(fighter));
        MasterDataStore::Instance().Rarities.Set(0, std::make_shared<RarityDefinition>(RarityRow{}));
        return true;
    }();
    (void)ready;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const LeaderboardRowData row(text, 4, "", 10);
    if (row.FighterName.empty() || row.Position != 4 || row.PlayerName.empty()) std::abort();
    if (row.FighterName == LeaderboardRowData::kUnknownFighter && row.Portrait) std::abort();
    return 0;
}
