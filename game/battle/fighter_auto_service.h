#pragma once
// The fighter auto-play service: keeps each fighter's auto-play record text in the player preferences
// under the fighter's key, packs records into the text other players' clients read, and uploads a
// fighter's record to the game server within the size limit. A scene component found through the
// service locator. Main thread only.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/api_error.h"
#include "game/backend/transport/web_response.h"
#include "game/battle/fighter_auto_controller.h"
#include "game/battle/fighter_auto_view.h"
#include "game/framework/base_behaviour.h"
#include "game/framework/prefs_value.h"
#include "game/services/auto_play_record.h"
#include "game/services/auto_record_envelope.h"
#include "platform/core/coroutine.h"

class DojoOpponentModel;
class OwnedUnitModel;

class FighterAutoService : public BaseBehaviour {
public:
    using Callback = std::function<void()>;

    // The most a packed record may weigh as UTF-16 text (two bytes a character).
    static constexpr std::size_t kMaxUploadBytes = 1000000;
    static constexpr const char* kUploadPath = "fighters/autoplay";
    static constexpr const char* kItemKey = "fighterItemId";
    static constexpr const char* kRecordKey = "record";
    static constexpr const char* kVersionKey = "version";
    // The two members of the packed record text.
    static constexpr const char* kDigestMember = AutoRecordEnvelope::kHashMember;
    static constexpr const char* kDataMember = AutoRecordEnvelope::kPayloadMember;
    static constexpr const char* kStorePrefix = "FighterAuto.";
    static constexpr const char* kTooLargeFormat =
        "FighterAutoService: record {0} of {1} is too large ({2}: {3} bytes), keeping {4} of its clips";
    static constexpr const char* kNoClient = "FighterAutoService: no web client to upload with";
    static constexpr const char* kNoSettings = "FighterAutoService: no application settings to upload with";
    static constexpr const char* kHttpErrorFormat = "FighterAutoService: the upload was answered {0}";
    // The server-error box of the service's requests shows this text, whatever the error.
    static constexpr const char* kServerErrorText = "The fighter's auto-play record could not be sent.";
    static constexpr const char* kUploadedLog = "FighterAutoService: record uploaded";
    static constexpr const char* kUploadFailedLog = "FighterAutoService: record not uploaded";
    static constexpr const char* kNoFighterFormat = "FighterAutoService: no fighter for record {0}, stopping";

    // The presets: the record texts shipped as text resources of this folder, under their names.
    static constexpr const char* kPresetsFolder = "AutoPlayPresets";
    // The view stack's name of the inspection panel.
    static constexpr const char* kViewName = "FighterAutoView";
    // Game parameter: the longest clip, in seconds.
    static constexpr const char* kMaxClipSecondsParameter = "AutoPlayMaxClipSeconds";
    static constexpr float kDefaultMaxClipSeconds = 3.0f;
    static constexpr const char* kDownloadPath = "fighters/autoplay/opponent";
    static constexpr const char* kPlayerKey = "playerId";
    static constexpr const char* kPresetFailedFormat = "FighterAutoService: preset {0} skipped: {1}";
    static constexpr const char* kBadStoreFormat =
        "FighterAutoService: the stored record {0} does not load, "
        "a new one replaces it";
    static constexpr const char* kCommitFailedFormat = "FighterAutoService: nothing to commit for {0}: {1}";
    static constexpr const char* kNoOpponents = "FighterAutoService: the dojo has no opponents";
    static constexpr const char* kHasControllerFormat =
        "FighterAutoService: opponent fighter {0} already has its controller";
    static constexpr const char* kNoOpponentFighterFormat =
        "FighterAutoService: the opponent has no fighter {0}";

    using Controller = std::shared_ptr<FighterAutoController>;
    using ControllerCallback = std::function<void(const Controller&)>;
    using FighterMatch = std::function<bool(const OwnedUnitModel& fighter)>;
    using Records = std::vector<std::shared_ptr<AutoPlayRecord>>;
    using Fighters = std::vector<std::shared_ptr<OwnedUnitModel>>;

    // The registered service, or null.
    static FighterAutoService* get_Instance();

    // The packed record text (AutoRecordEnvelope) of the record's JSON, written ASCII-escaped.
    static std::string PackRecordText(const nlohmann::ordered_json& record);
    // The record's JSON back; the errors of AutoRecordEnvelope::Open, or a JSON error for a payload
    // that is not JSON.
    static nlohmann::ordered_json UnpackRecordText(std::string_view text);

    // The game parameter, truncated to whole seconds.
    static float GetMaxClipSeconds();
    static int GetMaxClipCount();

    // The fighter's controller: the one handed out in this run, else the stored one, else a new one
    // (saved at once). Its cards are rebuilt and it is reset for the battle.
    Controller GetController(const OwnedUnitModel& unit);
    Controller CreateController(const OwnedUnitModel& unit);
    // The stored controller of the key, or null for an empty or unreadable text.
    Controller LoadFromStore(const std::string& key);
    // Cuts the controller's recording into clips; a controller without a recording is logged.
    void CommitRecording(FighterAutoController& controller);
    // Uploads the controllers handed out in this run, each with the owned fighter of its fighter id.
    void UploadAll(Callback done);
    // Another player's controller for the opponent's current fighter, downloaded once: the callback
    // gets it after it joined the opponent's controllers.
    std::optional<platform::Coroutine> FetchDojoOpponentRecord(
        const std::shared_ptr<DojoOpponentModel>& opponent, ControllerCallback callback);
    // Every controller detached and forgotten; the owned fighters load theirs again from the store.
    void ReloadAll();
    void Reload(const Controller& controller);
    // Detached, without clips or cards.
    static void Clear(FighterAutoController& controller);

    // Every text resource of the presets folder that loads; a failing or repeated name is logged.
    void LoadPresets();
    // The same over given text assets, in order.
    void LoadPresets(const std::vector<platform::Object*>& assets);
    const std::map<std::string, Controller, std::less<>>& get_Presets() const { return presets_; }
    const std::vector<Controller>& get_Controllers() const { return controllers_; }

    void set_View(FighterAutoView* view);
    FighterAutoView* get_View() const;
    // The inspection panel: shown when loaded, else opened once through the view stack by its name.
    void OpenView();
    // Opens the panel, then shows the controller in it.
    void ShowController(const Controller& controller);
    void HideView();
    bool get_ViewLoading() const { return viewLoading_; }

    float PauseSeconds = 2.0f;

    // The fighter's persisted record text, created (empty) on first use.
    PrefsValue<std::string>& GetStoreEntry(const std::string& key);
    void Save(const std::string& key, const AutoPlayRecord& record);

    // Saves the record under the fighter's key, then sends it unless its packed text is over the limit;
    // then the record is trimmed, onFailure runs and nothing is sent.
    std::optional<platform::Coroutine> Upload(AutoPlayRecord& record, const OwnedUnitModel& fighter,
                                              Callback onSuccess, Callback onFailure);

    // Uploads the records one at a time, each with the fighter of its fighter id; success and failure
    // both go on with the next, and done runs after the last. A record without its fighter stops
    // there (logged): the rest is not sent and done does not run.
    void UploadAll(Records records, Fighters fighters, Callback done);

    // The error policy of the service's requests: the server-error box with kServerErrorText, whose
    // closing sends the request again; answers handled.
    static const RetryPolicy& ErrorPolicy();
    // A callback that writes the line, then runs next.
    static Callback Notice(const char* line, Callback next);
    // True for the fighter that played the record.
    static FighterMatch SameFighter(const AutoPlayRecord& record);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Track(const Controller& controller);
    void Forget(const Controller& controller);
    void Prepare(int32_t fighterId);

    // The step of UploadAll: takes the first record off the list and uploads it.
    void UploadNext(std::shared_ptr<Records> records, std::shared_ptr<const Fighters> fighters,
                    Callback done);

    std::map<std::string, std::unique_ptr<PrefsValue<std::string>>, std::less<>> store_;
    std::map<std::string, Controller, std::less<>> presets_;
    std::vector<Controller> controllers_;
    platform::Ref<FighterAutoView> view_;
    bool viewLoading_ = false;
};
