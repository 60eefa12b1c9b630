/*
 * Records a fighter's inputs, cuts them into clips and replays the clip that scores lowest against
 * the live situation. RecordInput fills Recording, Commit moves its samples into Clips through
 * Cut, UpdatePause waits and then picks CurrentClip, and ReplayInput plays it. ResetForBattle
 * creates the Recording, without which inputs are dropped and Commit throws. Card use arrives
 * through a static CardDeck event, so the controller must unsubscribe before it goes away. Clips,
 * card ids and limits travel as a JSON record, and a bad member refuses the whole record.
 */
#include "game/battle/fighter_auto_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "game/data/master_data_store.h"
#include "game/data/owned_card_model.h"
#include "game/framework/debug_log.h"
#include "game/services/auto_record_envelope.h"
#include "game/battle/fighter_auto_service.h"

namespace {

using Json = nlohmann::ordered_json;

// Adding and removing each build a new handler, so removal depends on two handlers with the same
// controller and method comparing equal.
CardDeck::CardUsedHandler cardUsedHandler(FighterAutoController* controller) {
    return CardDeck::CardUsedHandler(controller, &FighterAutoController::OnCardUsed);
}

Json flagsJson(const std::vector<bool>& flags) {
    Json array = Json::array();
    for (const bool flag : flags) array.push_back(flag);
    return array;
}

Json situationJson(const AutoSituation& situation) {
    return Json{{"MotionValue", situation.MotionValue},
                {"OwnFlags", flagsJson(situation.OwnFlags)},
                {"OpponentFlags", flagsJson(situation.OpponentFlags)}};
}

// Reading a stored record: any member of the wrong type or out of range refuses the whole record.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The reference points into the parsed document and is valid only as long as that document lives.
const Json& member(const Json& object, const char* name) {
    if (!object.is_object()) throw RecordError(std::string("not an object where '") + name + "' belongs");
    const auto it = object.find(name);
    if (it == object.end()) throw RecordError(std::string("missing '") + name + "'");
    return *it;
}

// Accepts whole numbers as well as fractions, from 0 to 1.0e7. The range is checked as a double,
// before narrowing to float.
float readTime(const Json& object, const char* name) {
    const Json& value = member(object, name);
    if (!value.is_number()) throw RecordError(std::string("'") + name + "' is not a number");
    const double number = value.get<double>();
    if (!std::isfinite(number) || number < 0.0 || number > 1.0e7)
        throw RecordError(std::string("'") + name + "' is out of range");
    return static_cast<float>(number);
}

int32_t readInt(const Json& object, const char* name, int64_t low, int64_t high) {
    const Json& value = member(object, name);
    if (!value.is_number_integer()) throw RecordError(std::string("'") + name + "' is not an integer");
    // An unsigned value above INT64_MAX would wrap when read as signed: 18446744073709551615 would
    // become -1 and pass wherever negative numbers are allowed. Held at INT64_MAX, it fails the
    // upper limit instead.
    const int64_t number =
        value.is_number_unsigned() && value.get<uint64_t>() > INT64_MAX ? INT64_MAX : value.get<int64_t>();
    if (number < low || number > high) throw RecordError(std::string("'") + name + "' is out of range");
    // The cast loses nothing as long as callers pass limits that fit in 32 bits.
    return static_cast<int32_t>(number);
}

std::vector<bool> readFlags(const Json& object, const char* name) {
    const Json& value = member(object, name);
    if (!value.is_array()) throw RecordError(std::string("'") + name + "' is not an array");
    std::vector<bool> flags;
    flags.reserve(value.size());
    for (const Json& flag : value) {
        if (!flag.is_boolean())
            throw RecordError(std::string("'") + name + "' holds a value that is not a flag");
        flags.push_back(flag.get<bool>());
    }
    return flags;
}

AutoSituation readSituation(const Json& object) {
    AutoSituation situation;
    const Json& motion = member(object, "MotionValue");
    if (!motion.is_number() || !std::isfinite(motion.get<double>()))
        throw RecordError("'MotionValue' is not a number");
    // Kept as a float: a value past its range would become infinity, which JSON cannot write back.
    if (std::abs(motion.get<double>()) > std::numeric_limits<float>::max())
        throw RecordError("'MotionValue' is out of range");
    situation.MotionValue = static_cast<float>(motion.get<double>());
    situation.OwnFlags = readFlags(object, "OwnFlags");
    situation.OpponentFlags = readFlags(object, "OpponentFlags");
    return situation;
}

constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();

}  // namespace

FighterAutoController::FighterAutoController() = default;

FighterAutoController::~FighterAutoController() {
    Unsubscribe();
}

// ResetForBattle calls this for every battle; without the flag the handler would be added again
// each time and one card would be reported more than once.
void FighterAutoController::Subscribe() {
    if (subscribed_) return;
    CardDeck::add_CardUsed(cardUsedHandler(this));
    subscribed_ = true;
}

void FighterAutoController::Unsubscribe() {
    if (!subscribed_) return;
    CardDeck::remove_CardUsed(cardUsedHandler(this));
    subscribed_ = false;
}

int FighterAutoController::MaxClipCount() {
    const std::shared_ptr<MasterParam<float>> parameter =
        MasterDataStore::Instance().GameParameters.TryGet(kMaxClipsParameter);
    // Written as a negated comparison so that NaN takes the default too, along with 0 and negative
    // values.
    if (!parameter || parameter->get_Values().empty() || !(parameter->GetFirst() >= 1.0f))
        return kDefaultMaxClips;
    // Capped before the cast, because converting a float too large for int is undefined. The
    // fraction is cut off: 12.9 gives 12.
    return static_cast<int>(std::min(parameter->GetFirst(), 1.0e6f));
}

// A null deck empties both lists and leaves DeckId as it was.
void FighterAutoController::SetDeck(const CardDeck* deck) {
    Cards.clear();
    CardIds.clear();
    if (!deck) return;
    DeckId = deck->get_DeckId();
    for (const auto& held : deck->get_Cards()) {
        const platform::Ref<OwnedCardModel> card =
            platform::Ref<OwnedCardModel>(dynamic_cast<OwnedCardModel*>(held.get()));
        // Entries that are not an OwnedCardModel are left out of both lists, so here Cards and
        // CardIds stay parallel.
        if (!card) continue;
        Cards.push_back(card);
        CardIds.push_back(card->get_CardId());
    }
}

void FighterAutoController::ResetForBattle() {
    CurrentClip.reset();
    Recording = std::make_shared<AutoClip>();
    // Runs from the back, so an erase shifts only clips that have already been visited. A clip
    // whose ResetState returns false is dropped.
    for (std::size_t i = Clips.size(); i-- > 0;) {
        if (!Clips[i] || !Clips[i]->ResetState()) Clips.erase(Clips.begin() + static_cast<std::ptrdiff_t>(i));
    }
    Subscribe();
}

// Keeps the clips and the recording; only the event, the live situation and the mode are let go.
void FighterAutoController::Detach() {
    Unsubscribe();
    Situation.reset();
    Mode = kOff;
}

void FighterAutoController::RecordInput(int32_t input, float deltaSeconds) {
    static const AutoSituation kNone;
    // Bound by reference: a held input records without copying the situation.
    if (Recording) Recording->Record(input, Situation ? *Situation : kNone, deltaSeconds);
}

// Turns the whole recording into clips. Recording itself stays in place, empty, and can take
// further input.
void FighterAutoController::Commit() {
    if (!Recording) throw std::logic_error("FighterAutoController: Commit without a recording");
    Recording->Validate();
    std::vector<AutoSample> samples = std::move(Recording->Samples);
    // A moved-from vector is valid but its contents are unspecified, so it is emptied explicitly.
    Recording->Samples.clear();
    std::size_t next = 0;
    while (next < samples.size()) Cut(samples, next);
}

// Moves one clip's worth of samples out, starting at next, which must be a valid index. At least
// one sample is taken per call, which ends the loop in Commit. With a gap limit of 2 and a long
// enough clip limit, samples covering 20 to 21, 21.5 to 22.5 and 25 to 26 seconds give two clips:
// the first two samples, rebased to 0 and 1.5, and then the third, because its gap is 2.5.
void FighterAutoController::Cut(std::vector<AutoSample>& samples, std::size_t& next) {
    auto clip = std::make_shared<AutoClip>();
    // The clip takes the situation of its first sample, copied before that sample is moved away
    // below.
    clip->Situation = std::make_shared<AutoSituation>(samples[next].Situation);
    const float t0 = samples[next].StartTime;
    const int32_t f0 = samples[next].StartFrame;
    for (;;) {
        AutoSample& sample = samples[next];
        // Taken before the rebase, because the gap test compares it with the next sample, which is
        // still in the recording's time.
        const float end = sample.EndTime();
        sample.StartTime -= t0;
        sample.StartFrame -= f0;
        clip->Samples.push_back(std::move(sample));
        ++next;
        if (next >= samples.size()) break;
        // Only the next sample's start is held against the clip limit, so a sample that starts
        // within it is kept whole even if it ends later.
        const AutoSample& following = samples[next];
        // Exactly at a limit still belongs to the clip.
        if (following.StartTime - t0 > MaxClipSeconds) break;
        if (following.StartTime - end > MaxGapSeconds) break;
    }
    clip->Validate();
    Clips.push_back(std::move(clip));
    if (static_cast<int>(Clips.size()) >= MaxClipCount()) Clips.erase(Clips.begin());
}

bool FighterAutoController::IsReplaying() const {
    return CurrentClip && CurrentClip->HasSamples() && !CurrentClip->Finished;
}

// Does nothing while a clip is playing. Otherwise the first call starts the pause and already
// counts its own delta: a length of 0.5 with steps of 0.2 leaves 0.3, 0.1 and then -0.1, so the
// third call picks a clip. A length of 0 picks at once. The length is read only when a pause
// starts. If no clip is found, the next call starts a new pause.
void FighterAutoController::UpdatePause(float length, float deltaSeconds) {
    if (CurrentClip && !CurrentClip->Finished) return;
    if (!PauseActive) {
        PauseActive = true;
        PauseLeft = length;
    }
    if (PauseLeft > 0.0f) PauseLeft -= deltaSeconds;
    if (PauseLeft <= 0.0f) {
        PauseActive = false;
        CurrentClip = PickClip();
    }
}

// Gives 0 when there is no clip to play.
int32_t FighterAutoController::ReplayInput(float deltaSeconds) {
    return CurrentClip ? CurrentClip->Replay(deltaSeconds) : 0;
}

std::shared_ptr<AutoClip> FighterAutoController::PickClip() {
    if (Clips.empty()) return nullptr;
    ChooseClip();
    // ChosenClip is shared with the list, so Begin works on the stored clip and not on a copy.
    if (ChosenClip) ChosenClip->Begin(Situation);
    return ChosenClip;
}

void FighterAutoController::ChooseClip() {
    static const AutoSituation kNone;
    const AutoSituation& live = Situation ? *Situation : kNone;
    float best = std::numeric_limits<float>::max();
    ChosenClip.reset();
    for (const auto& clip : Clips) {
        if (!clip) continue;
        const float score = clip->Score(live);
        // The lowest score wins and a tie keeps the earlier clip: scores 3, 1, 1 choose the
        // second. A NaN score compares false and is never chosen, so ChosenClip can stay null even
        // when there are clips.
        if (score < best) {
            best = score;
            ChosenClip = clip;
        }
    }
}

// Keeps the newest clips, which stand at the back. Ten clips with a fraction of 0.25 give 2.5,
// floored to 2, so the first eight go. One clip is kept even for a fraction that is 0, negative or
// NaN; a fraction of 1 or more changes nothing.
void FighterAutoController::TrimClips(float fraction) {
    const std::size_t count = Clips.size();
    const double scaled = std::floor(static_cast<double>(count) * static_cast<double>(fraction));
    const std::size_t keep = scaled >= 1.0 ? static_cast<std::size_t>(std::min(scaled, 1.0e9)) : 1;
    if (count == 0 || keep >= count) return;
    Clips.erase(Clips.begin(), Clips.begin() + static_cast<std::ptrdiff_t>(count - keep));
    DebugLog::Log("FighterAutoController: clips trimmed to " + std::to_string(Clips.size()));
}

// An id for which Create returns nothing is skipped, so Cards can end up shorter than CardIds and
// their positions need not match.
void FighterAutoController::RebuildCards() {
    Cards.clear();
    for (const int32_t id : CardIds) {
        if (platform::Ref<OwnedCardModel> card = OwnedCardModel::Create(id)) Cards.push_back(card);
    }
}

float FighterAutoController::ReplayProgress() const {
    if (!CurrentClip) return 0.0f;
    const float duration = CurrentClip->Duration();
    // Avoids dividing by a duration of practically zero. Otherwise the result is a plain ratio:
    // 1.5 seconds into a clip of 6 gives 0.25.
    if (std::abs(duration) < 1e-4f) return 0.0f;
    return CurrentClip->Time / duration;
}

// Notes the card on the newest recorded sample, so a second card used during the same sample
// replaces the first.
void FighterAutoController::OnCardUsed(CardDeck& deck, const platform::Ref<OwnedCardModel>& card) {
    // A deck open for another fighter's battle is not this controller's.
    if (deck.get_DeckId() != DeckId || Mode != kRecord || !Recording || !card) return;
    // A card used before any input has been recorded has no sample to be noted on.
    if (Recording->Samples.empty()) return;
    Recording->Samples.back().CardId = card->get_CardId();
}

// Writes finished clips only: samples still in Recording are not included until Commit has cut
// them. Names written here must match those FromJson reads, since it refuses a record that lacks
// one.
nlohmann::ordered_json FighterAutoController::ToJson() const {
    Json clips = Json::array();
    for (const auto& clip : Clips) {
        if (!clip) continue;
        Json samples = Json::array();
        for (const AutoSample& sample : clip->Samples) {
            samples.push_back(Json{{"Input", sample.Input},
                                   {"StartFrame", sample.StartFrame},
                                   {"Frames", sample.Frames},
                                   {"StartTime", sample.StartTime},
                                   {"Duration", sample.Duration},
                                   {"CardId", sample.CardId},
                                   {"Situation", situationJson(sample.Situation)}});
        }
        // A missing situation is written as null, which FromJson accepts.
        clips.push_back(Json{{"Samples", std::move(samples)},
                             {"Situation", clip->Situation ? situationJson(*clip->Situation) : Json()}});
    }
    return Json{{"Key", Key},
                {"DeckId", DeckId},
                {"FighterId", FighterId},
                {"CardIds", CardIds},
                {"MaxClipSeconds", MaxClipSeconds},
                {"MaxGapSeconds", MaxGapSeconds},
                {"Clips", std::move(clips)}};
}

std::string FighterAutoController::ToRecordText() const {
    return FighterAutoService::PackRecordText(ToJson());
}

// Returns null after logging when the text is refused, and the half-filled controller is destroyed
// with it. Cards are not created here and no event is subscribed; FromRecordText does both.
std::unique_ptr<FighterAutoController> FighterAutoController::FromJson(std::string_view text) {
    // With exceptions turned off, a syntax error comes back as a discarded value, tested next.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        DebugLog::LogError("FighterAutoController: the record is not JSON");
        return nullptr;
    }
    auto controller = std::make_unique<FighterAutoController>();
    try {
        const Json& key = member(json, "Key");
        if (!key.is_string()) throw RecordError("'Key' is not a text");
        controller->Key = key.get<std::string>();
        controller->DeckId = readInt(json, "DeckId", std::numeric_limits<int32_t>::min(), kIntMax);
        controller->FighterId = readInt(json, "FighterId", std::numeric_limits<int32_t>::min(), kIntMax);
        const Json& ids = member(json, "CardIds");
        if (!ids.is_array()) throw RecordError("'CardIds' is not an array");
        for (const Json& id : ids) {
            if (!id.is_number_integer() || id.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
                id.get<int64_t>() > kIntMax)
                throw RecordError("'CardIds' holds a value that is not a card id");
            controller->CardIds.push_back(static_cast<int32_t>(id.get<int64_t>()));
        }
        controller->MaxClipSeconds = readTime(json, "MaxClipSeconds");
        controller->MaxGapSeconds = readTime(json, "MaxGapSeconds");
        const Json& clips = member(json, "Clips");
        if (!clips.is_array()) throw RecordError("'Clips' is not an array");
        for (const Json& stored : clips) {
            auto clip = std::make_shared<AutoClip>();
            const Json& situation = member(stored, "Situation");
            // A clip without a situation loads; the reset for battle drops it.
            if (!situation.is_null())
                clip->Situation = std::make_shared<AutoSituation>(readSituation(situation));
            const Json& samples = member(stored, "Samples");
            if (!samples.is_array()) throw RecordError("'Samples' is not an array");
            for (const Json& s : samples) {
                AutoSample sample;
                sample.Input = readInt(s, "Input", std::numeric_limits<int32_t>::min(), kIntMax);
                sample.StartFrame = readInt(s, "StartFrame", 0, kIntMax);
                // At least 1, so that a stored sample cannot cover no frames.
                sample.Frames = readInt(s, "Frames", 1, kIntMax);
                sample.StartTime = readTime(s, "StartTime");
                sample.Duration = readTime(s, "Duration");
                sample.CardId = readInt(s, "CardId", std::numeric_limits<int32_t>::min(), kIntMax);
                sample.Situation = readSituation(member(s, "Situation"));
                clip->Samples.push_back(std::move(sample));
            }
            controller->Clips.push_back(std::move(clip));
        }
    } catch (const RecordError& error) {
        DebugLog::LogError(std::string("FighterAutoController: the record is refused: ") + error.what());
        return nullptr;
    } catch (const nlohmann::json::exception& error) {
        DebugLog::LogError(std::string("FighterAutoController: the record is refused: ") + error.what());
        return nullptr;
    }
    return controller;
}

std::unique_ptr<FighterAutoController> FighterAutoController::FromRecordText(std::string_view text) {
    const std::optional<std::string> json = AutoRecordEnvelope::Unwrap(text);
    if (!json) return nullptr;
    auto controller = FromJson(*json);
    if (!controller) return nullptr;
    controller->RebuildCards();
    // Drops clips that cannot be reset and subscribes to the card event, so the returned
    // controller is already listening. The subscription holds its address, which stays the same
    // when the unique_ptr is handed on.
    controller->ResetForBattle();
    return controller;
}

// Shows the running recording and not the clips, so it is empty right after a Commit.
std::vector<AutoSegment> FighterAutoController::Segments() const {
    std::vector<AutoSegment> segments;
    if (!Recording) return segments;
    segments.reserve(Recording->Samples.size());
    for (const AutoSample& sample : Recording->Samples)
        segments.push_back({sample.StartFrame, sample.Frames, sample.Input});
    return segments;
}

// Takes the end of the last sample as the total, which relies on the samples being in time order.
int32_t FighterAutoController::TotalLength() const {
    if (!Recording || Recording->Samples.empty()) return 0;
    const AutoSample& last = Recording->Samples.back();
    return AutoSegment{last.StartFrame, last.Frames, last.Input}.End();
}
