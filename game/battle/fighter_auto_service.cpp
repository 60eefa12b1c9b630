/*
 * Keeps fighters' auto-play controllers in memory, in preferences and on the server, and shows
 * them in a view. GetController answers from controllers_ first, then from the stored text, and
 * last with a new controller that is saved at once. Stored and uploaded texts both come from
 * PackRecordText, and store_ caches one preference entry per key. UploadAll sends its records one
 * after another, while a downloaded text goes to FighterAutoDownload. Requests and view loading
 * finish later, through callbacks.
 */
#include "game/battle/fighter_auto_service.h"

#include <algorithm>
#include <utility>

#include "game/backend/api_service.h"
#include "game/backend/services/challenge_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/backend/transport/api_envelope.h"
#include "game/backend/transport/http_method.h"
#include "game/backend/transport/web_request_client.h"
#include "game/battle/fighter_auto_download.h"
#include "game/data/app_settings.h"
#include "game/data/dojo_opponent_model.h"
#include "game/data/master_data_store.h"
#include "game/data/model_dialogs.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/debug_log.h"
#include "game/framework/life_guard.h"
#include "game/framework/service_locator.h"
#include "game/services/auto_record_envelope.h"
#include "game/ui/dialog_base.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/resources.h"
#include "platform/core/text_asset.h"

namespace {

using Reply = ApiEnvelope<nlohmann::ordered_json>;

// The user data's owned fighters, or none before the load.
const ObservableList<UserDataStore::Unit>* ownedUnits() {
    ApiService* const api = ServiceLocator::Find<ApiService>();
    UserDataStore* const data = api ? api->get_UserData() : nullptr;
    return data ? &data->Units : nullptr;
}

// Null before the user data has loaded, or when no owned fighter has this id; null entries in the
// list are skipped.
std::shared_ptr<OwnedUnitModel> ownedUnit(int32_t fighterId) {
    const auto* const units = ownedUnits();
    if (!units) return nullptr;
    for (const auto& unit : *units) {
        if (unit && unit->get_FighterId() == fighterId) return unit;
    }
    return nullptr;
}

// The record text of the download's reply: its data's "record" member, when it is a text.
std::optional<std::string> downloadedText(const nlohmann::ordered_json& data) {
    if (!data.is_object()) return std::nullopt;
    const auto it = data.find(FighterAutoService::kRecordKey);
    if (it == data.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

float FighterAutoService::GetMaxClipSeconds() {
    const auto parameter = MasterDataStore::Instance().GameParameters.TryGet(kMaxClipSecondsParameter);
    // The negated comparison also sends a NaN to the default, which a plain less-than test would
    // let through.
    if (!parameter || parameter->get_Values().empty() || !(parameter->GetFirst() >= 1.0f))
        return kDefaultMaxClipSeconds;
    // The cap comes before the cast because converting a float beyond int's range is undefined.
    // The fraction is dropped: 2.9 gives 2.
    return static_cast<float>(static_cast<int>(std::min(parameter->GetFirst(), 1.0e6f)));
}

int FighterAutoService::GetMaxClipCount() {
    return FighterAutoController::MaxClipCount();
}

// A controller already in the list is returned as it stands; only a loaded or new one has its
// cards rebuilt and its battle state reset.
FighterAutoService::Controller FighterAutoService::GetController(const OwnedUnitModel& unit) {
    const auto known = std::find_if(controllers_.begin(), controllers_.end(), [&unit](const Controller& c) {
        return c->get_FighterId() == unit.get_FighterId();
    });
    if (known != controllers_.end()) return *known;
    const std::string key = unit.FormatKeyAndRarity();
    Controller controller = LoadFromStore(key);
    if (!controller) {
        // An unreadable text is logged by LoadFromStore; the new controller is saved over it.
        controller = CreateController(unit);
    }
    controller->RebuildCards();
    controller->ResetForBattle();
    // Needed for loaded controllers. CreateController has already tracked a new one, and Track
    // ignores the second add.
    Track(controller);
    return controller;
}

FighterAutoService::Controller FighterAutoService::CreateController(const OwnedUnitModel& unit) {
    auto controller = std::make_shared<FighterAutoController>();
    controller->set_FighterId(unit.get_FighterId());
    controller->set_Key(unit.FormatKeyAndRarity());
    controller->MaxClipSeconds = GetMaxClipSeconds();
    Track(controller);
    Save(controller->get_Key(), *controller);
    return controller;
}

FighterAutoService::Controller FighterAutoService::LoadFromStore(const std::string& key) {
    const std::string text = GetStoreEntry(key).get_Value();
    // An empty text is the default of a store entry and means no record, so it is not worth a
    // warning.
    if (text.empty()) return nullptr;
    Controller controller = FighterAutoController::FromRecordText(text);
    if (!controller) DebugLog::LogWarning(std::string(kBadStoreFormat), key);
    return controller;
}

// Commit throws std::logic_error when there is no recording; it ends as a warning here, so callers
// need not check first. Exceptions of other kinds pass through.
void FighterAutoService::CommitRecording(FighterAutoController& controller) {
    try {
        controller.Commit();
    } catch (const std::logic_error& error) {
        DebugLog::LogWarning(std::string(kCommitFailedFormat), controller.get_Key(), error.what());
    }
}

// Copies both lists, so controllers tracked or forgotten while the uploads run do not change which
// records are sent.
void FighterAutoService::UploadAll(Callback done) {
    Records records(controllers_.begin(), controllers_.end());
    Fighters fighters;
    if (const auto* const units = ownedUnits()) fighters.assign(units->begin(), units->end());
    UploadAll(std::move(records), std::move(fighters), std::move(done));
}

// Returning nullopt means that no request was started and the callback will not run. Even after a
// request, the callback runs only if Accept loads a controller from the reply.
std::optional<platform::Coroutine> FighterAutoService::FetchDojoOpponentRecord(
    const std::shared_ptr<DojoOpponentModel>& opponent, ControllerCallback callback) {
    ChallengeService* const challenges = ServiceLocator::Find<ChallengeService>();
    const auto opponents = challenges ? challenges->get_State().get_Opponents().get_Value() : nullptr;
    if (!opponents || opponents->empty()) {
        DebugLog::LogError(kNoOpponents);
        return std::nullopt;
    }
    // A missing opponent becomes index -1, so the range check covers it too. The negative test
    // must come before the cast to size_t, which would turn -1 into a huge number.
    const int index = opponent ? opponent->CurrentFighterIndex : -1;
    if (index < 0 || static_cast<std::size_t>(index) >= opponent->Fighters.size() ||
        !opponent->Fighters[static_cast<std::size_t>(index)]) {
        DebugLog::LogError(std::string(kNoOpponentFighterFormat), index);
        return std::nullopt;
    }
    const std::shared_ptr<OwnedUnitModel> fighter = opponent->Fighters[static_cast<std::size_t>(index)];
    const int32_t fighterId = fighter->get_FighterId();
    const auto& owned = opponent->AutoControllers;
    if (std::any_of(owned.begin(), owned.end(),
                    [fighterId](const Controller& c) { return c && c->get_FighterId() == fighterId; })) {
        DebugLog::Log(std::string(kHasControllerFormat), index);
        return std::nullopt;
    }
    WebRequestClient* client = ServiceLocator::Find<WebRequestClient>();
    if (!client) {
        DebugLog::LogError(kNoClient);
        return std::nullopt;
    }
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body[kItemKey] = fighter->get_CatalogItemId();
    body[kPlayerKey] = opponent->PlayerId;
    body[kVersionKey] = AppSettings::GetConstantC();
    // The reply may come after the dojo dropped the opponent: the request keeps it.
    std::shared_ptr<DojoOpponentModel> keep = opponent;
    return client->Send<Reply>(
        HttpMethod::POST, kDownloadPath, {}, body,
        [](const WebRequestClient::RetryAction& retry) {
            ErrorPolicy()(ApiError(kServerErrorText, ApiError::kStatusOk), retry);
        },
        [keep, fighterId, callback = std::move(callback)](const WebResponse<Reply>& response) {
            const std::optional<nlohmann::ordered_json>& data = response.get_Data().get_Data();
            const std::optional<std::string> text = data ? downloadedText(*data) : std::nullopt;
            FighterAutoDownload::Accept(text, fighterId, keep->AutoControllers, callback);
        },
        [](const WebResponse<>& response) {
            DebugLog::LogError(std::string(kHttpErrorFormat), response.ResponseCode);
        },
        true);
}

// The old controllers are detached and dropped before any fighter is prepared, so that
// GetController cannot hand one of them back.
void FighterAutoService::ReloadAll() {
    for (const Controller& controller : controllers_) controller->Detach();
    for (const auto& [name, preset] : presets_) preset->Detach();
    controllers_.clear();
    const auto* const units = ownedUnits();
    if (!units) return;
    // A copy: preparing a fighter may change the list's observers.
    const std::vector<UserDataStore::Unit> fighters(units->begin(), units->end());
    for (const auto& unit : fighters) {
        if (!unit) continue;
        // Without the cached entry the next GetStoreEntry constructs its PrefsValue anew.
        // References returned earlier for this key dangle from here on.
        store_.erase(unit->FormatKeyAndRarity());
        unit->PrepareBattleData();
    }
}

// The single-controller form of ReloadAll. A controller whose fighter is not owned is still
// detached and forgotten, but nothing is prepared in its place.
void FighterAutoService::Reload(const Controller& given) {
    // Held here: the caller may pass the service's own entry, which Forget drops.
    const Controller controller = given;
    if (!controller) return;
    controller->Detach();
    Forget(controller);
    const std::shared_ptr<OwnedUnitModel> unit = ownedUnit(controller->get_FighterId());
    if (!unit) return;
    store_.erase(unit->FormatKeyAndRarity());
    unit->PrepareBattleData();
}

// Empties the controller in memory only; the stored text stays until Save or Upload writes its key
// again.
void FighterAutoService::Clear(FighterAutoController& controller) {
    controller.Detach();
    controller.Clips.clear();
    controller.CardIds.clear();
    controller.Cards.clear();
}

void FighterAutoService::LoadPresets() {
    LoadPresets(platform::Resources::LoadAll(kPresetsFolder, typeid(platform::TextAsset)));
}

// The first preset of a name wins. A name counts as taken only once its text has loaded, so an
// unreadable asset does not block a later one of the same name. Objects that are not text assets
// are skipped without a log line.
void FighterAutoService::LoadPresets(const std::vector<platform::Object*>& assets) {
    presets_.clear();
    for (platform::Object* object : assets) {
        const auto* const asset = dynamic_cast<const platform::TextAsset*>(object);
        if (!asset) continue;
        const std::string name = asset->name();
        if (presets_.count(name) != 0) {
            DebugLog::LogWarning(std::string(kPresetFailedFormat), name, "a preset of that name is loaded");
            continue;
        }
        Controller preset = FighterAutoController::FromRecordText(asset->text());
        if (!preset) {
            DebugLog::LogWarning(std::string(kPresetFailedFormat), name, "not a record text");
            continue;
        }
        presets_.emplace(name, std::move(preset));
    }
}

void FighterAutoService::set_View(FighterAutoView* view) {
    view_ = platform::Ref<FighterAutoView>(view);
}

FighterAutoView* FighterAutoService::get_View() const {
    return view_.get();
}

// A null controller only activates the view; its controller and idle panel are left as they are.
void FighterAutoService::OpenView() {
    ShowController(nullptr);
}

// A view already at hand is updated at once; otherwise it is opened and the same steps run when it
// arrives. The lambda holds the controller by value, so it lives until then.
void FighterAutoService::ShowController(const Controller& controller) {
    const auto show = [controller](FighterAutoView& view) {
        view.gameObject().SetActive(true);
        if (!controller) return;
        view.SetController(controller);
        view.Refresh();
        view.ShowIdlePanel(false);
    };
    if (view_) {
        show(*view_);
        return;
    }
    // One open at a time: a call made during loading ends here, and the view gets the controller
    // of the call that started the load.
    if (viewLoading_) return;
    const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance();
    if (!stack) return;
    // Set before Open, so that a callback run inside Open itself can clear it again.
    viewLoading_ = true;
    // Success and failure both end here, so the flag is cleared either way and a later call can
    // try again. The lambda uses this, hence the WhileAlive wrapper.
    const auto arrived = WhileAlive(*this, [this, show](FighterAutoView* view) {
        viewLoading_ = false;
        view_ = platform::Ref<FighterAutoView>(view);
        if (view) show(*view);
    });
    stack->Open(
        kViewName,
        [arrived](DialogBase* dialog) {
            arrived(dialog ? dialog->gameObject().GetComponent<FighterAutoView>().get() : nullptr);
        },
        [arrived] { arrived(nullptr); });
}

// Only deactivates the object; view_ stays set, so the next ShowController can reuse it without
// loading.
void FighterAutoService::HideView() {
    if (view_) view_->gameObject().SetActive(false);
}

void FighterAutoService::Start() {
    LoadPresets();
}

void FighterAutoService::Update() {
    if (view_) view_->Refresh();
}

void FighterAutoService::OnDestroy() {
    for (const Controller& controller : controllers_) controller->Detach();
    for (const auto& [name, preset] : presets_) preset->Detach();
    BaseBehaviour::OnDestroy();
}

// Compares pointers, not fighter ids: the same object enters the list once.
void FighterAutoService::Track(const Controller& controller) {
    if (std::find(controllers_.begin(), controllers_.end(), controller) == controllers_.end())
        controllers_.push_back(controller);
}

void FighterAutoService::Forget(const Controller& controller) {
    controllers_.erase(std::remove(controllers_.begin(), controllers_.end(), controller), controllers_.end());
}

FighterAutoService* FighterAutoService::get_Instance() {
    return ServiceLocator::Find<FighterAutoService>();
}

std::string FighterAutoService::PackRecordText(const nlohmann::ordered_json& record) {
    // ASCII only, so that the record's UTF-8 bytes and its ASCII bytes are the same.
    return AutoRecordEnvelope::Wrap(record.dump(-1, ' ', true));
}

// The parse throws on text that is not valid JSON, so callers must be ready for an exception.
nlohmann::ordered_json FighterAutoService::UnpackRecordText(std::string_view text) {
    return nlohmann::ordered_json::parse(AutoRecordEnvelope::Open(text));
}

// The unique_ptr keeps an entry's address fixed while the map grows, so the returned reference
// holds until Reload or ReloadAll erases the key.
PrefsValue<std::string>& FighterAutoService::GetStoreEntry(const std::string& key) {
    auto it = store_.find(key);
    if (it == store_.end())
        it = store_.emplace(key, std::make_unique<PrefsValue<std::string>>(kStorePrefix + key, std::string()))
                 .first;
    return *it->second;
}

void FighterAutoService::Save(const std::string& key, const AutoPlayRecord& record) {
    GetStoreEntry(key).set_Value(PackRecordText(record.ToJson()));
}

// The text is stored locally first, whatever becomes of the request. A nullopt result means that
// onFailure, if given, has already run inside this call; otherwise the callbacks come with the
// reply. Both may be empty.
std::optional<platform::Coroutine> FighterAutoService::Upload(AutoPlayRecord& record,
                                                              const OwnedUnitModel& fighter,
                                                              Callback onSuccess, Callback onFailure) {
    const std::string text = PackRecordText(record.ToJson());
    GetStoreEntry(fighter.FormatKeyAndRarity()).set_Value(text);
    // Each character counts as two bytes against the limit. A text of exactly kMaxUploadBytes
    // characters therefore counts double, which gives a ratio of 0.5; the record is trimmed by it
    // and nothing is sent this time.
    const std::size_t size = 2 * text.size();
    if (size > kMaxUploadBytes) {
        const float ratio =
            std::clamp(static_cast<float>(kMaxUploadBytes) / static_cast<float>(size), 0.0f, 1.0f);
        DebugLog::Log(std::string(kTooLargeFormat), record.GetRecordKey(), fighter.get_CatalogItemId(), 976,
                      size, ratio);
        record.TrimClips(ratio);
        if (onFailure) onFailure();
        return std::nullopt;
    }
    WebRequestClient* client = ServiceLocator::Find<WebRequestClient>();
    AppSettings* settings = ServiceLocator::Find<AppSettings>();
    if (!client || !settings) {
        DebugLog::LogError(client ? kNoSettings : kNoClient);
        if (onFailure) onFailure();
        return std::nullopt;
    }
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body[kItemKey] = fighter.get_CatalogItemId();
    body[kRecordKey] = text;
    body[kVersionKey] = AppSettings::GetConstantC();
    return client->Send<Reply>(
        HttpMethod::POST, kUploadPath, {}, body,
        // A lost connection asks the player to send again; the caller hears of it only when the
        // policy declines.
        [onFailure](const WebRequestClient::RetryAction& retry) {
            if (!ErrorPolicy()(ApiError(kServerErrorText, ApiError::kStatusOk), retry) && onFailure)
                onFailure();
        },
        [onSuccess](const WebResponse<Reply>&) {
            if (onSuccess) onSuccess();
        },
        [onFailure](const WebResponse<>& response) {
            DebugLog::LogError(std::string(kHttpErrorFormat), response.ResponseCode);
            if (onFailure) onFailure();
        },
        true);
}

// The lists move into shared pointers because the later steps still work on them after this call
// has returned.
void FighterAutoService::UploadAll(Records records, Fighters fighters, Callback done) {
    UploadNext(std::make_shared<Records>(std::move(records)),
               std::make_shared<const Fighters>(std::move(fighters)), std::move(done));
}

// Handles one record per call and lets the step come back for the rest. With two records that both
// have a fighter, the list shrinks from 2 to 1 to 0, and the third call finds it empty and runs
// done.
void FighterAutoService::UploadNext(std::shared_ptr<Records> records,
                                    std::shared_ptr<const Fighters> fighters, Callback done) {
    if (records->empty()) {
        if (done) done();
        return;
    }
    // Copied before the erase, which destroys the list's own pointer; the copy keeps the record
    // alive while Upload works on it.
    const std::shared_ptr<AutoPlayRecord> record = records->front();
    records->erase(records->begin());
    const FighterMatch match = SameFighter(*record);
    const auto fighter = std::find_if(fighters->begin(), fighters->end(), [&match](const auto& candidate) {
        return candidate && match(*candidate);
    });
    if (fighter == fighters->end()) {
        DebugLog::Log(std::string(kNoFighterFormat), record->GetRecordKey());
        return;
    }
    // The service may be destroyed before a reply arrives; the step then does nothing and the
    // chain ends.
    const platform::Ref<FighterAutoService> self(this);
    const Callback step = [self, records, fighters, done] {
        if (self) self->UploadNext(records, fighters, done);
    };
    // The same step follows success and failure, so one failed upload does not hold up the others.
    // Upload may run it before returning, as with a text over the limit, so calls to UploadNext
    // can nest.
    Upload(*record, **fighter, Notice(kUploadedLog, step), Notice(kUploadFailedLog, step));
}

// Built on the first call and then shared by the upload and download requests.
const RetryPolicy& FighterAutoService::ErrorPolicy() {
    static const RetryPolicy policy = ModelDialogs::ServerErrorPolicy(kServerErrorText);
    return policy;
}

// Only the pointer to the line is kept, so the text must outlive the callback, as a string
// constant does.
FighterAutoService::Callback FighterAutoService::Notice(const char* line, Callback next) {
    return [line, next = std::move(next)] {
        DebugLog::Log(line);
        if (next) next();
    };
}

// Captures the id by value, so the predicate does not depend on the record staying alive.
FighterAutoService::FighterMatch FighterAutoService::SameFighter(const AutoPlayRecord& record) {
    return [fighterId = record.GetRecordFighterId()](const OwnedUnitModel& fighter) {
        return fighter.get_FighterId() == fighterId;
    };
}
