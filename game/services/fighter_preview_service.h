#pragma once
// Shows one fighter's 3-D model in a menu screen by running a preview match (match mode 1), which the
// battle scene plays in the engine's character viewer. Screens ask for a unit (ShowFighter), re-place
// the shown model (PlaceModel) or release everything (ClearAndReload). Ending the battle scene takes
// frames: while a release waits for it the service is busy, and the one request that arrives then
// (the last one) runs when the release has finished. The records come from a factory that the scene
// layers above install at boot. A scene component registered in the service locator; main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/data/battle_player_entry.h"
#include "game/framework/base_behaviour.h"
#include "game/services/battle_entry_record.h"
#include "platform/core/object.h"
#include "platform/math/vector3.h"

class OwnedUnitModel;
class WorldMarkerTarget;

class FighterPreviewService : public BaseBehaviour {
public:
    using RecordCallback = std::function<void(const std::shared_ptr<BattleEntryRecord>& record)>;
    using Callback = std::function<void()>;
    // A new record for the unit, its entry set: the preview match's controllers installed on the match
    // host. Null when no entry could be made.
    using RecordFactory =
        std::function<std::shared_ptr<BattleEntryRecord>(const std::shared_ptr<OwnedUnitModel>& unit)>;

    static constexpr const char* kUnknownEntry =
        "FighterPreviewService: a ready entry that no record holds: ";
    static constexpr const char* kNoFighters =
        "FighterPreviewService: the fighter table is empty; nothing to show";
    static constexpr const char* kNoFactory = "FighterPreviewService: no record factory is installed";
    static constexpr int kPreviewUnitKind = 4;
    static constexpr float kRandomDistance = 3.0f;
    static constexpr float kRandomAngle = 90.0f;
    static constexpr platform::Vector3 kRandomOffset{0.0f, 1.0f, 0.0f};

    // The cached service, refilled from the service locator while it is empty or destroyed;
    // std::runtime_error when none is registered.
    static FighterPreviewService& Instance();
    // The same, or null when none is registered.
    static FighterPreviewService* get_Instance();
    // The boot's call; the previews start on their first request.
    void Initialize() {}

    void set_RecordFactory(RecordFactory factory) { factory_ = std::move(factory); }

    // The record last placed through PlaceModel, or none.
    const std::shared_ptr<BattleEntryRecord>& Current() const { return current_; }
    const std::vector<std::shared_ptr<BattleEntryRecord>>& get_Entries() const { return entries_; }
    bool get_Busy() const { return busy_; }
    bool get_HasPending() const { return static_cast<bool>(pending_); }

    // The fighter already shown (same definition id) gets the request's values and the callback at
    // once; another is shown after a release, its record handed to the callback before its model
    // exists. While busy, the request waits in place of any earlier waiting one; a request overtaken
    // by a newer one before its release completed shows nothing and is not called back.
    void ShowFighter(const std::shared_ptr<OwnedUnitModel>& unit,
                     const platform::Ref<WorldMarkerTarget>& anchor, float cameraDistance, float cameraAngle,
                     const platform::Vector3& cameraOffset, std::int32_t mode, RecordCallback callback);
    // Places an attached record's model against its anchor again and makes it current; nothing while
    // the record has no entry or the entry no controller.
    void PlaceModel(const std::shared_ptr<BattleEntryRecord>& record);
    // Releases every record and ends a running preview match; then the waiting request, then the
    // callback (may be empty).
    void ClearAndReload(Callback callback);
    void Clear() { ClearAndReload(nullptr); }
    // Drops the waiting request unrun (an ordinary battle begins).
    void CancelPending() { pending_ = nullptr; }
    // A fighter of the master data's table picked at random, shown without an anchor.
    void ShowRandomFighter();
    // The battle scene assigned the entry's controller.
    void OnEntryReady(BattlePlayerEntry& entry);

private:
    struct Request;
    void Show(const std::shared_ptr<const Request>& request);
    void AddRecord(const Request& request);
    void FinishRelease(const Callback& callback);

    std::vector<std::shared_ptr<BattleEntryRecord>> entries_;
    std::shared_ptr<BattleEntryRecord> current_;
    bool busy_ = false;
    Callback pending_;
    RecordFactory factory_;
    BattlePlayerEntry::ReadyHandler readyHandler_;
    std::uint64_t lastRequest_ = 0;
};
