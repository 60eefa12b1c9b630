#pragma once

// The base of the table loaders: a chain of flow steps, one per table, advanced once per frame by the
// loader's own routine. Tables come from the application's resources (the built-in path) or from the
// downloaded files (CachedTextSource). A downloaded table that is missing or damaged makes the whole load
// start again from the built-in texts. A damaged built-in table is logged with the table, row and column,
// and stays empty; the rest of the load goes on.
//
// Main thread only.

#include <any>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "game/data/cached_text_source.h"
#include "game/data/master_data_row.h"
#include "game/data/master_table.h"
#include "game/framework/debug_log.h"
#include "game/framework/flow_step.h"
#include "game/framework/load_time_profiler.h"
#include "game/framework/web_request_component.h"
#include "platform/core/coroutine.h"

class DataCacheManager;

class DataLoader : public WebRequestComponent {
public:
    static constexpr const char* kTableStepPrefix = "LoadTable:";
    static constexpr const char* kWaitStepName = "WaitForTables";
    static constexpr const char* kLoadedStepName = "DataLoaded";
    static constexpr const char* kDataLoadedEvent = "DataLoaded";
    static constexpr const char* kLocalVersion = "local";
    // Built-in tables are text assets at <prefix><name><separator><name>.
    static constexpr const char* kBuiltInPrefix = "MasterData/";
    static constexpr const char* kPathSeparator = "/";
    static constexpr const char* kDownloadBlock = "DataLoader.DownloadedTable";
    static constexpr const char* kParseBlock = "DataLoader.Parse";
    static constexpr const char* kFillBlock = "DataLoader.Fill";
    static constexpr const char* kResourceBlock = "DataLoader.Resource";
    static constexpr const char* kStartLocal = "DataLoader: loading the built-in tables";
    static constexpr const char* kStartDownloaded = "DataLoader: loading the downloaded tables";
    static constexpr const char* kRestartPrefix = "DataLoader: the downloaded table '";
    static constexpr const char* kRestartSuffix = "' could not be read; loading the built-in tables instead";
    static constexpr const char* kParseErrorPrefix = "DataLoader: a downloaded table is damaged: ";
    static constexpr const char* kMissingAssetPrefix = "DataLoader: no built-in table at ";
    static constexpr const char* kBuiltInErrorPrefix = "DataLoader: the built-in table at ";
    static constexpr const char* kBuiltInErrorMiddle = " is damaged: ";
    // The load modes of the boot: mode 0 takes the built-in tables; mode 2 (or a pending update request)
    // first updates the data cache from the base address (with none, it only checks the cache), then
    // reads the downloaded files when the cache holds a complete set, else the built-in tables.
    static constexpr int kBuiltInMode = 0;
    static constexpr int kDownloadedMode = 2;

    DataLoader();
    ~DataLoader() override;

    // Starts a load (see kBuiltInMode). The steps run from the next frame.
    void Load(int mode);
    // After the update: the downloaded files when there is a complete set, else the built-in ones.
    void CheckCache();
    int get_UpdateRequestCount() const { return updateRequestCount_; }
    void set_UpdateRequestCount(int count) { updateRequestCount_ = count; }
    const std::shared_ptr<DataCacheManager>& get_CacheManager() const { return cacheManager_; }

    bool get_IsLocal() const { return isLocal_; }
    void set_IsLocal(bool local) { isLocal_ = local; }
    // Done once every step of the current chain has run, including the steps of a restart.
    bool get_IsDone() const { return loadChain_ && loadChain_->get_IsDone() && started_; }
    const FlowStep::Ptr& get_LoadChain() const { return loadChain_; }
    int get_PendingCount() const { return pendingCount_; }
    void set_PendingCount(int count) { pendingCount_ = count; }
    const std::shared_ptr<CachedTextSource>& get_Cache() const { return cache_; }
    void set_Cache(std::shared_ptr<CachedTextSource> cache) { cache_ = std::move(cache); }
    std::string DataVersion() const;

    // Registers one table as a step of the current chain; clearFirst empties the table at once.
    template <class Row, class K, class V>
    FlowStep& AddTable(MasterTable<K, V>& table, std::string name, bool clearFirst);
    // The downloaded path of one table: false restarts the whole load on the built-in path.
    template <class Row, class K, class V>
    void LoadTable(MasterTable<K, V>& table, const std::string& name);
    // Reads, parses and fills one downloaded table; false (logged) when it is missing or damaged.
    template <class Row, class K, class V>
    bool TryParseTable(MasterTable<K, V>& table, const std::string& name);
    // The rows of the built-in table; none (logged) when the asset is missing or damaged.
    template <class Row>
    std::vector<Row> LoadBuiltInTable(const std::string& name);
    // Stores the rows' definitions under their keys, a later key replacing an earlier one. A row that
    // stands for nothing, or for another kind of definition, is skipped. MasterDataError naming the row
    // when a row does not convert; the table is then left as it was.
    template <class Row, class K, class V>
    static void FillTable(const std::vector<Row>& rows, MasterTable<K, V>& table);

    // The rows of a table text; MasterDataError (or DocumentError) naming the row and column, and the
    // table for a row whose members do not read.
    template <class Row>
    static std::vector<Row> ParseRows(std::string_view text, std::string_view table);
    static std::string BuiltInPath(std::string_view name);

protected:
    // Adds the table steps of a load run to the chain.
    virtual void BuildSteps(FlowStep& chain) = 0;

    // Builds the chain of a run and starts the routine that advances it.
    void Finish();
    // Queues the step that waits for the table steps of the run and for pending work.
    void AddWaitStep(FlowStep& chain);

private:
    void RestartBuiltIn(const std::string& name);
    static void ReportBuiltInError(const std::string& path, const std::exception& error);
    // The text of the built-in asset; none (logged) when there is no asset.
    static std::optional<std::string> ReadBuiltInText(const std::string& path);
    static void ParseArray(std::string_view text, std::size_t& count,
                           const std::function<void(std::size_t, const void*)>& readRow);
    static void ReadRow(const std::type_info& type, void* row, const void* json, std::string_view table,
                        std::size_t index);

    // Opens and closes a profiler block around a scope, also when it throws.
    struct ProfileBlock {
        explicit ProfileBlock(const char* name) : name_(name) { LoadTimeProfiler::Begin(name_); }
        ~ProfileBlock() { LoadTimeProfiler::End(name_); }
        ProfileBlock(const ProfileBlock&) = delete;
        ProfileBlock& operator=(const ProfileBlock&) = delete;
        const char* name_;
    };

    int updateRequestCount_ = 0;
    FlowStep::Ptr loadChain_ = std::make_shared<FlowStep>();
    int pendingCount_ = 0;
    std::shared_ptr<DataCacheManager> cacheManager_;
    std::shared_ptr<CachedTextSource> cache_;
    bool isLocal_ = false;
    bool started_ = false;
    std::vector<FlowStep::Ptr> tableSteps_;
};

template <class K>
K MasterKeyAs(const MasterKey& key) {
    if (const K* value = std::get_if<K>(&key)) return *value;
    throw MasterDataError("the row's key is not of the table's key type");
}

template <class Row, class K, class V>
FlowStep& DataLoader::AddTable(MasterTable<K, V>& table, std::string name, bool clearFirst) {
    if (clearFirst) table.Clear();
    FlowStep& chain = *loadChain_;
    if (isLocal_) {
        chain.Spawn(kTableStepPrefix + name, [this, &table, name] {
            try {
                FillTable(LoadBuiltInTable<Row>(name), table);
            } catch (const std::exception& error) {
                ReportBuiltInError(BuiltInPath(name), error);
            }
            return true;
        });
    } else {
        chain.Spawn(kTableStepPrefix + name, [this, &table, name] {
            LoadTable<Row>(table, name);
            return true;
        });
    }
    tableSteps_.push_back(chain.get_LastAdded());
    return chain;
}

template <class Row, class K, class V>
void DataLoader::LoadTable(MasterTable<K, V>& table, const std::string& name) {
    bool ok = false;
    {
        const ProfileBlock block(kDownloadBlock);
        ok = TryParseTable<Row>(table, name);
    }
    if (!ok) RestartBuiltIn(name);
}

template <class Row, class K, class V>
bool DataLoader::TryParseTable(MasterTable<K, V>& table, const std::string& name) {
    const std::optional<std::string> text = cache_ ? cache_->LoadCachedText(name) : std::nullopt;
    if (!text) return false;
    try {
        std::vector<Row> rows;
        {
            const ProfileBlock block(kParseBlock);
            rows = ParseRows<Row>(*text, name);
        }
        FillTable(rows, table);
        return true;
    } catch (const std::exception& error) {
        DebugLog::LogError(std::string(kParseErrorPrefix) + name + ": " + error.what());
        return false;
    }
}

template <class Row>
std::vector<Row> DataLoader::LoadBuiltInTable(const std::string& name) {
    const std::string path = BuiltInPath(name);
    const std::optional<std::string> text = ReadBuiltInText(path);
    if (!text) return {};
    try {
        const ProfileBlock block(kParseBlock);
        return ParseRows<Row>(*text, name);
    } catch (const std::exception& error) {
        ReportBuiltInError(path, error);
        return {};
    }
}

template <class Row, class K, class V>
void DataLoader::FillTable(const std::vector<Row>& rows, MasterTable<K, V>& table) {
    const ProfileBlock block(kFillBlock);
    std::vector<std::pair<K, std::shared_ptr<V>>> converted;
    converted.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        try {
            const std::any definition = rows[i].ToDefinition();
            const auto* value = std::any_cast<std::shared_ptr<V>>(&definition);
            if (!value || !*value) continue;
            converted.emplace_back(MasterKeyAs<K>(rows[i].GetKey()), *value);
        } catch (const std::exception& error) {
            throw MasterDataError("row " + std::to_string(i) + ": " + error.what());
        }
    }
    for (auto& [key, value] : converted) table.Set(key, std::move(value));
}

template <class Row>
std::vector<Row> DataLoader::ParseRows(std::string_view text, std::string_view table) {
    static_assert(std::is_base_of_v<IMasterDataRow, Row>);
    std::vector<Row> rows;
    std::size_t count = 0;
    ParseArray(text, count, [&](std::size_t index, const void* json) {
        if (rows.empty()) rows.resize(count);
        ReadRow(typeid(Row), &rows[index], json, table, index);
    });
    return rows;
}
