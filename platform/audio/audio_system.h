#pragma once
// The sound kit stand-in: cue sheets added and removed by name, each holding the cues of its sheet
// file; categories by name with a volume and a mute switch; playbacks with a status. Headless: nothing
// sounds, and every call is recorded for tests. A new runtime starts with an empty kit. Main thread.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform::audio {

enum class PlaybackStatus : int { Stopped = 0, Prep = 1, Playing = 2, Removed = 3 };

// What a loaded sheet tells about one of its cues.
struct CueInfo {
    int id = -1;
    std::string name;
};

class CueSheet {
public:
    CueSheet(std::string name, std::string sheetFile, std::string streamFile, std::vector<std::string> cues)
        : name_(std::move(name)),
          sheetFile_(std::move(sheetFile)),
          streamFile_(std::move(streamFile)),
          cues_(std::move(cues)) {}
    const std::string& name() const { return name_; }
    const std::string& sheetFile() const { return sheetFile_; }
    const std::string& streamFile() const { return streamFile_; }
    // The holds-this-cue test.
    bool HasCue(std::string_view cue) const;
    int CueCount() const { return static_cast<int>(cues_.size()); }
    // The cue of that id, empty when the sheet has none.
    std::string CueName(int id) const;
    // The cue-information query by name; false (info untouched) when the sheet lacks the cue.
    bool GetCueInfo(std::string_view cue, CueInfo& info) const;

private:
    std::string name_;
    std::string sheetFile_;
    std::string streamFile_;
    std::vector<std::string> cues_;
};

class AudioSystem {
public:
    // The cues that a sheet file holds (the stand-in for reading the file).
    static void RegisterSheetFile(const std::string& sheetFile, std::vector<std::string> cues);
    // Adds (or replaces) a sheet under the name; a sheet file nobody registered holds no cue; an empty
    // stream file is none. An empty name or a file path that is not a plain resource path raises
    // std::invalid_argument.
    static const CueSheet& AddCueSheet(const std::string& name, const std::string& sheetFile,
                                       const std::string& streamFile);
    static void RemoveCueSheet(const std::string& name);
    // The loaded sheet of that name; none, with a warning naming it, when it is not loaded.
    static const CueSheet* GetCueSheet(const std::string& name);
    // The same without the warning, for a search over sheets that need not all be loaded.
    static const CueSheet* FindCueSheet(const std::string& name);
    static std::vector<std::string> LoadedSheets();

    static void SetCategoryVolume(const std::string& category, float volume);
    static float GetCategoryVolume(const std::string& category);  // 1 until set
    static void MuteCategory(const std::string& category, bool mute);
    static bool IsCategoryMuted(const std::string& category);

    // Playbacks: id 0 is the empty playback, whose status is Stopped and whose controls do nothing.
    static std::uint32_t StartPlayback(const std::string& sheet, const std::string& cue);
    static PlaybackStatus Status(std::uint32_t playback);
    static void Stop(std::uint32_t playback);
    static void Pause(std::uint32_t playback);
    static void Resume(std::uint32_t playback);

    // The latest calls, oldest first, one text per call ("AddCueSheet BGM_Title", "Play SE_Menu
    // Click", ...); at most kCallLimit, so a long session does not grow it. Once the log is full its
    // texts' storage is reused, so recording a call makes no heap request.
    static constexpr std::size_t kCallLimit = 256;
    static const std::vector<std::string>& calls();
    // The call's text is the parts joined.
    static void Record(std::initializer_list<std::string_view> parts);
    static void ClearCalls();
};

}  // namespace platform::audio
