#pragma once
// The reward block of the battle-result screen: by its kind, the reward of a story chapter (two
// alternative layouts), of a dojo fight or of a plain fight (the item layout).
#include <memory>
#include <optional>
#include <string_view>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"

class BattleResult;
class CatalogItemDefinition;
class RewardSummary;
namespace platform {
class GameObject;
class Image;
class Text;
class TypeRegistry;
}  // namespace platform

class ResultRewardView : public BaseBehaviour {
public:
    static constexpr int kChapterKind = 0;
    static constexpr int kDojoKind = 1;
    static constexpr int kFightKind = 2;

    int Kind = kChapterKind;
    platform::Ref<platform::Text> TitleText;
    platform::Ref<platform::Text> LabelText;
    platform::Ref<platform::Text> ValueText;
    platform::Ref<platform::Text> ContextText;
    platform::Ref<platform::Text> CaptionText;
    platform::Ref<platform::Text> ItemNameText;
    platform::Ref<platform::Text> CompletionText;
    platform::Ref<platform::Image> ItemIcon;
    platform::Ref<platform::GameObject> ItemLayout;
    platform::Ref<platform::GameObject> AltLayoutA;
    platform::Ref<platform::GameObject> AltLayoutB;
    // Set by the result screen before Show: the outcome the chapter layout names (ContextName).
    std::optional<int> Context;

    void Show(std::shared_ptr<BattleResult> result, std::shared_ptr<RewardSummary> summary);
    void ShowChapterReward(const BattleResult* result);
    void ShowDojoReward(const BattleResult* result, const RewardSummary* summary);
    void ShowFightReward(const BattleResult* result, const RewardSummary* summary);

    // The first catalog item of the master data with that id, or null.
    static std::shared_ptr<CatalogItemDefinition> FindCatalogItem(std::string_view itemId);
    // The name of a context value; the number itself for a value outside the names.
    static std::string ContextName(int context);

    const std::shared_ptr<BattleResult>& get_Result() const { return result_; }
    const std::shared_ptr<RewardSummary>& get_Summary() const { return summary_; }
    int get_ShowCount() const { return shows_; }

    static void RegisterType(platform::TypeRegistry& registry);

private:
    void ShowItem(const CatalogItemDefinition* item);
    void ShowLayouts(bool itemLayout);

    std::shared_ptr<BattleResult> result_;
    std::shared_ptr<RewardSummary> summary_;
    int shows_ = 0;
};
