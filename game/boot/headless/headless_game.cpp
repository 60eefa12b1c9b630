/*
 * Plays the game for a limited number of frames on a manual clock, driven by a script and served
 * by a local backend, and logs what happens. Main parses the arguments and separates the output
 * streams, Run checks the input and sets up the process-wide state, and Session::Play runs the
 * loop. In each frame the input goes in first, then the runtime ticks, then AfterFrame polls the
 * game's objects and logs what changed. Broadcast events reach the same log through listeners that
 * Play adds at its start and removes at its end.
 */
#include "game/boot/headless/headless_game.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <exception>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <variant>
#include <vector>

#include "game/backend/analytics/analytics_types.h"
#include "game/backend/api_service.h"
#include "game/backend/reward_summary.h"
#include "game/backend/services/challenge_service.h"
#include "game/backend/services/live_event_service.h"
#include "game/backend/services/main_data_service.h"
#include "game/backend/services/server_key_value_store.h"
#include "game/backend/web_client_setup.h"
#include "game/battle/battle_native_bridge.h"
#include "game/battle/battle_resource_locations.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle/battle_types.h"
#include "game/battle/bridge/battle_auto_player.h"
#include "game/battle/bridge/battle_core_native.h"
#include "game/battle/cpu_ai_data_loader.h"
#include "game/battle/game_manager.h"
#include "game/battle_fx/rewards/result_reward_view.h"
#include "game/boot/app_start_controller.h"
#include "game/boot/boot_events.h"
#include "game/boot/boot_options.h"
#include "game/boot/boot_types.h"
#include "game/boot/headless/local_backend_host.h"
#include "game/boot/headless/session_log.h"
#include "game/boot/headless/session_script.h"
#include "game/data/app_settings.h"
#include "game/data/asset_bundle_loader.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_result.h"
#include "game/data/bundle_loader.h"
#include "game/data/dojo_opponent_model.h"
#include "game/data/live_event_definition.h"
#include "game/data/wallet.h"
#include "game/data/owned_unit_model.h"
#include "game/boot/dev/data_tools.h"
#include "game/boot/dev/dev_tool_names.h"
#include "game/boot/dev/developer_panel.h"
#include "game/debug/console/debug_console_window.h"
#include "game/framework/load_time_profiler.h"
#include "game/framework/message_hub.h"
#include "game/framework/save_data_store.h"
#include "game/framework/service_locator.h"
#include "game/framework/transform_util.h"
#include "game/data/fighter_definition.h"
#include "game/data/mastery_definition.h"
#include "game/data/owned_mastery.h"
#include "game/debug/widgets/profile_screen_view.h"
#include "game/screens/dojo/dojo_screen_controller.h"
#include "game/screens/masteries/mastery_page_panel.h"
#include "game/screens/menu/progress_counter_view.h"
#include "game/screens/masteries/unit_detail_screen.h"
#include "game/screens/profile/profile_screen.h"
#include "game/screens/results/results_screen_controller.h"
#include "game/screens/tutorial/tutorial_tree_host.h"
#include "game/services/scene_transition_service.h"
#include "game/ui/notice_popup.h"
#include "game/screens/home/home_screen_controller.h"
#include "game/ui/message_dialog.h"
#include "game/ui/screen_component_types.h"
#include "game/ui/ui_names.h"
#include "game/ui/ui_types.h"
#include "platform/backend/title_contract.h"
#include "platform/core/build_info.h"
#include "platform/core/caching.h"
#include "platform/core/clock.h"
#include "platform/core/data_directory_lock.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/invariant_number.h"
#include "platform/core/player_prefs.h"
#include "platform/core/player_prefs_store.h"
#include "platform/core/quit_request.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/core/type_registry.h"
#include "platform/input/input.h"
#include "platform/ui/immediate_gui.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_driver.h"
#include "platform/ui/ui_rasterizer.h"

namespace {

using Clock = std::chrono::steady_clock;
using Line = SessionScriptLine;

// 4 << 20 is 4,194,304 bytes. ReadFile compares the size before it opens the file, so a larger one
// is refused without being read.
constexpr std::uintmax_t kMaxScriptFile = 4u << 20;
constexpr const char* kFatalCloseButton = "SingleButton";
// Measured in game time, like the script's waits, not in real time.
constexpr double kFatalReadSeconds = 0.5;
constexpr std::chrono::microseconds kLoadingPause{500};
constexpr const char* kBundleCache = "bundles";
constexpr int kHiddenUiLayer = 8;
constexpr int kTouchBlockerLayer = 9;
// The battle-mode screen's live-event page (a page of its builder, not a panel of its own).
constexpr const char* kLiveEventPage = "LiveEventPage";
// The battle-mode screen's challenge page: the dojo.
constexpr const char* kDojoPage = "DojoPage";
// Indexed by the dojo controller's state number, so the order must follow its states. Too many
// names fail to compile, but too few leave null pointers at the end, so a new state needs its name
// here.
constexpr std::array<const char*, DojoScreenController::kStateCount> kDojoStateNames = {
    "home", "attack team", "defence team", "opponents", "fight set-up", "result reward"};
constexpr const char* kResultsPanel = "ResultsScreen";
// The auto-played fighter's own numbers, fixed. The engine's own seeds are not: fights differ from run
// to run.
constexpr std::uint32_t kAutoPlaySeed = 20161025u;

double Milliseconds(Clock::duration elapsed) {
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

// Gives nothing for a missing, oversized or unreadable file. An empty file is a valid result and
// gives an empty text.
std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kMaxScriptFile) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A stream that did not open also yields an empty text, so it has to be told apart from an
    // empty file here.
    if (!in.is_open() || in.bad()) return std::nullopt;
    return text;
}

// What --fresh removes: the device's own files (the preferences with its login, the save data, the
// bundle cache), as a new installation has none. The local backend's players are the server's and stay;
// nothing else of a folder the user named is touched. Called once the runtime holds the folder, so an
// instance refused on a folder in use never removes the running one's files; the preferences the
// runtime has read go with their file.
void ForgetDevice(const std::filesystem::path& data) {
    std::error_code ignored;
    platform::PlayerPrefs::DeleteAll();
    std::filesystem::remove(data / platform::PlayerPrefsStore::kFileName, ignored);
    SaveDataStore::DeleteFile(data);
    std::filesystem::remove_all(data / kBundleCache, ignored);
}

void RegisterGameTypes() {
    platform::TypeRegistry& registry = platform::TypeRegistry::instance();
    RegisterBootTypes(registry);
    ResultsScreenController::RegisterType(registry);
}

// One run: the runtime, the script's progress and the log's sources.
class Session {
public:
    // The options are kept by reference and must outlive the session. Quiet takes the stream away
    // from the log, but out_ keeps it, so Fail can still print the line that ended the run.
    Session(const HeadlessOptions& options, SessionScript script, std::FILE* out)
        : options_(options), script_(std::move(script)), log_(options.quiet ? nullptr : out), out_(out) {}

    // Having no log file to open counts as success.
    bool OpenLog() { return options_.log.empty() || log_.OpenFile(options_.log); }

    // Runs the loop until the script fails, the game asks to quit or the frame limit is reached,
    // and returns the exit status. The listeners are added before the first scene is loaded, so
    // that events of the load itself are logged too.
    int Play(platform::Runtime& runtime, platform::backend::LocalBackend& backend) {
        backend_ = &backend;
        Listen();
        started_ = Clock::now();
        CreateConsole();
        platform::SceneManager::LoadScene(StartScene());
        // This value stands when the frames run out: reaching the limit counts as a failed run.
        int status = HeadlessGame::kExitFailed;
        for (frame_ = 0; frame_ < options_.frames; ++frame_) {
            // Whatever is logged by the script or during the tick carries this frame's number. The
            // second SetClock after the tick moves on by one, so the entries of AfterFrame carry
            // the time the tick has reached.
            log_.SetClock(frame_, platform::Time::time());
            // When the fatal dialog has just been pressed, the script sits this frame out, so the
            // driver has one gesture to run at a time.
            const std::optional<int> ended = CloseFatalDialog() ? std::nullopt : RunScript();
            if (ended) {
                status = *ended;
                break;
            }
            // The keys must be in before the tick, as they are meant for the engine step that the
            // tick runs.
            PressAutoPlayKeys();
            runtime.tick(HeadlessGame::kFrameSeconds);
            log_.SetClock(frame_ + 1, platform::Time::time());
            // The shell's two start-up signals once a start-up listens: the screen shows, the
            // platform's services are there. A boot started again listens again.
            const bool listening = MessageHub::GetListenerCount(AppStartController::kFirstSignal) > 0;
            if (listening && !signalsSent_) {
                signalsSent_ = true;
                MessageHub::Broadcast<bool>(AppStartController::kFirstSignal, true);
                MessageHub::Broadcast<bool>(AppStartController::kSecondSignal, true);
            }
            // Cleared once nobody listens. A start-up that listens over many frames gets the pair
            // of signals once, and a later one gets its own pair.
            if (!listening) signalsSent_ = false;
            // The engine's loader threads work in real time: a loading frame gives them the processor.
            if (const platform::Ref<BattleSceneController> scene = BattleSceneController::get_Instance();
                scene && scene->get_IsLoading())
                std::this_thread::sleep_for(kLoadingPause);
            AfterFrame();
            if (platform::QuitRequest::requested()) {
                log_.Add("quit", fatalShown_ ? "through the fatal-error dialog" : "by the game");
                status = fatalShown_ ? HeadlessGame::kExitFatal : HeadlessGame::kExitQuit;
                // The break skips the loop's own increment, yet this frame was played: a quit
                // during frame 41 has to count as 42 frames.
                ++frame_;
                break;
            }
        }
        // A quit in the last frame also raises frame_ to the limit, and a failed script has logged
        // its own error, so both are excluded here.
        if (frame_ >= options_.frames && !platform::QuitRequest::requested() &&
            status == HeadlessGame::kExitFailed && !failed_)
            log_.Add("error",
                     "the frame limit of " + std::to_string(options_.frames) + " frames was reached");
        Figures();
        StopListening();
        return status;
    }

private:
    // -- The script. --

    // Runs the current line before a frame; a status when the run ends here.
    std::optional<int> RunScript() {
        // A gesture begun earlier has priority. While Step returns true the frame belongs to it;
        // once it returns false, the script goes on within the same frame.
        if (driver_.busy()) {
            if (driver_.Step()) return std::nullopt;
        }
        // At least one tick has passed since the script pressed the key, so the game has had a
        // frame in which it was down.
        if (keyUp_) {
            platform::InputInjection::KeyUp(*keyUp_);
            keyUp_.reset();
        }
        // Several lines can finish in one frame, such as a capture followed by a tap. The loop
        // stops at a line that still waits, or after one that started a gesture or a key.
        while (next_ < script_.lines().size()) {
            const Line& line = script_.lines()[next_];
            // Runs once for each line, although a waiting line comes through here every frame. The
            // start time must stay that of the first visit, as Step measures the wait from it.
            if (!lineStarted_) {
                lineStarted_ = true;
                lineStart_ = platform::Time::time();
                log_.Add("script", std::to_string(line.line) + ": " + line.source);
            }
            const std::optional<bool> done = Step(line);
            if (!done) return Fail(line);
            if (!*done) return std::nullopt;
            ++next_;
            lineStarted_ = false;
            // A gesture or a key runs in the frames that follow.
            if (driver_.busy() || keyUp_) return std::nullopt;
        }
        // A script that has run out does not end the run. The frames go on until the game quits or
        // the limit is reached, so a script that should end cleanly needs a quit line.
        return std::nullopt;
    }

    // True when the line is done, false while it waits, none when it failed.
    std::optional<bool> Step(const Line& line) {
        const double waited = platform::Time::time() - lineStart_;
        switch (line.kind) {
            case Line::Kind::Wait:
                // Summed frame times can land just short of the target: ten steps of 0.1 add up to
                // 0.9999999999999999. The small margin keeps such a wait from lasting one frame
                // longer.
                return waited + 1e-9 >= line.seconds;
            case Line::Kind::WaitFor:
                // Looked at before the time limit, so a panel that appears just as the time runs
                // out still counts, and a limit of 0 seconds means one look.
                if (PanelShown(line.text)) return true;
                if (waited + 1e-9 >= line.seconds) {
                    failure_ = "the panel \"" + line.text + "\" was not shown within " +
                               platform::invariant::ToString(line.seconds) + " s";
                    return std::nullopt;
                }
                return false;
            case Line::Kind::TapIfShown:
                // Where the screen may differ from run to run: what is not shown is left alone.
                if (!PanelShown(line.text)) {
                    log_.Add("script", line.text + " is not shown, not tapped");
                    return true;
                }
                [[fallthrough]];
            // Starts the gesture and calls the line done; the remaining parts run through
            // driver_.Step in later frames. A target that cannot be pressed fails the run at once,
            // since there is no retry here. A script should therefore wait for the panel first.
            case Line::Kind::Tap:
            case Line::Kind::Drag: {
                const bool tap = line.kind != Line::Kind::Drag;
                const platform::UiDriverResult answer =
                    tap ? driver_.Press(line.text) : driver_.PressDrag(line.text, line.dx, line.dy);
                if (!answer.done()) {
                    failure_ = (tap ? "tap " : "drag ") + line.text + ": " +
                               answer.ToString();
                    return std::nullopt;
                }
                return true;
            }
            case Line::Kind::Key:
                // The release is left to RunScript in a later frame, because a press and release
                // before the same tick could go unseen.
                platform::InputInjection::KeyDown(line.text);
                keyUp_ = line.text;
                return true;
            case Line::Kind::Back:
                HomeScreenController::HandleBack();
                return true;
            case Line::Kind::Gui:
                platform::ImmediateGui::PressButton(line.text);
                return true;
            case Line::Kind::Capture:
                // Only queued here. AfterFrame writes the picture once the coming tick is done, so
                // it shows the result of the lines before it.
                pendingCaptures_.push_back(line.text);
                return true;
            case Line::Kind::Quit:
                // Play looks at the request after the tick and AfterFrame, so captures queued
                // earlier in the same frame are still written.
                platform::QuitRequest::Quit();
                return true;
        }
        return true;
    }

    // Ends the run: the returned status makes Play leave the loop before the tick. In quiet mode
    // the log has no terminal stream, so the message is printed directly; otherwise it would
    // appear twice.
    int Fail(const Line& line) {
        failed_ = true;
        log_.Add("error", "line " + std::to_string(line.line) + ": " + failure_);
        if (out_ && options_.quiet) std::fprintf(out_, "game: line %d: %s\n", line.line, failure_.c_str());
        return HeadlessGame::kExitFailed;
    }

    // A panel that does not exist counts as not shown, and so does one that is active itself under
    // an inactive parent.
    static bool PanelShown(const std::string& name) {
        const platform::GameObject* panel = platform::UiDriver::Resolve(name);
        return panel && panel->activeInHierarchy();
    }

    // -- What the frame showed. --

    // The player reads the box for a moment, then closes it, which quits the game. Pressed before a
    // frame, as script taps are, so the down and the up reach the event system in frames of their own.
    // True when it pressed: the script waits for the next frame.
    bool CloseFatalDialog() {
        // Holds off until the dialog has been up long enough: shown at 12.0 s, it is pressed from
        // 12.5 s on. A gesture in progress is left to finish first. If the press is refused, the
        // script runs as usual and the next frame tries again.
        const double now = platform::Time::time();
        if (!fatalShown_ || fatalClosing_ || driver_.busy() || now - fatalShownAt_ < kFatalReadSeconds ||
            !PanelShown(kFatalCloseButton))
            return false;
        if (!driver_.Press(kFatalCloseButton).done()) return false;
        // Set after a successful press, so the button is pressed once even if the dialog stays
        // visible for some frames.
        fatalClosing_ = true;
        log_.Add("dialog", "fatal-error dialog closed");
        return true;
    }

    // The in-game console lives through every scene; the back-quote key (key 96) shows it.
    void CreateConsole() {
        const platform::Ref<platform::GameObject> object = platform::GameObject::Create("DebugConsole");
        platform::Object::DontDestroyOnLoad(object.get());
        consoleStore_ = object->AddComponent<ConsoleLogStore>();
        console_ = object->AddComponent<DebugConsoleWindow>();
        // The developer panel draws only while the options screen's info panel shows, and only in a
        // development build.
        if (platform::BuildInfo::isDebugBuild()) object->AddComponent<DeveloperPanel>();
        // The same folder that Run gives to the asset bundle loader and that ForgetDevice removes.
        // If they differed, --fresh would leave cached bundles behind.
        platform::Caching::SetCacheFolder(options_.data / kBundleCache);
    }

    // Logs the console shown or hidden, and the messages it shows when that count falls (a Clear).
    void WatchConsole() {
        if (!console_ || !consoleStore_) return;
        const bool visible = console_->visible;
        const std::size_t count = consoleStore_->Count();
        // A change of visibility is reported first and hides a clear in the same frame. While the
        // console stays shown, a drop from 120 messages to 3 is logged as a clear, and a growing
        // count is not logged.
        if (visible != consoleVisible_)
            log_.Add("console", std::string(visible ? "shown, " : "hidden, ") + std::to_string(count) +
                                    " messages");
        else if (visible && count < consoleCount_)
            log_.Add("console", "cleared, " + std::to_string(count) + " messages");
        consoleVisible_ = visible;
        consoleCount_ = count;
    }

    // The developer data tools: the blackboard's flags while the flag editor shows (on every change), and
    // each developer call the local backend answered, with the fighters the player holds after it; a
    // server-data write while the editor shows logs the stored copy of the blackboard.
    void WatchDataTools() {
        bool editorShown = false;
        for (const platform::Ref<BlackboardFlagEditor>& editor :
             platform::Object::FindObjectsOfType<BlackboardFlagEditor>())
            editorShown = editorShown || editor->gameObject().activeInHierarchy();
        // Joins the blackboard's boolean variables into one line such as "a on, b off"; variables
        // of other types are skipped. Comparing that line with the last one detects a change
        // without keeping a copy of the variables.
        std::string flags;
        const ServerKeyValueStore* const store = editorShown ? ServerKeyValueStore::Instance() : nullptr;
        if (store && store->get_Blackboard())
            for (const auto& variable : store->get_Blackboard()->Variables())
                if (const bool* on = std::get_if<bool>(&variable.value))
                    flags += (flags.empty() ? "" : ", ") + variable.name + (*on ? " on" : " off");
        if (!flags.empty() && flags != flagsLine_) log_.Add("flags", flags);
        // Stored even when empty, so closing the editor forgets the line and opening it again logs
        // the flags anew.
        flagsLine_ = flags;
        if (!backend_) return;
        namespace requests = platform::backend::title_contract::requests;
        const auto& calls = backend_->CallLog();
        // The position in the call log is kept between frames so that a call is handled once. A
        // log shorter than that position must have been started over, so reading begins again at
        // 0.
        if (callsSeen_ > calls.size()) callsSeen_ = 0;
        for (; callsSeen_ < calls.size(); ++callsSeen_) {
            const auto& call = calls[callsSeen_];
            if (call.Function == requests::kTextFunction || call.Function == requests::kSignalFunction)
                log_.Add("developer-call", call.Function + ": " + call.Outcome + ", fighters held " +
                                               std::to_string(FightersHeld()));
            else if (editorShown && call.Operation == platform::backend::LocalBackend::kUpdateUserData)
                log_.Add("server-flags", StoredFlags());
        }
    }

    // Counts inventory entries by adding comparisons as 0 or 1: two fighters among five items give
    // 2. It reads the backend's own database, so the figure is what the server holds and not what
    // the client believes.
    std::size_t FightersHeld() {
        std::size_t count = 0;
        for (const auto& item : backend_->Database().items(backend_->PlayerId()))
            count += item.ItemClass == platform::backend::title_contract::requests::kFighterItemClass;
        return count;
    }

    std::string StoredFlags() {
        const auto data = backend_->Database().userData(backend_->PlayerId(), false, {ServerKeyValueStore::kKey});
        const auto found = data.find(ServerKeyValueStore::kKey);
        // A stored value is quoted and a missing one is the bare word none, so the two can be told
        // apart. The cut at 200 bytes keeps the log line short.
        return found == data.end() ? std::string("none") : "\"" + found->second.substr(0, 200) + "\"";
    }

    // Polls everything that announces no event of its own, with the clock already moved past the
    // tick. The captures come last and include the names OnPanel queued during the tick; the list
    // is then emptied so that each is written once.
    void AfterFrame() {
        WatchConsole();
        WatchDataTools();
        AnswerConsent();
        WatchScenes();
        WatchPages();
        WatchTutorials();
        WatchCounters();
        WatchDialogs();
        WatchBattle();
        for (const std::string& name : pendingCaptures_) Capture(name);
        pendingCaptures_.clear();
    }

    // The runner answers the notice popup once, as the player would. One an earlier run accepted is
    // never shown, and the start-up passes without it.
    void AnswerConsent() {
        const platform::Ref<NoticePopup> panel = NoticePopup::get_Instance();
        // Once answered, the popup is ignored for the rest of the run.
        if (!panel || panel->get_IsClosed() || consentAnswered_) return;
        if (!panel->get_Accepted().get_Value()) {
            // Not shown yet: consentAnswered_ stays false, so the next frame looks again.
            if (!panel->get_IsShown()) return;
            consentAnswered_ = true;
            panel->Accept();
            log_.Add("dialog", "consent accepted");
        } else {
            consentAnswered_ = true;
            log_.Add("dialog", panel->get_IsShown() ? "consent accepted earlier, yet shown"
                                                    : "consent accepted earlier; not shown");
        }
    }

    // The live-event page shows inside the battle-mode panel: logged as a page when it appears.
    void WatchPages() {
        // Searched by name until it is found, then kept, so the lookup need not run in every
        // frame.
        if (!liveEventPage_) liveEventPage_ = platform::UiDriver::Resolve(kLiveEventPage);
        const bool shown = liveEventPage_ && liveEventPage_->activeInHierarchy();
        // Logged when the page goes from hidden to shown. liveEventShown_ holds the previous
        // frame's state, so staying open adds nothing and opening it again logs it again.
        if (shown && !liveEventShown_) {
            log_.Add("page", kLiveEventPage);
            LogLiveEvent();
        }
        liveEventShown_ = shown;
        WatchDojo();
        WatchMasteries();
        WatchProfile();
    }

    // The dojo page when it appears, and each state it moves to while shown.
    void WatchDojo() {
        if (!dojoPage_) dojoPage_ = platform::UiDriver::Resolve(kDojoPage);
        const bool shown = dojoPage_ && dojoPage_->activeInHierarchy();
        if (shown && !dojoShown_) log_.Add("page", kDojoPage);
        const platform::Ref<DojoScreenController> dojo =
            shown ? dojoPage_->GetComponent<DojoScreenController>() : nullptr;
        // -1 stands for a hidden page or one without a controller. It differs from the real
        // states, so a page that opens has its state logged at once.
        const int state = dojo ? dojo->get_State() : -1;
        if (dojo && (state != dojoState_ || !dojoShown_)) {
            // The range check guards the name table. A state number outside it is logged as the
            // number itself.
            log_.Add("dojo", state >= 0 && state < DojoScreenController::kStateCount
                                 ? std::string(kDojoStateNames[static_cast<std::size_t>(state)])
                                 : std::to_string(state));
            if (state == DojoScreenController::kResultReward) log_.Add("dojo-result", DojoResultLine(*dojo));
        }
        // While the page is hidden the last text is carried over, so reopening it with the same
        // attack under way logs nothing new.
        const std::string attack = shown ? DojoAttackLine() : dojoAttack_;
        if (shown && attack != dojoAttack_) log_.Add("dojo-attack", attack);
        dojoShown_ = shown;
        dojoState_ = state;
        dojoAttack_ = attack;
    }

    // What the dojo's result reward shows: the fights won and lost, and the chest won.
    static std::string DojoResultLine(const DojoScreenController& dojo) {
        // Reads the text fields the player sees instead of the service's data, so the log shows
        // what was displayed. A missing field becomes "-", which keeps the order of the others
        // readable.
        const ResultRewardView* const view = dojo.ResultReward.get();
        const auto text = [](const platform::Ref<platform::Text>& field) {
            return field ? field->text() : std::string("-");
        };
        if (!view) return "no view";
        return text(view->TitleText) + ": " + text(view->LabelText) + " " + text(view->ValueText) + ", " +
               text(view->ItemNameText);
    }

    // The challenge service's attack: the opponent under attack with its fights, else the one whose
    // attack ended.
    static std::string DojoAttackLine() {
        ChallengeService* const challenges = ServiceLocator::Find<ChallengeService>();
        if (!challenges) return "none";
        if (const std::shared_ptr<DojoOpponentModel> active = challenges->get_State().GetActiveOpponent()) {
            // Counts the settled records among all the planned ones: three results of which two
            // are settled give "2 of 3 fought".
            const auto fought = std::count_if(active->Results.begin(), active->Results.end(),
                                              [](const AttackRecord& result) { return result.IsSettled(); });
            return active->PlayerId + " under attack, " + std::to_string(fought) + " of " +
                   std::to_string(active->Results.size()) + " fought";
        }
        if (const std::shared_ptr<DojoOpponentModel> ended = challenges->get_State().GetFinishedOpponent())
            return ended->PlayerId + " attack ended";
        return "none";
    }

    // The mastery page's fighter with its masteries and skill points: logged when the page shows it
    // and on every change while it shows.
    void WatchMasteries() {
        // Builds one line of the form "key: 12 rank 2, 15 rank 1; 3 skill points". It stays empty
        // when no page shows a fighter, and storing the empty line means that reopening the page
        // logs it again. If several pages were active, the last one found would be the one
        // reported.
        std::string line;
        for (const platform::Ref<MasteryPagePanel>& panel : platform::Object::FindObjectsOfType<MasteryPagePanel>()) {
            const platform::Ref<UnitDetailScreen>& page = panel->get_Page();
            if (!page || !page->gameObject().activeInHierarchy() || !page->get_Fighter()) continue;
            const OwnedUnitModel& fighter = *page->get_Fighter();
            std::string held;
            for (const auto& mastery : fighter.HeldMasteries()) {
                if (!mastery || !mastery->get_Definition()) continue;
                held += (held.empty() ? "" : ", ") + std::to_string(mastery->get_Definition()->Id) + " rank " +
                        std::to_string(mastery->get_Count());
            }
            line = (fighter.get_Definition() ? fighter.get_Definition()->Key : std::string("?")) + ": " +
                   (held.empty() ? std::string("none") : held) + "; " + std::to_string(fighter.get_SkillPoints()) +
                   " skill points";
        }
        if (!line.empty() && line != masteriesLine_) log_.Add("masteries", line);
        masteriesLine_ = line;
    }

    // The profile page's name and level texts, logged as they first show and when they change.
    void WatchProfile() {
        // Follows the same pattern as WatchMasteries: one line compared with the last, and
        // forgotten while the page is hidden. A missing text field leaves its place in the line
        // empty.
        std::string line;
        for (const platform::Ref<ProfileScreen>& screen : platform::Object::FindObjectsOfType<ProfileScreen>()) {
            const platform::Ref<ProfileScreenView>& view = screen->get_View();
            if (!view || !screen->gameObject().activeInHierarchy()) continue;
            const auto text = [](const auto& field) { return field ? field->text() : std::string(); };
            line = "name \"" + text(view->NameField) + "\", " + text(view->LevelText) + ", " +
                   text(view->ExperienceText) + ", " + text(view->UpcomingLevelText);
        }
        if (!line.empty() && line != profileLine_) log_.Add("profile", line);
        profileLine_ = line;
    }

    // The scene the run starts in: the start-up scene, or the one --scene names.
    std::string StartScene() const { return options_.scene.empty() ? HeadlessGame::kStartScene : options_.scene; }

    void WatchScenes() {
        const auto watch = [this](const std::string& name) {
            const bool loaded = platform::SceneManager::GetSceneByName(name).isLoaded();
            // The first lookup of a name creates an entry that is false. A scene that is not
            // loaded therefore logs nothing, and the first load counts as a change.
            bool& was = scenes_[name];
            if (loaded != was) log_.Add("scene", std::string(loaded ? "loaded " : "unloaded ") + name);
            was = loaded;
        };
        for (const char* name : SceneTransitionService::kSceneNames) watch(name);
        // A developer scene outside the enumeration, started by --scene.
        const std::string start = StartScene();
        // A start scene that is on the list has been watched already and needs no second look.
        if (std::none_of(std::begin(SceneTransitionService::kSceneNames), std::end(SceneTransitionService::kSceneNames),
                         [&start](const char* name) { return start == name; }))
            watch(start);
    }

    // Each tutorial's running step as it changes, its end, and one a player finished earlier.
    void WatchTutorials() {
        using State = TutorialTreeHost::State;
        // Compares each host's line with the last one logged for that host. Hosts are told apart
        // by instance id, so two tutorials alive at once do not overwrite each other's entry.
        for (const platform::Ref<TutorialTreeHost>& host : platform::Object::FindObjectsOfType<TutorialTreeHost>()) {
            std::string line;
            switch (host->get_State()) {
                case State::Waiting:
                case State::Checking:
                    break;
                case State::Running:
                    // Step 0 gives no line, so the log starts with the first numbered step.
                    if (host->get_Step() > 0)
                        line = host->get_TreeName() + ": step " + std::to_string(host->get_Step()) + ", " +
                               host->get_StepName();
                    break;
                case State::Finished:
                    line = host->get_TreeName() + ": finished";
                    break;
                case State::Failed:
                    line = host->get_TreeName() + ": failed";
                    break;
                case State::Done:
                    line = host->TreePath + ": done earlier";
                    break;
            }
            std::string& last = tutorialLines_[host->GetInstanceID()];
            if (!line.empty() && line != last) log_.Add("tutorial", line);
            // A state without a line keeps the old one, so a host that falls back to waiting and
            // returns to the same step does not log it twice.
            if (!line.empty()) last = line;
        }
    }

    // A shown progress counter's text as it changes (a tutorial's count step).
    void WatchCounters() {
        for (const platform::Ref<ProgressCounterView>& view : platform::Object::FindObjectsOfType<ProgressCounterView>()) {
            if (!view->CounterText || !view->gameObject().activeInHierarchy()) continue;
            std::string& last = counterLines_[view->GetInstanceID()];
            // The assignment inside the call stores the new text and logs it in one go, so the
            // stored text and the logged one cannot differ.
            if (view->CounterText->text() != last) log_.Add("counter", last = view->CounterText->text());
        }
    }

    void WatchDialogs() {
        // The set holds the dialogs open in this frame and replaces the previous one at the end.
        // With 7 open before and 7 and 9 open now, 9 is logged. A dialog that closes drops out, so
        // it is logged again when it reopens.
        std::set<int> open;
        for (const platform::Ref<MessageDialog>& dialog :
             platform::Object::FindObjectsOfType<MessageDialog>()) {
            if (!dialog->gameObject().activeInHierarchy()) continue;
            const int id = dialog->GetInstanceID();
            open.insert(id);
            if (dialogs_.contains(id)) continue;
            const std::string title = dialog->TitleText ? dialog->TitleText->text() : "";
            const std::string message = dialog->MessageText ? dialog->MessageText->text() : "";
            log_.Add("dialog", title + ": " + message);
        }
        dialogs_ = std::move(open);
    }

    // Without a capture folder the name is dropped silently, so scripts with capture lines also
    // run without one. A picture that cannot be written is logged as an error but does not end the
    // run or change its status.
    void Capture(const std::string& name) {
        if (options_.capture.empty()) return;
        std::string error;
        const std::filesystem::path file = std::filesystem::path(options_.capture) / (name + ".png");
        if (!platform::UiRasterizer::CapturePng(file, &error))
            log_.Add("error", "capture " + name + ": " + error);
    }

    // -- The game's events. --

    void Listen() {
        using Names = std::initializer_list<const char*>;
        for (const char* name :
             Names{BootEvents::kStepStarted, BootEvents::kProgressChanged, BootEvents::kPanelShown,
                   BootEvents::kFatalErrorShown, BootEvents::kFinished, UiNames::kPanelShown,
                   SceneTransitionService::kTransitionStartedEvent,
                   SceneTransitionService::kTransitionFinishedEvent, GameManager::kStateChangedEvent,
                   GameManager::kBattleResultEvent, ResultsScreenController::kRewardsShownEvent})
            MessageHub::MarkPermanent(name);
        // The callbacks are members, so StopListening can hand the hub the very ones added here.
        // They point back to this session, so a listener added here needs its matching removal
        // there.
        MessageHub::AddListener<BootStepStarted>(BootEvents::kStepStarted, onStep_);
        MessageHub::AddListener<BootProgressChanged>(BootEvents::kProgressChanged, onProgress_);
        MessageHub::AddListener<BootPanelShown>(BootEvents::kPanelShown, onBootPanel_);
        MessageHub::AddListener<BootFatalErrorShown>(BootEvents::kFatalErrorShown, onFatal_);
        MessageHub::AddListener<BootFinished>(BootEvents::kFinished, onFinished_);
        MessageHub::AddListener<std::string>(UiNames::kPanelShown, onPanel_);
        MessageHub::AddListener(SceneTransitionService::kTransitionStartedEvent, onTransitionStarted_);
        MessageHub::AddListener(SceneTransitionService::kTransitionFinishedEvent, onTransitionFinished_);
        MessageHub::AddListener<std::int32_t>(GameManager::kStateChangedEvent, onState_);
        MessageHub::AddListener<std::string>(ResultsScreenController::kRewardsShownEvent, onRewardsShown_);
        MessageHub::AddListener<Controllers, Result>(GameManager::kBattleResultEvent, onResult_);
        MessageHub::AddListener<std::shared_ptr<RewardSummary>, std::int32_t,
                                ResultsScreenController::Currencies, std::int32_t>(
            ApiService::kFightRewardsEvent, onRewards_);
        logConnection_ = platform::Debug::logMessageReceived().connect(
            [this](const std::string& message, const std::string&, platform::LogType type) {
                OnEngineLog(message, type);
            });
    }

    void StopListening() {
        // Play calls this before Run shuts the runtime down, so messages and events of the
        // shutdown are not part of the log.
        platform::Debug::logMessageReceived().disconnect(logConnection_);
        MessageHub::RemoveListener<BootStepStarted>(BootEvents::kStepStarted, onStep_);
        MessageHub::RemoveListener<BootProgressChanged>(BootEvents::kProgressChanged, onProgress_);
        MessageHub::RemoveListener<BootPanelShown>(BootEvents::kPanelShown, onBootPanel_);
        MessageHub::RemoveListener<BootFatalErrorShown>(BootEvents::kFatalErrorShown, onFatal_);
        MessageHub::RemoveListener<BootFinished>(BootEvents::kFinished, onFinished_);
        MessageHub::RemoveListener<std::string>(UiNames::kPanelShown, onPanel_);
        MessageHub::RemoveListener(SceneTransitionService::kTransitionStartedEvent, onTransitionStarted_);
        MessageHub::RemoveListener(SceneTransitionService::kTransitionFinishedEvent, onTransitionFinished_);
        MessageHub::RemoveListener<std::int32_t>(GameManager::kStateChangedEvent, onState_);
        MessageHub::RemoveListener<std::string>(ResultsScreenController::kRewardsShownEvent, onRewardsShown_);
        MessageHub::RemoveListener<Controllers, Result>(GameManager::kBattleResultEvent, onResult_);
        MessageHub::RemoveListener<std::shared_ptr<RewardSummary>, std::int32_t,
                                   ResultsScreenController::Currencies, std::int32_t>(
            ApiService::kFightRewardsEvent, onRewards_);
    }

    void OnStep(const BootStepStarted& step) {
        log_.Add("boot-step", std::to_string(step.index) + " " + step.name);
    }

    void OnPanel(const std::string& name) {
        log_.Add("panel", name);
        // The number is the one AfterFrame's log entries will carry: a panel shown during frame 41
        // gives a picture whose name starts with "42-". The number also keeps the pictures apart
        // when one panel is shown several times.
        pendingCaptures_.push_back(std::to_string(frame_ + 1) + "-" + name);
        // Gives a second set of balances to compare with those logged on reaching home.
        if (name == kResultsPanel) LogBalances();
    }

    // The event the fight set-up plays: the service's current event, else its first.
    void LogLiveEvent() {
        LiveEventService* const service = ServiceLocator::Find<LiveEventService>();
        std::shared_ptr<LiveEventModel> event = service ? service->get_CurrentEvent() : nullptr;
        // The count is checked first, as an empty list has no item 0.
        if (!event && service && service->get_Events().get_Count() > 0) event = service->get_Events().get_Item(0);
        if (!event) {
            log_.Add("live-event", "none");
            return;
        }
        const std::string name = event->get_Definition() ? event->get_Definition()->Name : "";
        log_.Add("live-event", event->get_LiveEventId() + " \"" + name + "\", " +
                                  std::to_string(event->get_FightsPlayed()) + " of " +
                                  std::to_string(event->get_Fights().size()) + " fights played");
    }

    // The wallet as the client holds it, by currency code.
    void LogBalances() {
        const MainDataService* const data = ServiceLocator::Find<MainDataService>();
        const Wallet* const wallet = data ? data->get_Wallet() : nullptr;
        if (!wallet) return;
        // Copied into an ordered map so that the codes come out sorted, for example "AB=5 CD=20".
        // This makes the lines of two runs comparable.
        const std::map<std::string, std::int32_t> sorted(wallet->get_Balances().begin(),
                                                         wallet->get_Balances().end());
        std::string line;
        for (const auto& [code, amount] : sorted)
            line += (line.empty() ? "" : " ") + code + "=" + std::to_string(amount);
        log_.Add("balances", line);
    }

    void OnBootFinished(const BootFinished& finished) {
        log_.Add("boot-finished", finished.home ? "home" : "elsewhere");
        if (backend_ && !backend_->PlayerId().empty()) log_.Add("account", "player " + backend_->PlayerId());
        // The first arrival at home is the one measured. A later start-up still logs its end and
        // the account above, but it leaves the figures as they are.
        if (!finished.home || home_) return;
        LogBalances();
        home_ = true;
        // The frame being played is included: arriving during frame 299 means 300 frames.
        homeFrames_ = frame_ + 1;
        homeWall_ = Clock::now() - started_;
        log_.Add("home", "after " + std::to_string(homeFrames_) + " frames, " +
                             platform::invariant::ToFixed(Milliseconds(homeWall_), 1) + " ms");
    }

    // Only a fight is logged and auto-played: home's fighter preview is a match too, one nobody
    // fights, and so is the engine's initialisation run.
    void OnState(std::int32_t state) {
        // Any change of state ends the auto-play, and entering a fight starts it afresh below. The
        // keys are therefore not pressed in a state that follows the fight.
        autoPlayer_.reset();
        if (state != GameManager::InBattle || !FightStarting()) return;
        log_.Add("match", MatchLine());
        log_.Add("battle-start", "state " + std::to_string(state));
        if (!options_.noAuto) StartAutoPlay();
    }

    // The stored match the fight is: its type, and for a dojo fight the dojo attacked.
    static std::string MatchLine() {
        GameManager* manager = GameManager::get_Instance();
        // Both branches turn into a temporary shared pointer whose life this reference extends, so
        // the match stays alive for the whole function.
        const Controllers& match = manager ? manager->get_PlayerControllers() : nullptr;
        if (!match) return "none";
        std::string line = "type " + std::to_string(match->get_MatchType());
        if (const std::shared_ptr<DojoOpponentModel>& dojo = match->get_DojoOpponent())
            line += ", dojo of " + dojo->PlayerId + " \"" + dojo->DisplayName + "\"" +
                    (dojo->IsInProgress ? ", attack in progress" : "");
        return line;
    }

    static bool FightStarting() {
        GameManager* manager = GameManager::get_Instance();
        const Controllers& match = manager ? manager->get_PlayerControllers() : nullptr;
        // A fight needs a match with a first entry in place; the two modes excluded are the
        // preview and the initialisation run.
        return match && !match->Entries.empty() && match->Entries.front() &&
               match->get_MatchMode() != BattlePlayerControllers::kViewerMode &&
               match->get_MatchMode() != BattlePlayerControllers::kInitialiseMode;
    }

    // The engine takes the local side's keys from its host, so the player's fighter is played by
    // the host pressing them: the autoplayer picks the keys between frames and they go in as the
    // battle buttons' presses do, joining the touch input's word at the next engine step.
    void StartAutoPlay() {
        autoPlayer_.emplace(0, kAutoPlaySeed, 0.0f, BattleAutoPlayerQueries::Of(BattleCoreNative::Library()));
        log_.Add("auto-play", "the host presses the player's keys");
    }

    // Before a frame: the keys of the coming engine step while an auto-played fight runs.
    void PressAutoPlayKeys() {
        // StartAutoPlay creates the player when a fight begins; outside a fight there is none and
        // the frame gets no keys.
        if (!autoPlayer_) return;
        BattleNativeBridge* const bridge = BattleNativeBridge::get_Instance();
        if (!bridge) return;
        // Decided anew for each frame, even when the answer is no key. Without a bridge this point
        // is not reached, so no decision is used up on keys that could not be delivered.
        autoPlayer_->decide();
        if (autoPlayer_->word() != 0) bridge->AddInputBits(static_cast<std::int32_t>(autoPlayer_->word()));
    }

    using Controllers = std::shared_ptr<BattlePlayerControllers>;
    using Result = std::shared_ptr<BattleResult>;
    // The result handed in: the server has answered and kept what the fight granted.
    void OnResult(const Controllers& match, const Result& result) {
        // Matches that do not submit their result are left out, as nothing is kept for them.
        if (!result || !match || !match->get_SubmitResult()) return;
        log_.Add("saved", "the fight's result and rewards are kept by the local backend");
    }

    void OnRewards(const std::shared_ptr<RewardSummary>& summary,
                   const ResultsScreenController::Currencies& currencies) {
        log_.Add("rewards", ResultsScreenController::RewardsLine(
                                currencies, ResultsScreenController::ItemNames(summary.get())));
    }

    // Current and maximum hit points without decimals, such as "350/1000".
    static std::string HpOf(std::int32_t player) {
        return platform::invariant::ToFixed(BattleCoreNative::PlayerGetHp(player), 0) + "/" +
               platform::invariant::ToFixed(BattleCoreNative::PlayerGetMaxHp(player), 0);
    }

    // The battle's result as the scene hands it to the game manager, with the engine's rounds.
    void WatchBattle() {
        GameManager* manager = GameManager::get_Instance();
        const Result result = manager ? manager->get_PendingResult() : nullptr;
        // The pending result is polled and can stay for many frames, so the same object is
        // reported once. Holding a share of it in lastResult_ also keeps its address from being
        // reused, which would make a new result look like the old one.
        if (!result || result == lastResult_) return;
        lastResult_ = result;
        // Done before the initialisation run is filtered out, so that any new result stops the key
        // presses.
        autoPlayer_.reset();
        // The engine's initialisation run is no fight.
        if (result->get_Match() &&
            result->get_Match()->get_MatchMode() == BattlePlayerControllers::kInitialiseMode)
            return;
        // Reads for example "winner 0, round 3, rounds won 2:1, hp 350/1000:0/1000". The winner
        // comes from the result and the other numbers from the engine, which is asked in the same
        // frame that the result is first seen.
        log_.Add("battle-result", "winner " + std::to_string(result->get_Winner()) + ", round " +
                                      std::to_string(BattleCoreNative::GameGetRoundNumber()) +
                                      ", rounds won " +
                                      std::to_string(BattleCoreNative::PlayerGetRoundsWon(0)) + ":" +
                                      std::to_string(BattleCoreNative::PlayerGetRoundsWon(1)) + ", hp " +
                                      HpOf(0) + ":" + HpOf(1));
    }

    // The boot's timing tree, as the profiler writes it at the end of the boot: "name: N ms" lines.
    // The game's errors and exceptions are part of the session.
    void OnEngineLog(const std::string& message, platform::LogType type) {
        // The first matching message is kept, so a start-up run again does not replace the tree
        // printed in the figures.
        if (profilerTree_.empty() && IsTimingTree(message)) profilerTree_ = message;
        // The text is cut at its first line break, which leaves out a stack trace or other details
        // below it. Without a line break, find returns npos and substr gives the whole message.
        if (type == platform::LogType::Error || type == platform::LogType::Exception)
            log_.Add("engine-error", message.substr(0, message.find('\n')));
        else if (IsDeveloperToolLine(message))
            log_.Add("dev-tool", message.substr(0, message.find('\n')));
    }

    // What the developer panel and its data tools log of their own.
    static bool IsDeveloperToolLine(const std::string& message) {
        // The name must be followed directly by a colon: for a tool called "Tool", "Tool: done"
        // matches and "Tools: done" does not. The length is compared before the character after
        // the name is read.
        for (const char* tool : {DevToolNames::kUnusedText, DevToolNames::kFlagEditor, DevToolNames::kGrantTool})
            if (message.starts_with(tool) && message.size() > std::strlen(tool) && message[std::strlen(tool)] == ':')
                return true;
        return false;
    }

    // Recognises the tree by its shape, since the message carries no mark of its own. "Boot: 120
    // ms" with "Load: 80 ms" on the next line passes, while one such line alone does not, because
    // a single timing could come from anywhere. One line of another form rejects the whole
    // message.
    static bool IsTimingTree(const std::string& message) {
        std::size_t lines = 0;
        std::size_t at = 0;
        while (at < message.size()) {
            std::size_t end = message.find('\n', at);
            if (end == std::string::npos) end = message.size();
            const std::string_view line(message.data() + at, end - at);
            at = end + 1;
            // Blank lines neither count nor reject, so a trailing line break does no harm.
            if (line.empty()) continue;
            // Five characters are the least that hold both ": " and " ms" without sharing the
            // space between them.
            if (line.size() < 5 || line.substr(line.size() - 3) != " ms" ||
                line.find(": ") == std::string_view::npos)
                return false;
            ++lines;
        }
        return lines >= 2;
    }

    void Figures() {
        // Splits the run at the first arrival at home: 1000 frames in all with home after 300
        // leave 700 for the loop after it. The wall times are split the same way. A run that did
        // not reach home gets the totals alone.
        const Clock::duration total = Clock::now() - started_;
        std::string figures = "figures: " + std::to_string(frame_) + " frames, " +
                              platform::invariant::ToFixed(Milliseconds(total), 1) + " ms wall";
        if (home_) {
            figures += "; to home " + std::to_string(homeFrames_) + " frames, " +
                       platform::invariant::ToFixed(Milliseconds(homeWall_), 1) +
                       " ms; the loop after home " + std::to_string(frame_ - homeFrames_) + " frames, " +
                       platform::invariant::ToFixed(Milliseconds(total - homeWall_), 1) + " ms";
        }
        log_.Note(figures);
        if (backend_) log_.Note("local backend: " + std::to_string(backend_->CallLog().size()) + " calls");
        if (!profilerTree_.empty()) log_.Note("boot profile:\n" + profilerTree_);
    }

    const HeadlessOptions& options_;
    // Taken over by value; Step works on references into its lines, so it must not change while
    // the run lasts.
    SessionScript script_;
    SessionLog log_;
    std::FILE* out_;
    platform::backend::LocalBackend* backend_ = nullptr;
    platform::UiDriver driver_;
    std::size_t next_ = 0;
    bool lineStarted_ = false;
    double lineStart_ = 0.0;
    std::string failure_;
    bool failed_ = false;
    // The key that is currently held down, and empty when there is none. RunScript also uses it to
    // end the frame after a key line.
    std::optional<std::string> keyUp_;
    std::vector<std::string> pendingCaptures_;
    std::map<std::string, bool> scenes_;
    std::set<int> dialogs_;
    platform::Ref<ConsoleLogStore> consoleStore_;
    platform::Ref<DebugConsoleWindow> console_;
    bool consoleVisible_ = false;
    std::size_t consoleCount_ = 0;
    platform::Ref<platform::GameObject> liveEventPage_;
    bool liveEventShown_ = false;
    platform::Ref<platform::GameObject> dojoPage_;
    bool dojoShown_ = false;
    int dojoState_ = -1;
    std::string dojoAttack_;
    std::string masteriesLine_;
    std::string profileLine_;
    std::string flagsLine_;
    std::size_t callsSeen_ = 0;
    std::map<int, std::string> tutorialLines_;
    std::map<int, std::string> counterLines_;
    bool consentAnswered_ = false;
    bool signalsSent_ = false;
    bool fatalShown_ = false;
    bool fatalClosing_ = false;
    double fatalShownAt_ = 0.0;
    bool home_ = false;
    std::int64_t frame_ = 0;
    std::int64_t homeFrames_ = 0;
    Clock::time_point started_{};
    Clock::duration homeWall_{};
    std::string profilerTree_;
    Result lastResult_;
    std::optional<BattleAutoPlayer> autoPlayer_;
    platform::Debug::LogSignal::Connection logConnection_ = 0;

    // These initialisers capture this, so the session must stay at one address while the callbacks
    // are registered; a copied or moved session would leave them pointing at the old one.
    MessageCallback<BootStepStarted> onStep_ = [this](const BootStepStarted& step) { OnStep(step); };
    MessageCallback<BootProgressChanged> onProgress_ = [this](const BootProgressChanged& progress) {
        log_.Add("progress", std::to_string(progress.percent) + "%");
    };
    MessageCallback<BootPanelShown> onBootPanel_ = [this](const BootPanelShown& panel) {
        log_.Add("boot-panel", panel.name);
    };
    MessageCallback<BootFatalErrorShown> onFatal_ = [this](const BootFatalErrorShown& fatal) {
        // The first report fixes the time, so a repeated event does not make the dialog wait
        // longer.
        if (!fatalShown_) fatalShownAt_ = platform::Time::time();
        fatalShown_ = true;
        log_.Add("fatal", fatal.text);
    };
    MessageCallback<BootFinished> onFinished_ = [this](const BootFinished& finished) {
        OnBootFinished(finished);
    };
    MessageCallback<std::string> onPanel_ = [this](const std::string& name) { OnPanel(name); };
    MessageCallback<> onTransitionStarted_ = [this] { log_.Add("transition", "started"); };
    MessageCallback<> onTransitionFinished_ = [this] { log_.Add("transition", "finished"); };
    MessageCallback<std::int32_t> onState_ = [this](const std::int32_t& state) { OnState(state); };
    MessageCallback<std::string> onRewardsShown_ = [this](const std::string& line) { log_.Add("results-panel", line); };
    MessageCallback<Controllers, Result> onResult_ = [this](const Controllers& c, const Result& r) {
        OnResult(c, r);
    };
    MessageCallback<std::shared_ptr<RewardSummary>, std::int32_t, ResultsScreenController::Currencies,
                    std::int32_t>
        onRewards_ = [this](const std::shared_ptr<RewardSummary>& summary, const std::int32_t&,
                            const ResultsScreenController::Currencies& currencies,
                            const std::int32_t&) { OnRewards(summary, currencies); };
};

// The name is checked before it becomes part of a path. The two folders searched are the ones
// RuntimeOptionsFor gives the runtime, so a scene found here is also within its reach. An error
// while looking counts as not found.
bool HasSceneDocument(const HeadlessGame::Folders& folders, const std::string& name) {
    if (!HeadlessOptions::IsSceneName(name)) return false;
    std::error_code ignored;
    for (const std::filesystem::path& folder : {folders.scenes, folders.battleScenes})
        if (std::filesystem::is_regular_file(folder / (name + ".json"), ignored)) return true;
    return false;
}

platform::RuntimeOptions RuntimeOptionsFor(const HeadlessOptions& options,
                                           const HeadlessGame::Folders& folders) {
    platform::RuntimeOptions runtime;
    runtime.dataDirectory = options.data;
    // The real time is used just as the starting point when no start time is given. With a start
    // time, runs begin at the same date, which matters for everything the game ties to the
    // calendar.
    runtime.clock = std::make_shared<platform::ManualClock>(options.startTime.value_or(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::system_clock::now())));
    runtime.sceneDirectory = folders.scenes;
    runtime.moreSceneDirectories.push_back(folders.battleScenes);
    runtime.resourceRoot = folders.resources;
    // The project's own layers.
    runtime.layerNames = {{kHiddenUiLayer, UiNames::kHiddenLayerName},
                          {kTouchBlockerLayer, TransformUtil::kScreenPointLayerName}};
    runtime.resourceMounts.push_back(
        {std::string(BattleResourceLocations::kResourceMount), std::filesystem::path(folders.battleData)});
    return runtime;
}

}  // namespace

// Checks everything the user supplied before it touches the process-wide state, then plays one
// session. Input that cannot be used returns kExitBadInput with a message on errors, and an
// exception while playing returns kExitFailed. The settings made for the run are static, so a
// second call in the same process depends on the resets and clears below.
int HeadlessGame::Run(const HeadlessOptions& options, const Folders& folders, std::FILE* out,
                      std::FILE* errors) {
    SessionScript script;
    // Parsed before any directory is made, so a script with a mistake leaves nothing behind on the
    // disk.
    try {
        if (options.script.empty()) {
            script = SessionScript::Parse(SessionScript::DefaultScript());
        } else {
            const std::optional<std::string> text = ReadFile(options.script);
            if (!text) {
                std::fprintf(errors, "game: cannot read the script \"%s\"\n", options.script.c_str());
                return kExitBadInput;
            }
            script = SessionScript::Parse(*text);
        }
    } catch (const SessionScriptError& bad) {
        std::fprintf(errors, "game: script \"%s\" line %d: %s\n",
                     options.script.empty() ? "(default)" : options.script.c_str(), bad.line(), bad.what());
        return kExitBadInput;
    }
    if (!options.scene.empty() && !HasSceneDocument(folders, options.scene)) {
        std::fprintf(errors, "game: no scene \"%s\" in \"%s\"\n", options.scene.c_str(), folders.scenes.c_str());
        return kExitBadInput;
    }
    std::error_code error;
    std::filesystem::create_directories(options.data, error);
    // The directory itself is tested instead of the error code, since what matters is that it
    // exists now, whether it was made here or was there before.
    if (!std::filesystem::is_directory(options.data)) {
        std::fprintf(errors, "game: cannot make the data directory \"%s\"\n", options.data.c_str());
        return kExitBadInput;
    }
    if (!options.capture.empty()) {
        std::filesystem::create_directories(options.capture, error);
        if (!std::filesystem::is_directory(options.capture)) {
            std::fprintf(errors, "game: cannot make the capture directory \"%s\"\n", options.capture.c_str());
            return kExitBadInput;
        }
    }
    try {
        // Declared outside the inner block, so it outlives the runtime and the backend that Play
        // works with.
        Session session(options, std::move(script), out);
        if (!session.OpenLog()) {
            std::fprintf(errors, "game: cannot write the log \"%s\"\n", options.log.c_str());
            return kExitBadInput;
        }
        RegisterGameTypes();
        AssetBundleLoader::SetStreamingAssetsPath(folders.battleData.string());
        AssetBundleLoader::SetCacheRoot(options.data / kBundleCache);
        CpuAiDataLoader::SetResourceRoot(folders.cpuTables.string());
        // The request is process-wide; one left from an earlier run would end this one after its
        // first frame.
        platform::QuitRequest::reset();
        int status = kExitFailed;
        {
            // Declared before the runtime and therefore destroyed after it, so the backend is
            // still there while the runtime shuts down. The settings callback below refers to it
            // too, and BootOptions::Clear drops that callback before the block ends.
            LocalBackendHost backend(options.data, folders.world);
            backend.backend().SetDeveloperRight(options.developer);
            BootOptions boot;
            boot.offline = options.offline;
            if (options.startMode) boot.startMode = *options.startMode;
            // The game's web addresses are the local backend's routes.
            boot.configureSettings = [&backend](AppSettings& settings) {
                WebClientSetup::UseLocalRoutes(backend.backend(), settings);
            };
            BootOptions::Set(boot);
            // Before the runtime: the engine takes its seed when it is created.
            BattleCoreNative::EngineSetRandomSeed(options.seed != 0, options.seed);
            // As a development build: the tools' handlers act, the local backend still asks for the
            // account's developer right (--developer).
            if (options.developmentBuild) platform::BuildInfo::setDevelopmentBuild(true);
            platform::Runtime runtime(RuntimeOptionsFor(options, folders));
            // Comes before Play, so the game starts its first scene with the files already gone.
            if (options.fresh) ForgetDevice(options.data);
            // There is no bundle server here: every run starts from the bundles shipped with the game,
            // as after a first installation, instead of the download server an earlier run used.
            platform::PlayerPrefs::DeleteKey(BundleLoader::kWasDownloadedKey);
            status = session.Play(runtime, backend.backend());
            // The runtime quits before the services are cleared, so code that runs on quitting can
            // still look them up.
            runtime.quit();
            ServiceLocator::Clear();
            BootOptions::Clear();
            // Takes the override back, so it does not carry over to a later run in the same
            // process.
            if (options.developmentBuild) platform::BuildInfo::setDevelopmentBuild(std::nullopt);
        }
        return status;
    } catch (const platform::DataDirectoryInUse& busy) {
        // Has a handler of its own ahead of the general one, so a folder in use is reported as bad
        // input and not as a failed run.
        std::fprintf(errors, "game: %s\n", busy.what());
        return kExitBadInput;
    } catch (const std::exception& failure) {
        std::fprintf(errors, "game: %s\n", failure.what());
        return kExitFailed;
    }
}

// Turns the command line into options, gives the session and the game separate outputs, and
// returns the status of Run. Arguments that do not parse print the reason with the usage and start
// nothing.
int HeadlessGame::Main(int argc, const char* const* argv, const Folders& folders) {
    HeadlessOptions options;
    try {
        options = HeadlessOptions::Parse(argc, argv);
    } catch (const std::invalid_argument& bad) {
        std::fprintf(stderr, "game: %s\n%s", bad.what(), HeadlessOptions::kUsage);
        return kExitBadInput;
    }
    // The session keeps the terminal; what the game itself logs goes to a file of the data directory.
    std::FILE* session = fdopen(dup(fileno(stdout)), "w");
    // Either call above can fail, and a failed dup makes fdopen fail as well. The session then
    // writes to stderr, because stdout is about to become the engine log.
    if (!session) session = stderr;
    std::error_code error;
    // Run makes this directory too, but the engine log has to be opened in it before that.
    std::filesystem::create_directories(options.data, error);
    // Redirects stdout itself, so plain prints anywhere in the process go to the file. The
    // descriptor duplicated above still leads to the old output, so the duplicate has to be made
    // before this call.
    if (!std::freopen((options.data / kEngineLogFile).c_str(), "w", stdout)) {
        std::fprintf(stderr, "game: cannot write the engine log in \"%s\"\n", options.data.c_str());
        return kExitBadInput;
    }
    const int status = Run(options, folders, session, stderr);
    // The session stream has a buffer of its own; flushing it here completes the output before
    // Main returns.
    std::fflush(session);
    return status;
}
