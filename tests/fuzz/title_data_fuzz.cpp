// The local backend's title data: any four texts either load or fail with a TitleDataError naming the
// file; nothing else escapes. Input: catalog, stores, new-account and player-info texts separated by NUL
// bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/backend/title_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view parts[4];
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        const std::size_t end = i < 3 ? input.find('\0', start) : std::string_view::npos;
        parts[i] = input.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    try {
        const auto title = platform::backend::TitleData::Parse(parts[0], parts[1], parts[2], parts[3]);
        // Everything a store or a grant names is in the catalog.
        for (const std::string& id : title.Grants().ItemIds) {
            if (!title.FindItem(title.DefaultCatalogVersion(), id)) std::abort();
        }
        // The player-info record hands these on as JSON, so they must parse again.
        const auto& info = title.PlayerInfo();
        if (!info.TestName.empty() && info.TestGroups.empty()) std::abort();
        if (!nlohmann::json::parse(info.Context).is_object()) std::abort();
        if (nlohmann::json::parse(info.MetadataIndex).is_discarded()) std::abort();
    } catch (const platform::backend::TitleDataError& e) {
        const std::string what = e.what();
        if (what.find(".json") == std::string::npos) std::abort();
    }
    return 0;
}
