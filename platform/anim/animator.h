#pragma once
// The animator stand-in: it keeps the state each layer plays and hands it out as state information,
// keeps trigger, integer and bool parameters, and logs every call so that tests can read what a
// component asked of it. Nothing is blended or sampled.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator_state_behaviour.h"
#include "platform/anim/animator_state_info.h"
#include "platform/core/behaviour.h"
#include "platform/core/scriptable_object.h"

namespace platform {

// The states an animator can play, by name hash, with the length of each state's clip.
class AnimatorController final : public ScriptableObject {
public:
    struct State {
        int hash = 0;
        float length = 0.0f;
    };
    std::vector<State> states;

    // 0 for a state it does not have.
    float LengthOf(int hash) const {
        for (const State& state : states) {
            if (state.hash == hash) return state.length;
        }
        return 0.0f;
    }
};

class Animator final : public Behaviour {
public:
    static constexpr int kLayerCount = 4;
    // The log keeps the latest calls only, so a long run does not grow it without end. Its storage is
    // taken whole at the first call and then reused, and names are kept once for the process, so
    // logging makes no heap request once an animator has logged and its names were seen.
    static constexpr std::size_t kLogLimit = 512;

    enum class CallKind { Trigger, ResetTrigger, Integer, Bool, Play, Update };
    struct Call {
        CallKind kind = CallKind::Trigger;
        // Valid for the life of the process.
        std::string_view name;
        int layer = 0;
        int value = 0;
        float time = 0.0f;
    };

    // The hash of a state name or full path: CRC-32 of its bytes, as a signed 32-bit number.
    static int StringToHash(std::string_view name);

    // Plays a state of layer 0 given by its full path ("Base Layer.Run"); the time starts at 0.
    void Play(std::string_view fullPath);
    // Plays a state on a layer from a normalised time; a layer outside 0-3 is ignored (logged only).
    void Play(std::string_view state, int layer, float normalizedTime);
    // Plays a state by hash on a layer (a negative layer is layer 0) from a normalised time; the state's
    // length comes from the controller.
    void Play(int stateHash, int layer, float normalizedTime);
    // Advances layer 0's normalized time by `seconds` x speed over the state's length (no change without
    // one).
    void Advance(float seconds);
    // Advances every layer by seconds x speed (logged as an update of that many seconds).
    void Update(float seconds);

    const Ref<AnimatorController>& runtimeAnimatorController() const { return controller_; }
    void setRuntimeAnimatorController(const Ref<AnimatorController>& controller) { controller_ = controller; }
    // Whether the clips' root motion moves the object (kept only).
    bool applyRootMotion() const { return applyRootMotion_; }
    void setApplyRootMotion(bool on) { applyRootMotion_ = on; }
    // The playback speed (1 normal, 0 standing still); Advance and Update go by it.
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    int layerCount() const { return kLayerCount; }

    enum class CullingMode { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };
    CullingMode cullingMode() const { return cullingMode_; }
    void setCullingMode(CullingMode mode) { cullingMode_ = mode; }

    // -- Recording: every Update while recording stores the state it leaves, at the recorder's time.
    // Playback gives back exactly the state recorded at the playback time (the latest at or before it).
    void StartRecording(int frameCount);
    void StopRecording();
    bool isRecording() const { return recording_; }
    float recorderStartTime() const { return recorded_.empty() ? -1.0f : 0.0f; }
    float recorderStopTime() const { return recorded_.empty() ? -1.0f : recorderTime_; }
    void StartPlayback();
    void StopPlayback();
    bool isPlayingBack() const { return playingBack_; }
    float playbackTime() const { return playbackTime_; }
    void setPlaybackTime(float time) { playbackTime_ = time; }
    // 0 outside 0-3.
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    void SetStateLength(float seconds) { layers_[0].length = seconds; }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    // Set-up for a hot path: the triggers' entries (left unset) and the call log's storage are made
    // now and the names kept, so the first SetTrigger of these names asks nothing of the heap.
    void Prepare(std::initializer_list<std::string_view> triggers);
    // Whether the trigger is set and not yet consumed (the stand-in never consumes it by itself).
    bool GetTrigger(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;  // 0 until set
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;  // false until set

    // The layer's state; a layer outside 0-3 an empty one.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

    // Attaches a state script to a layer's states (0-3; others are ignored): it is told of every state
    // entered by Play on that layer, and of each Update while the animator is enabled.
    void AddStateBehaviour(int layer, std::shared_ptr<AnimatorStateBehaviour> behaviour);
    // What the player loop runs every frame; public so that hosts without a loop can drive it.
    void UpdateStates();

    // Oldest first.
    const std::vector<Call>& calls() const;
    void ClearCalls() {
        calls_.clear();
        oldest_ = 0;
    }
    // How often the trigger was set since the log was last cleared.
    int TriggerCount(std::string_view name) const;
    // Off: nothing is logged (a benchmark measures the caller, not the log).
    static void SetLogging(bool on);

protected:
    void Update() override { UpdateStates(); }

private:
    struct StateBehaviour {
        int layer = 0;
        std::shared_ptr<AnimatorStateBehaviour> behaviour;
    };
    void EnterState(int layer);

    struct Parameter {
        std::string_view name;  // kept for the process, as the log's names are
        int value = 0;
    };
    // A few parameters held in place, more on the heap: most animators use a handful of names.
    struct ParameterList {
        std::array<Parameter, 4> held{};
        std::size_t heldCount = 0;
        std::vector<Parameter> more;
    };
    Parameter& parameter(ParameterList& list, std::string_view name);
    static const Parameter* find(const ParameterList& list, std::string_view name);
    void log(CallKind kind, std::string_view name, int layer, int value, float time);

    std::array<AnimatorStateInfo, kLayerCount> layers_{};
    std::array<float, kLayerCount> weights_{1.0f, 0.0f, 0.0f, 0.0f};
    Ref<AnimatorController> controller_;
    float speed_ = 1.0f;
    bool applyRootMotion_ = false;
    CullingMode cullingMode_ = CullingMode::AlwaysAnimate;
    struct Recorded {
        float time = 0.0f;
        std::array<AnimatorStateInfo, kLayerCount> layers{};
        std::array<float, kLayerCount> weights{};
    };
    std::vector<Recorded> recorded_;
    float recorderTime_ = 0.0f;
    float playbackTime_ = 0.0f;
    bool recording_ = false;
    bool playingBack_ = false;
    ParameterList triggers_;
    ParameterList integers_;
    ParameterList bools_;
    // A ring once full: `oldest_` is where the next call goes; calls() puts it back in order.
    mutable std::vector<Call> calls_;
    mutable std::size_t oldest_ = 0;
    std::vector<StateBehaviour> stateBehaviours_;
};

}  // namespace platform
