#pragma once
// The base of the 3-D objects that granted items come out as in the reward scene: comes in with an
// effect, is revealed (a tap target with the item's name, icon and rarity effects) and is collected.
#include <functional>
#include <vector>

#include "game/data/reward_item.h"
#include "game/framework/base_behaviour.h"
#include "platform/core/coroutine.h"

namespace platform {
class Collider;
class GameObject;
class Image;
class ParticleSystem;
class Text;
}  // namespace platform

class RewardProp : public BaseBehaviour {
public:
    using RevealCompleteCallback = std::function<void(RewardProp&)>;
    using RevealedCallback = std::function<void(const RewardItem& item, bool highlighted, bool flag)>;

    void SetData(RewardItem item);
    virtual void Refresh() { InitCollider(); }
    virtual void ApplyHighlight() {}
    virtual void Appear();
    virtual void Reveal();
    virtual void Collect(std::function<void()> onDone);
    void NotifyRevealComplete();

    RewardItem Data;
    platform::Ref<platform::Text> NameText;
    platform::Ref<platform::Text> AmountText;
    platform::Ref<platform::Image> Icon;
    platform::Ref<platform::GameObject> VisualRoot;
    RevealCompleteCallback OnRevealComplete;
    RevealedCallback OnRevealed;
    std::vector<platform::Ref<platform::ParticleSystem>> AppearEffects;
    std::vector<platform::Ref<platform::ParticleSystem>> RevealEffects;
    platform::Ref<platform::ParticleSystem> CollectEffect;
    platform::Ref<platform::ParticleSystem> ExtraRevealEffect;
    platform::Ref<platform::ParticleSystem> HighlightEffect;
    platform::Ref<platform::ParticleSystem> CollectHighlightEffect;
    bool IsHighlighted = false;
    int Tier = 0;
    platform::Ref<platform::Collider> PropCollider;

protected:
    // The effect at the index, or null when the index is outside the list or the entry is empty.
    static platform::ParticleSystem* EffectAt(const std::vector<platform::Ref<platform::ParticleSystem>>& effects,
                                              int index);
    void InitCollider();
    // Runs OnRevealed with the derived prop's flag when it is set.
    void ReportRevealed(bool flag);

private:
    platform::Routine CollectRoutine(std::function<void()> onDone);
};
