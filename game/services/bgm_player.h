#pragma once

// Plays one piece of music at a time: every piece is cue 0 of a cue sheet of its own, and playing one
// stops the music, replaces the loaded sheet with the piece's sheet and starts its cue 0.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/sound_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

// The settings data: names by key, and sheets by music cue with a default sheet.
struct BgmNameSettings {
    std::map<std::string, std::string> names;
};
struct BgmSheetSettings {
    std::string defaultSheet;
    std::map<std::string, std::string> sheets;
};

class BgmPlayer : public platform::Behaviour {
public:
    static constexpr const char* kSheetFileSuffix = ".acb";
    static constexpr const char* kStreamFileSuffix = ".awb";

    static platform::Ref<BgmPlayer> get_Instance();

    // Before the player wakes (the prefab's data).
    void Configure(std::shared_ptr<const BgmNameSettings> names,
                   std::shared_ptr<const BgmSheetSettings> sheets);
    void BuildTables();
    std::optional<std::string> GetMappedName(const std::string& key) const;
    std::string GetSheetName(const std::string& cue) const;
    void Play(const std::string& cue);
    void Stop();
    bool IsPlaying() const;
    const std::optional<std::string>& get_LoadedSheet() const { return loadedSheet_; }

    std::map<std::string, std::string> NameTable;
    std::map<std::string, std::string> SheetTable;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<const BgmNameSettings> nameSettings_;
    std::shared_ptr<const BgmSheetSettings> sheetSettings_;
    platform::Ref<platform::audio::SoundSource> source_;
    std::optional<std::string> loadedSheet_;
};
