#pragma once
// A stage of its own for one fighter's 3-D model: the showcase asks the preview service for the model
// of its owner's unit, puts the model under a holder that turns slowly, and plays animator triggers on
// entering, on the request and when the record arrives. Destroying it releases the preview.
#include <memory>
#include <string>

#include "game/framework/base_behaviour.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class BattleEntryRecord;
class OwnedUnitModel;
class WorldMarkerTarget;

// The unit display that owns a showcase: it supplies the unit and hears when the model is in place.
class IShowcaseOwner {
public:
    virtual ~IShowcaseOwner() = default;
    virtual std::shared_ptr<OwnedUnitModel> get_ShowcaseUnit() const = 0;
    virtual void OnShowcaseModelPlaced() = 0;
};

class FighterShowcase : public BaseBehaviour {
public:
    static constexpr const char* kEnteredBool = "Showcase";
    static constexpr const char* kEnterTrigger = "Enter";
    static constexpr const char* kShowTrigger = "Show";
    static constexpr const char* kReadyTrigger = "Ready";
    static constexpr const char* kShowing = "FighterShowcase: showing the fighter";
    static constexpr int kShowcaseMode = 1;

    // Set in the scene.
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::GameObject> holder;
    platform::Ref<platform::GameObject> stageObject;
    // Degrees per second about the holder's own up axis.
    float turnSpeed = 0.0f;

    const platform::Ref<WorldMarkerTarget>& get_Anchor() const { return anchor_; }
    void set_Anchor(const platform::Ref<WorldMarkerTarget>& anchor) { anchor_ = anchor; }
    const std::shared_ptr<BattleEntryRecord>& get_Record() const { return record_; }

    // The owner outlives the showcase (it holds it).
    void SetOwner(IShowcaseOwner* owner) { owner_ = owner; }
    void Enter();
    // Asks the preview service for the owner's unit, at the holder's distance from the origin.
    void Show();
    void OnRecordReady(const std::shared_ptr<BattleEntryRecord>& record);
    // The record's model is in place: the owner hears of it and the model goes under the holder.
    void OnModelAttached(BattleEntryRecord& record);
    void Detach(BattleEntryRecord& record);
    // Releases every preview, dropping a request that still waits.
    static void ClearPreview();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    platform::Ref<WorldMarkerTarget> anchor_;
    std::shared_ptr<BattleEntryRecord> record_;
    IShowcaseOwner* owner_ = nullptr;
};
