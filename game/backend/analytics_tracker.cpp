/*
 * Turns events into records that share one context, holds them in a queue bounded by type, and
 * posts them from a coroutine on the HTTP service. Init must come first: it loads the saved queue,
 * opens the handshake and builds the context that Track copies. The handshake message sets the
 * interval and starts the loop. A posted batch stays in Queue until its answer, so the success and
 * failure handlers decide what is dropped and how long the next wait is. Pause, quit and teardown
 * write what is still queued to the file.
 */
#include "game/backend/analytics_tracker.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>
#include <unordered_set>

#include "game/backend/analytics/http_service.h"
#include "game/backend/analytics_reports.h"
#include "game/backend/game_analytics_tracker.h"
#include "game/backend/playfab/analytics_context_source.h"
#include "game/data/app_settings_base.h"
#include "game/data/deck_save_report.h"
#include "game/data/i_account_service.h"
#include "game/framework/debug_log.h"
#include "game/framework/life_guard.h"
#include "game/framework/message_hub.h"
#include "platform/backend/record_json.h"
#include "platform/core/application.h"
#include "platform/core/application_messages.h"
#include "platform/core/atomic_file.h"
#include "platform/core/type_registry.h"

namespace {

// A fighter's saved decks go out as member-list events wherever the tracker is built in.
[[maybe_unused]] const bool deckReportInstalled =
    (InstallDeckSaveReporter(&AnalyticsReports::ReportMemberList), true);

// An absent account service and an account that throws AccountStateError both give an empty id, so
// Init works before sign-in. Other exceptions pass through to Init's caller.
std::string PlayerIdOrEmpty() {
    const IAccountService* account = ServiceLocator::Find<IAccountService>();
    if (!account) return {};
    try {
        return account->PlayFabId();
    } catch (const AccountStateError&) {
        // Not signed in yet: the records go without a player id.
        return {};
    }
}

}  // namespace

AnalyticsTracker::~AnalyticsTracker() {
    // OnDestroy may not have run, so the queue gets its save here. Without Init there is no queue
    // file path, hence the first test.
    if (IsInitialised && !destroyed_) PersistIfQueued();
    // UploadLoop runs on the HTTP service but uses this object's members directly, so a routine
    // left running would touch a destroyed tracker.
    for (const Loop& loop : loops_) {
        if (loop.host) loop.host->StopCoroutine(loop.routine);
    }
    // The callback is built from the same event, object and method as in Init, so that the hub can
    // find the entry to remove. listening_ skips this when Init never subscribed.
    if (listening_) {
        MessageHub::RemoveListener<AnalyticsHandshake>(
            HttpService::kHandshakeCompletedEvent,
            MessageCallback<AnalyticsHandshake>(this, &AnalyticsTracker::OnHandshakeCompleted));
    }
}

// The names are spelled out case by case, so the reported text does not depend on the enum's
// values. A platform without a case here is reported as kOtherName.
std::string AnalyticsTracker::PlatformName(platform::RuntimePlatform platform) {
    switch (platform) {
        case platform::RuntimePlatform::WindowsPlayer:
            return kWindowsName;
        case platform::RuntimePlatform::Android:
            return kAndroidName;
        case platform::RuntimePlatform::IPhonePlayer:
            return kIPhoneName;
        case platform::RuntimePlatform::OSXPlayer:
            return kMacName;
        case platform::RuntimePlatform::WindowsEditor:
            return kWindowsEditorName;
        case platform::RuntimePlatform::OSXEditor:
            return kMacEditorName;
        default:
            return kOtherName;
    }
}

void AnalyticsTracker::Init(const std::string& endpointUrl, bool diagnosticMode) {
    if (IsInitialised) return;
    HttpService& http = HttpService::Instance();
    // Subscribed before http.Init below, so that a handshake completing during that call is not
    // missed.
    MessageHub::AddListener<AnalyticsHandshake>(
        HttpService::kHandshakeCompletedEvent,
        MessageCallback<AnalyticsHandshake>(this, &AnalyticsTracker::OnHandshakeCompleted));
    listening_ = true;
    if (PersistentDataPath.empty()) PersistentDataPath = platform::Application::dataPath();
    // Without a data directory (no runtime) there is no queue file.
    QueueFilePath = PersistentDataPath.empty()
                        ? std::string()
                        : (std::filesystem::path(PersistentDataPath) / kQueueFileName).string();
    // Needs QueueFilePath, so it follows the path set-up. Records tracked from now on go behind
    // the saved ones and upload after them.
    LoadQueue();
    EndpointUrl = endpointUrl;
    DiagnosticMode = diagnosticMode;
    http.Init(false, EndpointUrl, &Discard);

    // Filled as a local and moved into Context in one step at the end. Track takes a set Context
    // as its sign that Init has got this far.
    AnalyticsRecord context;
    context.PlayerId = PlayerIdOrEmpty();
    context.Platform = PlatformName(platform::SystemInfo::platform());
    context.OperatingSystem = platform::SystemInfo::current().operatingSystem;
    if (AppSettingsBase* settings = ServiceLocator::Find<AppSettingsBase>()) {
        context.DeviceField1 = settings->get_DeviceId();
        context.DeviceField2 = settings->get_Version();
    }
    if (const AnalyticsContextSource* source = ServiceLocator::Find<AnalyticsContextSource>())
        context.ContextValue = source->ContextValue();
    // Payload and type are placeholders: Track overwrites both, with the timestamp and event name,
    // in every copy it makes.
    context.Payload.clear();
    context.Type = kDefaultType;
    Context = std::move(context);
    IsInitialised = true;
}

void AnalyticsTracker::Track(const std::string& eventName, const std::string& payload, std::int32_t type) {
    if (!Context) throw AnalyticsNotInitialised(kNotInitialised);
    auto record = std::make_shared<AnalyticsRecord>(*Context);
    // Whole seconds since the Unix epoch, taken when the event is tracked rather than when it is
    // uploaded.
    record->Timestamp = std::chrono::duration_cast<std::chrono::seconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    record->EventName = eventName;
    record->Payload = payload;
    record->Type = type;
    Enqueue(std::move(record));
}

void AnalyticsTracker::Enqueue(RecordPtr record) {
    if (IsFull || !record) return;
    const std::size_t capacity = static_cast<std::size_t>(std::max(Capacity, 0));
    // Above half capacity a new record first displaces the oldest one of a lower type. With
    // Capacity 100 this starts at 51 queued records: a type 7 arriving then removes the first
    // record of type 6 or less, and the queue stays at 51. If none is lower, the queue grows.
    if (Queue.size() > capacity / 2) RemoveFirstBelowType(record->Type);
    // Reached at full size when the step above freed nothing. Here the new record's type does not
    // count: the oldest record below 9 goes, so a type 5 can replace another type 5.
    if (Queue.size() >= capacity) RemoveFirstBelowType(kHighestType);
    // Still full means that the queue holds nothing below type 9, or that Capacity is zero or
    // less. The new record is dropped, and IsFull turns later ones away at the top until an upload
    // succeeds.
    if (Queue.size() >= capacity) {
        IsFull = true;
        return;
    }
    Queue.push_back(std::move(record));
}

void AnalyticsTracker::RemoveFirstBelowType(std::int32_t type) {
    // Searches from the front, where the oldest records are. The comparison is strict, so records
    // of the same type are kept; with no match the queue is unchanged.
    const auto it = std::find_if(Queue.begin(), Queue.end(), [type](const RecordPtr& r) { return r->Type < type; });
    if (it != Queue.end()) Queue.erase(it);
}

void AnalyticsTracker::OnHandshakeCompleted(const AnalyticsHandshake& handshake) {
    // Both values are set before the loop starts, as its first tick comes before any wait and
    // already checks UploadInterval. BaseUploadInterval is what a later success returns to after
    // back-off.
    UploadInterval = BaseUploadInterval = static_cast<float>(handshake.UploadInterval);
    DebugLog::Log("AnalyticsTracker: uploads every " + std::to_string(handshake.UploadInterval) + " s");
    if (HttpService* http = ServiceLocator::Find<HttpService>()) StartUploadLoop(*http);
}

void AnalyticsTracker::StartUploadLoop(HttpService& http) {
    // Drops entries whose service is gone, so repeated handshakes do not pile up dead hosts.
    std::erase_if(loops_, [](const Loop& loop) { return !loop.host; });
    const platform::Coroutine routine = http.StartCoroutine(UploadLoop(platform::Ref<HttpService>(&http)));
    if (routine.isValid()) loops_.push_back({platform::Ref<HttpService>(&http), routine});
}

platform::Routine AnalyticsTracker::UploadLoop(platform::Ref<HttpService> http) {
    // Leaving state 2 ends the routine for good; the next completed handshake starts a new one.
    while (http && http->State == 2) {
        UploadTick(*http);
        // The interval is read afresh on each pass, so a back-off set by a failed upload applies
        // from the next wait and does not change one already running.
        co_await platform::WaitForSeconds(UploadInterval);
    }
}

void AnalyticsTracker::UploadTick(HttpService& http) {
    if (http.State == 2 && UploadInterval > 0.0f) Upload(http);
}

// Used for both the upload body and the queue file. An empty list gives "[]", which is still the
// array that ParseQueue demands.
std::string AnalyticsTracker::ToJson(const RecordList& records) {
    platform::backend::RecordJson::Json array = platform::backend::RecordJson::Json::array();
    for (const RecordPtr& record : records) array.push_back(platform::backend::RecordJson::Write(*record));
    return array.dump();
}

void AnalyticsTracker::Upload(HttpService& http) {
    if (Queue.empty()) return;
    // At least one record goes out even if BatchSize is zero or negative. With BatchSize 10, 25
    // queued records send 10 and 3 queued records send 3.
    const std::size_t count = std::min(static_cast<std::size_t>(std::max(BatchSize, 1)), Queue.size());
    // Copies the pointers, not the records, so the success handler can recognise these very
    // records in a queue that has changed meanwhile.
    auto batch = std::make_shared<const RecordList>(Queue.begin(), Queue.begin() + count);
    // Kept alive by the failure callback, which needs the exact text sent for the diagnostic log.
    auto json = std::make_shared<const std::string>(ToJson(*batch));
    // The answer may come after the tracker is gone.
    http.PostJson(
        *json, WhileAlive(*this, [this, batch](const std::string&) { OnUploadSucceeded(*batch); }),
        WhileAlive(*this, [this, json](const std::string& error) { OnUploadFailed(error, *json); }));
}

void AnalyticsTracker::OnUploadSucceeded(const RecordList& batch) {
    std::unordered_set<const AnalyticsRecord*> sent;
    for (const RecordPtr& record : batch) sent.insert(record.get());
    // Compares addresses, so a queued record with the same contents as a sent one stays. A sent
    // record that was pushed out during the upload simply finds no match.
    std::erase_if(Queue, [&sent](const RecordPtr& record) { return sent.count(record.get()) != 0; });
    UploadInterval = BaseUploadInterval;
    IsFull = false;
}

void AnalyticsTracker::OnUploadFailed(const std::string& errorText, const std::string& json) {
    const std::optional<int> parsed = StatusOf(errorText);
    // An error text without a readable status is treated as kDefaultStatus, 500, and so takes the
    // branch that keeps the queue and just waits.
    if (!parsed) DebugLog::Log(kUnreadStatus);
    const int status = parsed.value_or(kDefaultStatus);
    // Stops at the largest value, since a signed overflow would be undefined behaviour.
    if (FailureCount < INT32_MAX) ++FailureCount;
    UploadInterval = IntervalAfter(FailureCount);
    DebugLog::Log("AnalyticsTracker: upload failed with " + std::to_string(status) + ": " + errorText +
                  " (failures " + std::to_string(FailureCount) + ", next in " +
                  std::to_string(UploadInterval) + " s)");
    // The batch was not removed, so the next tick after the longer wait sends it again.
    if (status == 500 || status == 502 || status == 504) return;
    // The server rejects the content, so resending would not help. Diagnostic mode logs the JSON
    // and keeps the records for study; otherwise the whole queue is emptied, not just this batch.
    if (status == 400) {
        if (DiagnosticMode) {
            DebugLog::Log(kRejectedBatch + json);
        } else {
            Queue.clear();
        }
        return;
    }
    // Other statuses, 401 or 503 for example, initialise the HTTP service again. The records stay
    // queued for the uploads that follow its next handshake.
    if (HttpService* http = ServiceLocator::Find<HttpService>()) http->Init(true, EndpointUrl, &Discard);
}

std::optional<int> AnalyticsTracker::StatusOf(const std::string& errorText) {
    // The status sits at characters 53 to 55, so a text needs at least 56 characters.
    if (errorText.size() < kStatusOffset + kStatusLength) return std::nullopt;
    const char* first = errorText.data() + kStatusOffset;
    const char* last = first + kStatusLength;
    int status = 0;
    const auto [end, error] = std::from_chars(first, last, status);
    // All three characters must be digits of the number: "50x" stops early and is refused, and
    // from_chars skips no leading blanks, so " 50" fails too.
    if (error != std::errc() || end != last) return std::nullopt;
    // Only the codes HTTP defines count as a status.
    if (status < 100 || status > 599) return std::nullopt;
    return status;
}

float AnalyticsTracker::IntervalAfter(std::int32_t failures) {
    if (failures <= 0) return 0.0f;
    // From 10 failures on the rule is past the cap already.
    if (failures >= 10) return kMaxIntervalSeconds;
    // 1 failure gives 0.5 s, 2 give 1.5 s, 3 give 3.5 s and 9 give 255.5 s. The tenth would give
    // 511.5 s, which is over the cap.
    return std::min(kMaxIntervalSeconds, (std::ldexp(1.0f, failures) - 1.0f) * 0.5f);
}

void AnalyticsTracker::PersistIfQueued() {
    if (!Queue.empty()) PersistQueue();
}

void AnalyticsTracker::PersistQueue() {
    // IsPersisting keeps a save from starting inside another one. An empty path means that there
    // is no data directory, so nothing is written.
    if (IsPersisting || QueueFilePath.empty()) return;
    IsPersisting = true;
    std::string error;
    if (!platform::WriteFileAtomically(QueueFilePath, ToJson(Queue), &error)) DebugLog::LogError(kSaveFailed + error);
    IsPersisting = false;
}

std::vector<AnalyticsRecord> AnalyticsTracker::ParseQueue(const std::string& text) {
    const auto json = platform::backend::RecordJson::Json::parse(text);
    // Valid JSON of another shape, such as an object, is refused here and reported by LoadQueue
    // like a syntax error.
    if (!json.is_array()) throw platform::backend::RecordJsonError("the queue file holds no list of records");
    return platform::backend::RecordJson::Read<std::vector<AnalyticsRecord>>(json);
}

void AnalyticsTracker::LoadQueue() {
    if (QueueFilePath.empty()) return;
    std::string error;
    const std::optional<std::string> text = platform::ReadWholeFile(QueueFilePath, &error);
    if (!text) {
        // No text and no error message is the ordinary case of nothing saved, so it is not logged.
        if (!error.empty()) DebugLog::LogError(kLoadFailed + error);
        return;
    }
    std::vector<AnalyticsRecord> records;
    try {
        // The whole text is read into a separate list first, so a bad record in the middle leaves
        // Queue untouched.
        records = ParseQueue(*text);
    } catch (const std::exception& e) {
        DebugLog::LogError(kLoadFailed + std::string(e.what()));
        return;
    }
    // Goes straight into Queue rather than through Enqueue, so neither Capacity nor the type rules
    // drop a saved record.
    for (AnalyticsRecord& record : records) Queue.push_back(std::make_shared<const AnalyticsRecord>(std::move(record)));
    std::error_code removed;
    // Deleted once the records are in memory, so that the next Init does not load them a second
    // time.
    std::filesystem::remove(QueueFilePath, removed);
    if (removed) DebugLog::LogError(kDeleteFailed + removed.message());
}

void AnalyticsTracker::OnApplicationPause(bool paused) {
    if (paused) PersistIfQueued();
}

void AnalyticsTracker::OnApplicationQuit() {
    PersistIfQueued();
}

void AnalyticsTracker::OnDestroy() {
    BaseBehaviour::OnDestroy();
    // Set before the save, so the destructor leaves the file alone even if the save failed.
    destroyed_ = true;
    if (IsInitialised) PersistIfQueued();
}

void AnalyticsTracker::RegisterType(platform::TypeRegistry& registry) {
    // The two handlers are registered under the application messages' own names, which ties them
    // to the pause and quit messages.
    const std::string pause(platform::ApplicationMessages::kPause);
    const std::string quit(platform::ApplicationMessages::kQuit);
    registry.add<AnalyticsTracker>("AnalyticsTracker")
        .base<platform::Behaviour>()
        .method(pause, &AnalyticsTracker::OnApplicationPause)
        .method(quit, &AnalyticsTracker::OnApplicationQuit);
    registry.add<GameAnalyticsTracker>("GameAnalyticsTracker").base<AnalyticsTracker>();
}
