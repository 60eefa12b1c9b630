/*
 * Keeps all audio state in one in-process kit that the AudioSystem methods reach through kit(),
 * which empties it when the application's run id changes. A sheet file is registered with its cues
 * first; adding a cue sheet then copies those cues under the sheet's name, and lookups answer from
 * that copy. Starting a playback issues an id by which the status and control calls find it again.
 * Accepted calls on sheets, categories and playbacks also write a text to a fixed-size log through
 * Record.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/core/application.h"
#include "platform/core/debug.h"
#include "platform/core/resources.h"

namespace platform::audio {
namespace {

struct Playback {
    std::string sheet;
    std::string cue;
    PlaybackStatus status = PlaybackStatus::Playing;
    bool paused = false;
};

struct Kit {
    std::uint64_t run = 0;
    std::map<std::string, std::vector<std::string>> sheetFiles;
    std::map<std::string, CueSheet> sheets;
    std::map<std::string, float> volumes;
    std::map<std::string, bool> mutes;
    std::map<std::uint32_t, Playback> playbacks;
    // Starts at 1 because 0 stands for the empty playback.
    std::uint32_t nextPlayback = 1;
    // A ring once full: `oldestCall` is the slot the next call overwrites.
    std::vector<std::string> calls;
    std::size_t oldestCall = 0;
    // Texts with room, made at the first call, that new entries take over.
    std::vector<std::string> spareTexts;
};

constexpr std::size_t kCallTextRoom = 64;

// Compares the run id on each access, so sheets, playbacks and log of an earlier run go at the
// first use in a new one. The kit is assigned in place: a Kit reference stays good, but sheet
// pointers from the old run do not.
Kit& kit() {
    static Kit instance;
    if (instance.run != Application::runId()) {
        instance = Kit{};
        instance.run = Application::runId();
    }
    return instance;
}

}  // namespace

bool CueSheet::HasCue(std::string_view cue) const {
    return std::find(cues_.begin(), cues_.end(), cue) != cues_.end();
}

// The id is the cue's index in the sheet's list, the same number CueName takes; for a name listed
// twice the first index wins.
bool CueSheet::GetCueInfo(std::string_view cue, CueInfo& info) const {
    for (std::size_t i = 0; i < cues_.size(); ++i) {
        if (cues_[i] == cue) {
            info.id = static_cast<int>(i);
            info.name = cues_[i];
            return true;
        }
    }
    return false;
}

std::string CueSheet::CueName(int id) const {
    // With three cues, ids 0 to 2 give names, while -1 and 3 give the empty string. The sign is
    // tested before the cast, which would turn -1 into a huge index.
    return id >= 0 && id < CueCount() ? cues_[static_cast<std::size_t>(id)] : std::string();
}

// Registering a file again affects later AddCueSheet calls only; sheets already added keep the
// cues they copied.
void AudioSystem::RegisterSheetFile(const std::string& sheetFile, std::vector<std::string> cues) {
    kit().sheetFiles[sheetFile] = std::move(cues);
}

const CueSheet& AudioSystem::AddCueSheet(const std::string& name, const std::string& sheetFile,
                                         const std::string& streamFile) {
    Kit& k = kit();
    // Sheet files are read from the resources: a name that could leave them is refused.
    for (const std::string* file : {&sheetFile, &streamFile}) {
        // An empty stream file is a sheet without streamed cues.
        if (file == &streamFile && file->empty() && !name.empty()) continue;
        // Checked before anything is logged or stored, so a refused call leaves the sheets and the
        // log as they were.
        if (name.empty() || !Resources::IsSafePath(*file)) {
            throw std::invalid_argument("AudioSystem: refused cue sheet '" + name + "' with file '" + *file +
                                        "'");
        }
    }
    Record({"AddCueSheet ", name, " ", sheetFile, " ", streamFile});
    const auto file = k.sheetFiles.find(sheetFile);
    std::vector<std::string> cues = file != k.sheetFiles.end() ? file->second : std::vector<std::string>{};
    // Replacing assigns into the existing map entry, so a pointer obtained earlier for this name
    // stays valid and shows the new contents, until the sheet is removed or a new run resets the
    // kit.
    k.sheets.insert_or_assign(name, CueSheet(name, sheetFile, streamFile, std::move(cues)));
    return k.sheets.at(name);
}

void AudioSystem::RemoveCueSheet(const std::string& name) {
    Record({"RemoveCueSheet ", name});
    kit().sheets.erase(name);
}

const CueSheet* AudioSystem::GetCueSheet(const std::string& name) {
    const CueSheet* const sheet = FindCueSheet(name);
    if (!sheet) Debug::LogWarning("AudioSystem: cue sheet not loaded: " + name);
    return sheet;
}

const CueSheet* AudioSystem::FindCueSheet(const std::string& name) {
    Kit& k = kit();
    const auto found = k.sheets.find(name);
    return found == k.sheets.end() ? nullptr : &found->second;
}

std::vector<std::string> AudioSystem::LoadedSheets() {
    std::vector<std::string> names;
    for (const auto& [name, sheet] : kit().sheets) names.push_back(name);
    return names;
}

void AudioSystem::SetCategoryVolume(const std::string& category, float volume) {
    Record({"SetCategoryVolume ", category, " ", std::to_string(volume)});
    // Stored as given, with no clamping.
    kit().volumes[category] = volume;
}

float AudioSystem::GetCategoryVolume(const std::string& category) {
    const auto found = kit().volumes.find(category);
    return found == kit().volumes.end() ? 1.0f : found->second;
}

// The switch is separate from the volume: GetCategoryVolume still answers the set value while the
// category is muted.
void AudioSystem::MuteCategory(const std::string& category, bool mute) {
    Record({mute ? "Mute " : "Unmute ", category});
    kit().mutes[category] = mute;
}

bool AudioSystem::IsCategoryMuted(const std::string& category) {
    const auto found = kit().mutes.find(category);
    return found != kit().mutes.end() && found->second;
}

// Neither sheet nor cue is checked here; a caller that needs a known cue looks it up first, as
// SoundSource does.
std::uint32_t AudioSystem::StartPlayback(const std::string& sheet, const std::string& cue) {
    Kit& k = kit();
    Record({"Play ", sheet, " ", cue});
    const std::uint32_t id = k.nextPlayback++;
    k.playbacks[id] = Playback{sheet, cue};
    return id;
}

PlaybackStatus AudioSystem::Status(std::uint32_t playback) {
    const auto found = kit().playbacks.find(playback);
    return found == kit().playbacks.end() ? PlaybackStatus::Stopped : found->second.status;
}

void AudioSystem::Stop(std::uint32_t playback) {
    if (playback == 0) return;
    Record({"Stop ", std::to_string(playback)});
    if (const auto found = kit().playbacks.find(playback); found != kit().playbacks.end()) {
        found->second.status = PlaybackStatus::Stopped;
    }
}

void AudioSystem::Pause(std::uint32_t playback) {
    if (playback == 0) return;
    Record({"Pause ", std::to_string(playback)});
    if (const auto found = kit().playbacks.find(playback); found != kit().playbacks.end())
        found->second.paused = true;
}

void AudioSystem::Resume(std::uint32_t playback) {
    if (playback == 0) return;
    Record({"Resume ", std::to_string(playback)});
    if (const auto found = kit().playbacks.find(playback); found != kit().playbacks.end())
        found->second.paused = false;
}

const std::vector<std::string>& AudioSystem::calls() {
    Kit& k = kit();
    if (k.oldestCall != 0) {
        // With oldestCall at 3, slots 3 to 255 move to the front and 0 to 2 to the end. Slot 0 is
        // then the oldest, so the index must return to 0 for Record to overwrite the right text.
        std::rotate(k.calls.begin(), k.calls.begin() + static_cast<std::ptrdiff_t>(k.oldestCall), k.calls.end());
        k.oldestCall = 0;
    }
    return k.calls;
}
void AudioSystem::Record(std::initializer_list<std::string_view> parts) {
    Kit& k = kit();
    // True only at the first call of a run. From then on calls and spare texts together number
    // kCallLimit, so a spare is at hand until the log is full.
    if (k.calls.capacity() < kCallLimit) {
        k.calls.reserve(kCallLimit);
        k.spareTexts.reserve(kCallLimit);
        while (k.spareTexts.size() + k.calls.size() < kCallLimit) k.spareTexts.emplace_back().reserve(kCallTextRoom);
    }
    std::string* text = nullptr;
    if (k.calls.size() < kCallLimit) {
        if (k.spareTexts.empty()) {
            text = &k.calls.emplace_back();
        } else {
            text = &k.calls.emplace_back(std::move(k.spareTexts.back()));
            k.spareTexts.pop_back();
        }
    } else {
        text = &k.calls[k.oldestCall];
        // After slot 255 the index wraps to 0.
        k.oldestCall = (k.oldestCall + 1) % kCallLimit;
    }
    // Clearing keeps the string's capacity, so a text within the reserved room needs no
    // allocation; a longer one grows the buffer, which the slot then keeps.
    text->clear();
    for (const std::string_view part : parts) text->append(part);
}
void AudioSystem::ClearCalls() {
    Kit& k = kit();
    // Hands the buffers back to the spares, which keeps the total at kCallLimit for the next
    // Record.
    for (std::string& text : k.calls) k.spareTexts.push_back(std::move(text));
    k.calls.clear();
    k.oldestCall = 0;
}

}  // namespace platform::audio
