// The events the engine carries out itself (EventSequencePlayer::executeEvent): voices, game
// speed, camera cuts and shakes, face and finger poses and a few fighter flags. Every other event
// goes to the host by name.
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "base/chronometer.h"
#include "presentation/battle_voice_director.h"
#include "presentation/event_queue.h"
#include "presentation/event_sequence_engine.h"
#include "presentation/event_sequence_player.h"
#include "presentation/event_sequence_target.h"

namespace {

// A row of the name tables below. The name must outlive the lookup maps, whose keys only view it;
// the string literals used here do.
struct NamedId {
    const char* name;
    int32_t id;
};

// Finger poses of the finger controller; the fighter-specific names are those of the sample data.
constexpr NamedId kFingerPoses[] = {
    {"evt_finger_UseAnimName", -1}, {"evt_finger_NoUse0", 0},       {"evt_finger_NoUse1", 1},
    {"evt_finger_NoUse2", 2},       {"evt_finger_Open_Down", 3},    {"evt_finger_Close_Normal", 4},
    {"evt_finger_Peace", 42},       {"evt_finger_Fist_c02", 5},     {"evt_finger_Chop_c02", 6},
    {"evt_finger_Claw_c02", 7},     {"evt_finger_Point_c02", 8},    {"evt_finger_Grip_c02", 9},
    {"evt_finger_Thumb_c02", 10},   {"evt_finger_Hook_c02", 11},    {"evt_finger_Palm_c02", 12},
    {"evt_finger_Spread_c02", 13},  {"evt_finger_Relax_c02", 14},   {"evt_finger_Tense_c02", 15},
    {"evt_finger_Curl_c02", 16},    {"evt_finger_Pinch_c02", 17},   {"evt_finger_Knuckle_c02", 18},
    {"evt_finger_Blade_c02", 19},   {"evt_finger_Cup_c02", 20},     {"evt_finger_Snap_c02", 21},
    {"evt_finger_Wave_c02", 22},    {"evt_finger_Rest_c02", 23},    {"evt_finger_Guard_c02", 24},
    {"evt_finger_Taunt_c02", 25},   {"evt_finger_Salute_c02", 26},  {"evt_finger_Ready_c02", 27},
    {"evt_finger_Fist_c03", 28},    {"evt_finger_Chop_c03", 29},    {"evt_finger_Claw_c03", 30},
    {"evt_finger_Point_c03", 31},   {"evt_finger_Grip_c03", 32},    {"evt_finger_Thumb_c03", 33},
    {"evt_finger_Hook_c03", 34},    {"evt_finger_Palm_c03", 35},    {"evt_finger_Spread_c03", 36},
    {"evt_finger_Relax_c03", 37},   {"evt_finger_Tense_c03", 38},   {"evt_finger_Curl_c03", 39},
    {"evt_finger_Pinch_c03", 40},   {"evt_finger_Knuckle_c03", 41}, {"evt_finger_Blade_c03", 43},
    {"evt_finger_Cup_c03", 44},     {"evt_finger_Snap_c03", 45},    {"evt_finger_Wave_c03", 46},
    {"evt_finger_Rest_c03", 47},    {"evt_finger_Guard_c03", 48},   {"evt_finger_Taunt_c03", 49},
    {"evt_finger_Salute_c03", 50},  {"evt_finger_Ready_c03", 51},
};
// The rows hold -1 and each id from 0 to 51 once, 53 in all. Ids are written out because they
// don't follow row order: 42 sits between 4 and 5. The check counts rows only, so a repeated name
// or id would still compile.
static_assert(std::size(kFingerPoses) == 53);

// Two names share id 0, evt_face_Kamae and evt_face_Normal, so 21 rows cover -1 and the ids 0 to
// 18. Those 19 ids index the frame ranges of the face controller, so the two tables have to change
// together.
constexpr NamedId kFaceExpressions[] = {
    {"evt_face_UseAnimName", -1}, {"evt_face_Kamae", 0},       {"evt_face_Wink", 1},
    {"evt_face_Damage", 2},       {"evt_face_Unconscious", 3}, {"evt_face_Attack", 4},
    {"evt_face_Surprise", 5},     {"evt_face_Thrown", 6},      {"evt_face_Thrown_d", 7},
    {"evt_face_Guard", 8},        {"evt_face_Delight", 9},     {"evt_face_Anger", 10},
    {"evt_face_Sorrow", 11},      {"evt_face_Pleasure", 12},   {"evt_face_Smile", 13},
    {"evt_face_Sneer", 14},       {"evt_face_Hopeless", 15},   {"evt_face_Anger2", 16},
    {"evt_face_Surprise2", 17},   {"evt_face_Blow", 18},       {"evt_face_Normal", 0},
};
static_assert(std::size(kFaceExpressions) == 21);

// Used for a finger name that is not in the table; the same pose as evt_finger_Close_Normal.
constexpr int32_t kFallbackFingerPose = 4;
constexpr int32_t kFallbackFace = 0;
constexpr float kFramesPerSecond = 60.0f;
// Chronometer keys and entry kinds of the speed events.
constexpr int kBattleClock = 2;
constexpr int kKindShared = 4;
constexpr int kKindOwn = 3;

using NameTable = std::unordered_map<std::string_view, int32_t>;

// The row count N is deduced from the array. emplace keeps the first row when a name occurs twice,
// so a later duplicate is ignored without a message.
template <size_t N>
NameTable buildTable(const NamedId (&rows)[N]) {
    NameTable table;
    for (const NamedId& row : rows) table.emplace(row.name, row.id);
    return table;
}

// Built once, before the first battle.
const NameTable& fingerTable() {
    static const NameTable table = buildTable(kFingerPoses);
    return table;
}

const NameTable& faceTable() {
    static const NameTable table = buildTable(kFaceExpressions);
    return table;
}

// Calling both functions while globals are initialised fills their static tables then, rather than
// during the first finger or face event. The row arrays are constexpr and so already exist at that
// point.
const bool kTablesBuilt = (fingerTable(), faceTable(), true);

// Exact, case-sensitive match. In the finger table evt_finger_Peace gives 42, and an unlisted name
// gives the fallback 4 instead of an error.
int32_t lookup(const NameTable& table, const std::string& name, int32_t fallback) {
    const auto found = table.find(name);
    return found != table.end() ? found->second : fallback;
}

// The event data numbers hands differently from the target: 1 becomes kLeftHand (0), 2 becomes
// kRightHand (1), and any other selector, 0 included, means both.
int32_t handOf(int32_t selector) {
    switch (selector) {
        case 1:
            return EventSequenceTarget::kLeftHand;
        case 2:
            return EventSequenceTarget::kRightHand;
        default:
            return EventSequenceTarget::kBothHands;
    }
}

// Decides whether a camera cut plays on this device. Codes 0 and 4 hold for both sides, 1 and 2
// test the side alone, and 5 to 8 test the side together with the opponent's size. For example,
// code 7 needs the local side and a big opponent. Code 3 and unlisted codes never hold.
bool cameraConditionHolds(int32_t code, bool localSide, bool big) {
    switch (code) {
        case 0:
        case 4:
            return true;
        case 1:
            return localSide;
        case 2:
            return !localSide;
        case 5:
            return localSide && !big;
        case 6:
            return !localSide && !big;
        case 7:
            return localSide && big;
        case 8:
            return !localSide && big;
        default:
            return false;
    }
}

}  // namespace

// True means the event is finished with, even if a missing fighter, engine or clock left nothing
// to do; false makes dispatch post it to the host. The order of the tests matters: types 4 and 7
// come first, then two camera names, then the types whose name is an argument, and last the names
// accepted under the remaining types.
bool EventSequencePlayer::executeEvent(const EventSequenceEvent& event, int playerIndex) {
    static_cast<void>(kTablesBuilt);
    EventSequenceTarget* const target = fighter(playerIndex);
    const int other = 1 - playerIndex;
    const std::string& name = event.name;

    // A type 4 event with any other name is not consumed here. It goes on to the name tests below
    // and may reach the host.
    if (event.type == 4) {
        const bool kiai = name == "evt_kiai_voice" || name == "evt_kiai_voice_noface";
        const bool cry = name == "evt_cry_voice" || name == "evt_cry_voice_noface";
        if (kiai || cry) {
            const bool noFace = name.ends_with("_noface");
            // A missing fighter and a fighter without voices both hand a null speaker to the
            // director.
            VoiceSpeaker* voice = target ? target->sequenceVoice() : nullptr;
            if (kiai) BattleVoiceDirector::playKiaiVoice(voice, event.intParam(0), noFace);
            if (cry) BattleVoiceDirector::playCryVoice(voice, event.intParam(0), noFace);
            return true;
        }
    } else if (event.type == 7) {
        const float factor = event.floatParam(0);
        // The second parameter is in seconds: 2.0 becomes 120 frames.
        const float frames = event.floatParam(1) * kFramesPerSecond;
        ChronometerManager* clocks = ChronometerManager::getInstance();
        if (name == "event_speed_exclusive_self") {
            // The factor is divided by below, so zero and negative values add neither entry. The
            // other speed events pass their factor on without this test.
            if (factor > 0.0f && clocks) {
                clocks->addSpeedEntry(0, kBattleClock, kKindShared, factor, frames, 0.0f);
                const int own =
                    playerIndex == 0 ? ChronometerManager::kPlayer0Slot : ChronometerManager::kPlayer1Slot;
                // The fighter's own clock gets the reciprocal for the same number of frames. With
                // a factor of 0.5 the battle clock gets 0.5 and the own clock 2.0.
                clocks->addSpeedEntry(0, own, kKindOwn, 1.0f / factor, frames, 0.0f);
            }
        } else if (clocks) {
            clocks->addSpeedEntry(0, kBattleClock, kKindShared, factor, frames, 1.0f);
        }
        // Every type 7 event ends here, whatever its name, so none reaches the host.
        return true;
    }

    // Matched by name under any type that gets this far. The host is told under a different name,
    // even without an engine, and returning true keeps the original name from being posted too.
    if (name == "evt_cam_forcegamecam") {
        if (engine_) engine_->forceGameCamera(event.intParam(0));
        EventQueue::post("evt_cam_stopcamera_gameengine", playerIndex);
        return true;
    }
    // Both type and name must match; another type 2 event goes on to the tests below.
    if (event.type == 2 && name == "evt_cam_shakecam") {
        if (engine_)
            engine_->shakeCamera(static_cast<float>(event.intParam(0)),
                                 static_cast<float>(event.intParam(1)));
        return true;
    }
    switch (event.type) {
        case 8: {
            const int32_t local = engine_ ? engine_->sequenceLocalPlayer() : 0;
            const bool localSide = playerIndex == local;
            const EventSequenceTarget* opponent = fighter(other);
            // Without an opponent the size counts as not big, so codes 7 and 8 fail while 5 and 6
            // can still hold.
            const bool big = opponent != nullptr && opponent->sequenceBigCharacter();
            const int32_t code = event.intParam(1);
            if (engine_ && cameraConditionHolds(code, localSide, big)) {
                // A non-zero first parameter aims the camera at the opponent instead of the player
                // who runs the sequence.
                const int fighterIndex = event.intParam(0) != 0 ? other : playerIndex;
                // Only code 4 sets this flag, and only for the remote side: with local player 0,
                // an event of player 1 gives 1 and one of player 0 gives 0.
                const int relative = code == 4 && playerIndex != local ? 1 : 0;
                engine_->playCameraAnimation(name.c_str(), fighterIndex, playerIndex, relative);
            }
            // A cut whose condition fails is still consumed, so the host does not hear of it.
            return true;
        }
        case 9:
            if (target)
                target->sequenceFaceExpression(lookup(faceTable(), name, kFallbackFace),
                                               static_cast<float>(event.intParam(0)));
            return true;
        case 10:
            if (target) target->sequenceFaceAnimation(name.c_str());
            return true;
        case 11:
            if (target) {
                const int32_t hand = handOf(event.intParam(0));
                // The one name of this type that reads the second parameter, as a raw frame. The
                // others are looked up as poses.
                if (name == "evt_finger_frame") {
                    target->sequenceFingerFrame(event.intParam(1), hand);
                } else {
                    target->sequenceFingerPose(lookup(fingerTable(), name, kFallbackFingerPose), hand);
                }
            }
            return true;
        case 12:
            if (target) {
                // The hand still comes from the parameter, not from the ending of the name.
                const bool extra = name == "001_301_sj_s00_finger_l" || name == "001_301_sj_s00_finger_r";
                target->sequenceFingerAnimation(name.c_str(), handOf(event.intParam(0)), extra);
            }
            return true;
        // Types without a case of their own go on to the name tests below.
        default:
            break;
    }
    if (name == "evt_downef_reserve_light" || name == "evt_downef_reserve_heavy") {
        if (target) target->sequenceReserveDownEffect(name == "evt_downef_reserve_heavy" ? 1 : 0);
        return true;
    }
    if (name == "evt_eff_loopend_on_shift") {
        if (target) target->sequenceEndLoopEffectsOnShift();
        return true;
    }
    // The fighter is told, and the host hears of it as well.
    if (name == "evt_battle_unlinkthrow") {
        if (target) target->sequenceUnlinkThrow();
        return false;
    }
    // Not handled here: dispatch posts the event by name, with the position if the sequence has
    // one.
    return false;
}
