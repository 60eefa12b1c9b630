#pragma once
// A fighter's learnt way of fighting. In record mode it stores the player's input word each engine
// step; Commit cuts the recording into short clips, each remembering the situation it began in. In
// replay mode the CPU drives the fighter between clips; after a pause the stored clip whose starting
// situation best matches the live one is fed to the engine until it ends.
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/auto_clip.h"
#include "game/battle/auto_segment.h"
#include "game/battle/auto_situation.h"
#include "game/data/card_deck.h"
#include "game/services/auto_play_record.h"
#include "platform/core/object.h"

class OwnedCardModel;

class FighterAutoController : public AutoPlayRecord {
public:
    enum Mode : int32_t { kOff = 0, kRecord = 1, kReplay = 2 };
    // Game parameter: the most clips a controller keeps (a commit leaves one fewer).
    static constexpr const char* kMaxClipsParameter = "AutoPlayMaxClips";
    // Used when the master data has no such parameter.
    static constexpr int kDefaultMaxClips = 10;

    FighterAutoController();
    ~FighterAutoController() override;
    FighterAutoController(const FighterAutoController&) = delete;
    FighterAutoController& operator=(const FighterAutoController&) = delete;

    const std::string& get_Key() const { return Key; }
    void set_Key(std::string key) { Key = std::move(key); }
    int32_t get_DeckId() const { return DeckId; }
    void set_DeckId(int32_t id) { DeckId = id; }
    int32_t get_FighterId() const { return FighterId; }
    void set_FighterId(int32_t id) { FighterId = id; }
    const std::shared_ptr<AutoSituation>& get_Situation() const { return Situation; }
    void set_Situation(std::shared_ptr<AutoSituation> situation) { Situation = std::move(situation); }
    const std::shared_ptr<AutoClip>& get_ChosenClip() const { return ChosenClip; }
    const std::shared_ptr<AutoClip>& get_CurrentClip() const { return CurrentClip; }
    const std::shared_ptr<AutoClip>& get_Recording() const { return Recording; }
    int32_t get_Mode() const { return Mode; }
    void set_Mode(int32_t mode) { Mode = mode; }

    void SetDeck(const CardDeck* deck);
    void ResetForBattle();
    void Detach();
    void RecordInput(int32_t input, float deltaSeconds);
    // Cuts the recording into clips; std::logic_error without a recording.
    void Commit();
    bool IsReplaying() const;
    void UpdatePause(float length, float deltaSeconds);
    int32_t ReplayInput(float deltaSeconds);
    std::shared_ptr<AutoClip> PickClip();
    void ChooseClip();
    void TrimClips(float fraction) override;
    void RebuildCards();
    float ReplayProgress() const;
    void OnCardUsed(CardDeck& deck, const platform::Ref<OwnedCardModel>& card);
    static int MaxClipCount();

    // The recording as the timeline shows it: one segment per held input, in recording order.
    std::vector<AutoSegment> Segments() const;
    // The last segment's end (start + length - 1); 0 without segments.
    int32_t TotalLength() const;

    // The key the record is stored and logged under.
    std::string GetRecordKey() const override { return Key; }
    int32_t GetRecordFighterId() const override { return FighterId; }
    nlohmann::ordered_json ToJson() const override;
    // The packed record text of FighterAutoService.
    std::string ToRecordText() const;
    // None for text that is not a record, a payload that does not decode or parse, or a digest that
    // does not match: records come from preferences and from other players.
    static std::unique_ptr<FighterAutoController> FromRecordText(std::string_view text);
    static std::unique_ptr<FighterAutoController> FromJson(std::string_view json);

    std::string Key;
    int32_t DeckId = 0;
    int32_t FighterId = 0;
    std::vector<int32_t> CardIds;
    std::vector<platform::Ref<OwnedCardModel>> Cards;
    std::shared_ptr<AutoSituation> Situation;
    std::shared_ptr<AutoClip> ChosenClip;
    int32_t Mode = kOff;
    float MaxClipSeconds = 3.0f;
    float MaxGapSeconds = 2.0f;
    std::vector<std::shared_ptr<AutoClip>> Clips;
    std::shared_ptr<AutoClip> CurrentClip;
    std::shared_ptr<AutoClip> Recording;
    float PauseLeft = 0.0f;
    bool PauseActive = false;

private:
    void Cut(std::vector<AutoSample>& samples, std::size_t& next);
    void Subscribe();
    void Unsubscribe();

    bool subscribed_ = false;
};
