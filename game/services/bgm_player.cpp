/*
 * Runs the music through one sound source and one loaded cue sheet, with the first player to wake
 * serving as the shared instance. Configure and Awake both copy the settings into the public
 * tables that the lookups read. Play resolves the cue to a sheet, swaps the loaded sheet and
 * starts the source, which it looks up again if Awake found none.
 */
#include "game/services/bgm_player.h"

#include <utility>

#include "game/framework/debug_log.h"
#include "game/services/sound_manager.h"
#include "platform/audio/audio_system.h"

namespace {

platform::Ref<BgmPlayer>& instance() {
    static platform::Ref<BgmPlayer> player;
    return player;
}

}  // namespace

platform::Ref<BgmPlayer> BgmPlayer::get_Instance() {
    return instance();
}

void BgmPlayer::Configure(std::shared_ptr<const BgmNameSettings> names,
                          std::shared_ptr<const BgmSheetSettings> sheets) {
    nameSettings_ = std::move(names);
    sheetSettings_ = std::move(sheets);
    BuildTables();
}

void BgmPlayer::Awake() {
    if (instance() && instance() != this) {
        DebugLog::LogError("BgmPlayer: a second music player; the first stays");
        return;
    }
    DebugLog::Log("BgmPlayer: ready");
    instance() = platform::Ref<BgmPlayer>(this);
    BuildTables();
    source_ = GetComponent<platform::audio::SoundSource>();
}

void BgmPlayer::OnDestroy() {
    // A second player turned away in Awake must not clear the first one's reference when it is
    // destroyed.
    if (instance() != this) return;
    DebugLog::Log("BgmPlayer: gone");
    instance() = nullptr;
}

void BgmPlayer::BuildTables() {
    // Name settings gate both tables: without them the sheets are not copied either, and the
    // tables keep what they held.
    if (!nameSettings_) return;
    NameTable = nameSettings_->names;
    SheetTable = sheetSettings_ ? sheetSettings_->sheets : std::map<std::string, std::string>{};
}

std::optional<std::string> BgmPlayer::GetMappedName(const std::string& key) const {
    const auto found = NameTable.find(key);
    return found == NameTable.end() ? std::nullopt : std::optional<std::string>(found->second);
}

std::string BgmPlayer::GetSheetName(const std::string& cue) const {
    const auto found = SheetTable.find(cue);
    if (found != SheetTable.end()) return found->second;
    return sheetSettings_ ? sheetSettings_->defaultSheet : std::string();
}

void BgmPlayer::Play(const std::string& cue) {
    SoundManager::StopBgm();
    DebugLog::Log("BgmPlayer: play " + cue);
    const std::string sheet = GetSheetName(cue);
    // By now the old music has stopped, but its sheet stays loaded and remembered for the next
    // Play to remove.
    if (sheet.empty()) {
        DebugLog::LogWarning("BgmPlayer: no music sheet for " + cue);
        return;
    }
    if (loadedSheet_) platform::audio::AudioSystem::RemoveCueSheet(*loadedSheet_);
    platform::audio::AudioSystem::AddCueSheet(sheet, sheet + kSheetFileSuffix, sheet + kStreamFileSuffix);
    // Remembered before the source is checked, so the next Play removes this sheet even if no
    // source is found now.
    loadedSheet_ = sheet;
    if (!source_) source_ = GetComponent<platform::audio::SoundSource>();
    if (!source_) {
        DebugLog::LogError("BgmPlayer: no sound source on " + gameObject().name());
        return;
    }
    source_->setCueSheet(sheet);
    source_->Play(0);
}

void BgmPlayer::Stop() {
    DebugLog::Log("BgmPlayer: stop");
    if (source_) source_->Stop();
}

bool BgmPlayer::IsPlaying() const {
    // Looser than CueHandle, which accepts only Playing: here every status except Stopped counts.
    return source_ && source_->status() != platform::audio::PlaybackStatus::Stopped;
}
