#pragma once
// Shows a subtitle of the battle's table through the HUD message when a model-detail event names it:
// the first two events show variant 0, the third variant 1 (the id is the payload's first 32-bit
// value), the fourth hides it. The text shows from its start frame to its end frame, counted from the
// event in frames of 1/60 s.
#include <optional>
#include <string>
#include <unordered_map>

#include "game/data/subtitle_table.h"
#include "game/framework/base_behaviour.h"
#include "game/services/battle_event_subscription.h"
#include "platform/core/object.h"

class BattleSceneController;

namespace platform {
class TypeRegistry;
}

class SubtitleScheduler : public BaseBehaviour {
public:
    enum State { kIdle = 0, kWaiting = 1, kShowing = 2 };

    platform::Ref<SubtitleTable> table;

    static void RegisterType(platform::TypeRegistry& registry);
    // The entry key of a subtitle id.
    static std::string KeyOf(int id);

    void Show(int id, int variant);
    void Stop();

    int get_State() const { return state_; }
    float get_Elapsed() const { return elapsed_; }
    const std::string& get_Text() const { return text_; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowText(bool show, const std::string& text);
    // The payload's id: its first 32-bit value, 0 without four bytes.
    static int IdOf(const void* data, int size);

    platform::Ref<BattleSceneController> scene_;
    std::optional<BattleEventSubscription> subscription_;
    std::unordered_map<std::string, SubtitleEntry> entries_;
    std::string text_;
    int startFrame_ = 0;
    int endFrame_ = 0;
    float elapsed_ = 0.0f;
    int state_ = kIdle;
};
