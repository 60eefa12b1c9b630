#pragma once

// The root of a cutscene: a hidden content object holding containers of timelines, and the playback
// that turns a clock into a time and frame and hands both to every track.

#include <string_view>
#include <utility>
#include <vector>

#include "game/battle_fx/sequencer/sequence_object.h"
#include "platform/core/signal.h"

class SequenceContainer;
class SequenceTimeline;
namespace platform {
class GameObject;
class TypeRegistry;
}  // namespace platform

enum class SequenceActionOnStart { None = 0, Initialize = 1, Play = 2 };
enum class SequenceUpdateMode { Normal = 0, Fixed = 1, Unscaled = 2 };

class CutsceneSequence : public SequenceObject {
public:
    static constexpr int kVersion = 210;
    // Authored lengths and rates beyond these are cut to them, so frame numbers stay in range.
    static constexpr int kMaxLength = 1 << 24;
    static constexpr int kMaxFrameRate = 1000;

    // A new object with a sequence, its hidden content object and one container.
    static platform::Ref<CutsceneSequence> CreateSequence();
    static platform::Ref<CutsceneSequence> CreateSequence(platform::GameObject& object);

    // -- Tree. --
    platform::Transform* Content() const { return content_.get(); }
    void SetContent(platform::Transform* content);
    void AddContainer(SequenceContainer& container);
    void RemoveContainer(SequenceContainer& container);
    void RebuildFromHierarchy();
    void Renumber();
    const std::vector<platform::Ref<SequenceContainer>>& Containers() const { return containers_; }

    CutsceneSequence* Sequence() const override { return const_cast<CutsceneSequence*>(this); }
    platform::Transform* Owner() const override;
    void Init() override;
    void Stop() override { Stop(false); }

    // -- Playback. --
    void Play();
    void Play(float startTime);
    void PlayFromFrame(int frame) { Play(static_cast<float>(frame) * inverseFrameRate_); }
    void Pause();
    void Resume();
    // With reset the next play initialises the whole tree again.
    void Stop(bool reset);
    void SetCurrentTime(float time);
    void SetCurrentFrame(int frame) { SetCurrentTime(static_cast<float>(frame) * inverseFrameRate_); }
    void SetCurrentTimeEditor(float time);
    void UpdateSequence(float now);
    void UpdateTo(float time);
    void SetTimeAndFrame(float time);
    void BuildCaches();
    void ClearCaches();

    float Speed() const { return speed_; }
    void SetSpeed(float speed);
    float DefaultSpeed() const { return defaultSpeed_; }
    int FrameRate() const { return frameRate_; }
    void SetFrameRate(int rate);
    float InverseFrameRate() const { return inverseFrameRate_; }
    int Length() const { return length_; }
    void SetLength(int frames) { length_ = frames < 0 ? 0 : (frames > kMaxLength ? kMaxLength : frames); }
    float LengthTime() const { return static_cast<float>(length_) * inverseFrameRate_; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    SequenceUpdateMode UpdateMode() const { return updateMode_; }
    void SetUpdateMode(SequenceUpdateMode mode) { updateMode_ = mode; }
    SequenceActionOnStart ActionOnStart() const { return actionOnStart_; }
    void SetActionOnStart(SequenceActionOnStart action) { actionOnStart_ = action; }
    int Version() const { return version_; }

    // -- State. --
    bool IsInitialized() const { return initialized_; }
    bool IsPlaying() const { return playing_; }
    bool IsPlayingForward() const { return playingForward_; }
    bool IsStopped() const { return currentFrame_ < 0; }
    bool IsPaused() const { return !playing_ && currentFrame_ >= 0; }
    bool IsFinished() const;
    bool IsEmpty() const;
    bool HasTimelines() const;
    int CurrentFrame() const { return currentFrame_; }
    int PreviousFrame() const { return previousFrame_; }
    float CurrentTime() const { return currentTime_; }

    // Raised with the sequence each time it reaches its end.
    platform::Signal<CutsceneSequence&> OnFinished;

    // -- Other actors. --
    void ReplaceOwner(platform::Transform* oldOwner, platform::Transform* newOwner);
    void ReplaceOwnerByName(std::string_view name, platform::Transform* newOwner);
    void ReplaceOwnerByPath(std::string_view path, platform::Transform* newOwner);
    void ReplaceOwners(const std::vector<std::pair<platform::Transform*, platform::Transform*>>& pairs);

    // The clock of an update mode; another mode logs and reads the scaled time.
    static float ClockOf(SequenceUpdateMode mode);

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void UpdateDirection();
    template <class F>
    void ForEachTimeline(F&& visit) const;

    platform::Ref<platform::Transform> content_;
    std::vector<platform::Ref<SequenceContainer>> containers_;
    int version_ = 0;
    SequenceActionOnStart actionOnStart_ = SequenceActionOnStart::None;
    bool loop_ = false;
    float defaultSpeed_ = 1.0f;
    float speed_ = 1.0f;
    SequenceUpdateMode updateMode_ = SequenceUpdateMode::Normal;
    int length_ = 600;
    int frameRate_ = 60;
    float inverseFrameRate_ = 1.0f / 60.0f;
    bool initialized_ = false;
    bool playing_ = false;
    bool playingForward_ = true;
    float lastUpdateTime_ = 0.0f;
    int currentFrame_ = -1;
    int previousFrame_ = -1;
    float currentTime_ = -1.0f;
};
