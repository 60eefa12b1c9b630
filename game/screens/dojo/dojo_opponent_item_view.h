#pragma once
// One dojo opponent in the opponent list: its defending fighters, name, team power grade, the icon of
// the rank reward its rating earns, the reward preview of its defence, and a resume button shown while
// the player's attack on it is in progress.
#include <memory>

#include "game/ui/opponent_item_view_base.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"

class DojoOpponentModel;
class DojoRewardPreview;
class UnitDetailView;
namespace platform {
class Image;
class Transform;
class TypeRegistry;
}  // namespace platform

// What an opponent item is bound to.
class DojoOpponentData : public platform::Object {
public:
    explicit DojoOpponentData(std::shared_ptr<DojoOpponentModel> opponent) : Opponent(std::move(opponent)) {}
    std::shared_ptr<DojoOpponentModel> Opponent;
};

class DojoOpponentItemView : public OpponentItemViewBase {
public:
    platform::Ref<UnitDetailView> UnitItemTemplate;
    platform::Ref<DojoRewardPreview> RewardPreview;
    platform::Ref<platform::Transform> TeamContainer;
    platform::Ref<platform::Text> GradeText;
    platform::Ref<platform::Image> RankRewardIcon;
    platform::Ref<platform::Button> ResumeButton;

    // The item's data as an opponent, or null.
    std::shared_ptr<DojoOpponentModel> get_Opponent() const;

    void OnDataChanged() override;
    // The item button shows while no attack is in progress; the resume button only on the item of the
    // opponent under attack.
    void RefreshState();

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Button::ListenerId resumeListener_{};
    bool resumeWired_ = false;
};
