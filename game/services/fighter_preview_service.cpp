#include "game/services/fighter_preview_service.h"

#include <optional>
#include <string>
#include <utility>

#include "game/data/battle_player_controllers.h"
#include "game/data/battle_player_entry.h"
#include "game/data/fighter_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/debug_log.h"
#include "game/framework/random_source.h"
#include "game/framework/service_locator.h"
#include "game/services/match_host.h"

namespace {

platform::Ref<FighterPreviewService>& Cached() {
    static platform::Ref<FighterPreviewService> cached;
    return cached;
}

std::optional<std::int32_t> DefinitionId(const OwnedUnitModel* unit) {
    if (!unit || !unit->get_Definition()) return std::nullopt;
    return unit->get_Definition()->Id;
}

std::string FighterKey(const BattlePlayerEntry& entry) {
    const OwnedUnitModel* const unit = entry.get_Unit().get();
    return unit && unit->get_Definition() ? unit->get_Definition()->Key : std::string();
}

bool PreviewRunning(const IMatchHost& host) {
    const std::shared_ptr<BattlePlayerControllers>& controllers = host.get_PlayerControllers();
    return controllers && controllers->get_MatchMode() == BattlePlayerControllers::kViewerMode;
}

}  // namespace

struct FighterPreviewService::Request {
    std::shared_ptr<OwnedUnitModel> unit;
    platform::Ref<WorldMarkerTarget> anchor;
    float cameraDistance;
    float cameraAngle;
    platform::Vector3 cameraOffset;
    std::int32_t mode;
    RecordCallback callback;
    std::uint64_t serial;

    void ApplyTo(BattleEntryRecord& record) const {
        record.Marker = anchor;
        record.CameraDistance = cameraDistance;
        record.CameraAngle = cameraAngle;
        record.CameraOffset = cameraOffset;
        record.Mode = mode;
    }
};

FighterPreviewService& FighterPreviewService::Instance() {
    platform::Ref<FighterPreviewService>& cached = Cached();
    if (!cached) cached = platform::Ref<FighterPreviewService>(&ServiceLocator::Get<FighterPreviewService>());
    return *cached;
}

FighterPreviewService* FighterPreviewService::get_Instance() {
    platform::Ref<FighterPreviewService>& cached = Cached();
    if (!cached) cached = platform::Ref<FighterPreviewService>(ServiceLocator::Find<FighterPreviewService>());
    return cached.get();
}

void FighterPreviewService::ShowFighter(const std::shared_ptr<OwnedUnitModel>& unit,
                                        const platform::Ref<WorldMarkerTarget>& anchor, float cameraDistance,
                                        float cameraAngle, const platform::Vector3& cameraOffset,
                                        std::int32_t mode, RecordCallback callback) {
    Show(std::make_shared<const Request>(Request{unit, anchor, cameraDistance, cameraAngle, cameraOffset,
                                                 mode, std::move(callback), ++lastRequest_}));
}

void FighterPreviewService::Show(const std::shared_ptr<const Request>& request) {
    if (busy_) {
        // Only the latest request waits.
        const platform::Ref<FighterPreviewService> self(this);
        pending_ = [self, request] {
            if (self) self->Show(request);
        };
        return;
    }
    const std::optional<std::int32_t> wanted = DefinitionId(request->unit.get());
    std::shared_ptr<BattleEntryRecord> shown;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<BattleEntryRecord>& record = entries_[i];
        if (!record || !record->Entry || !wanted) continue;
        if (DefinitionId(record->Entry->get_Unit().get()) == wanted) shown = record;
    }
    if (shown) {
        request->ApplyTo(*shown);
        if (request->callback) request->callback(shown);
        return;
    }
    const platform::Ref<FighterPreviewService> self(this);
    ClearAndReload([self, request] {
        // A newer request that waited during this release has run first and shows its fighter; this
        // one would replace it with an older choice.
        if (self && request->serial == self->lastRequest_) self->AddRecord(*request);
    });
}

void FighterPreviewService::AddRecord(const Request& request) {
    if (!factory_) {
        DebugLog::LogError(kNoFactory);
        return;
    }
    const std::shared_ptr<BattleEntryRecord> record = factory_(request.unit);
    if (!record || !record->Entry) return;
    if (!readyHandler_) {
        // One handler for every entry, so that the one added is the one taken out again.
        const platform::Ref<FighterPreviewService> self(this);
        readyHandler_ = [self](BattlePlayerEntry& entry) {
            if (self) self->OnEntryReady(entry);
        };
    }
    record->Entry->add_Ready(readyHandler_);
    request.ApplyTo(*record);
    entries_.push_back(record);
    if (IMatchHost* const host = ServiceLocator::Find<IMatchHost>()) host->StartBattle(false, false, nullptr);
    if (request.callback) request.callback(record);
}

void FighterPreviewService::OnEntryReady(BattlePlayerEntry& entry) {
    for (const std::shared_ptr<BattleEntryRecord>& held : entries_) {
        if (!held || held->Entry.get() != &entry) continue;
        const std::shared_ptr<BattleEntryRecord> record = held;
        entry.remove_Ready(readyHandler_);
        record->Spawn(record->Entry);
        return;
    }
    DebugLog::LogError(kUnknownEntry + FighterKey(entry));
}

void FighterPreviewService::PlaceModel(const std::shared_ptr<BattleEntryRecord>& record) {
    if (!record || !record->Entry || !record->Entry->get_Controller()) return;
    record->ApplyPlacement();
    record->PlaceAgain();
    current_ = record;
}

void FighterPreviewService::ClearAndReload(Callback callback) {
    busy_ = true;
    // A copy: a record's release callback may ask the service for more.
    const std::vector<std::shared_ptr<BattleEntryRecord>> released = entries_;
    for (const std::shared_ptr<BattleEntryRecord>& record : released) {
        if (!record) continue;
        // A released entry that the scene marks ready later is no longer this service's.
        if (record->Entry) record->Entry->remove_Ready(readyHandler_);
        record->Despawn();
    }
    entries_.clear();
    current_.reset();
    IMatchHost* const host = ServiceLocator::Find<IMatchHost>();
    if (host && PreviewRunning(*host)) {
        const platform::Ref<FighterPreviewService> self(this);
        host->EndBattle(false, false, [self, callback = std::move(callback)] {
            if (self) self->FinishRelease(callback);
        });
        return;
    }
    FinishRelease(callback);
}

void FighterPreviewService::FinishRelease(const Callback& callback) {
    busy_ = false;
    // Taken out before it runs: the request may start a release that leaves a new one waiting.
    if (Callback pending = std::exchange(pending_, nullptr)) pending();
    if (callback) callback();
}

void FighterPreviewService::ShowRandomFighter() {
    const std::shared_ptr<FighterDefinition> definition =
        RandomSource::get_Instance().Pick(MasterDataStore::Instance().Fighters.Values());
    if (!definition) {
        DebugLog::LogWarning(kNoFighters);
        return;
    }
    ShowFighter(std::make_shared<OwnedUnitModel>(definition, kPreviewUnitKind), nullptr, kRandomDistance,
                kRandomAngle, kRandomOffset, 0, [](const std::shared_ptr<BattleEntryRecord>&) {});
}
