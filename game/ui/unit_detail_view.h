#pragma once
// The fighter view of the list cells: a fighter's name, level and health, kept up to date while bound,
// with a progress label and sub-objects the cells show or hide.
#include <memory>

#include "game/framework/base_behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

class OwnedUnitModel;

namespace platform {
class TypeRegistry;
}

class UnitDetailView : public BaseBehaviour {
public:
    static constexpr const char* kLevelFormat = "Lv {0}";
    static constexpr const char* kHealthFormat = "{0}/{1}";

    platform::Ref<platform::Text> NameLabel;
    platform::Ref<platform::Text> LevelLabel;
    platform::Ref<platform::Text> HealthLabel;
    platform::Ref<platform::Text> ProgressLabel;
    // The sub-objects the cells switch: the stats block, the level badge, the progress block and the
    // owned marker.
    platform::Ref<platform::GameObject> StatsObject;
    platform::Ref<platform::GameObject> LevelObject;
    platform::Ref<platform::GameObject> ProgressObject;
    platform::Ref<platform::GameObject> OwnedObject;

    // Unhooks the previous fighter, writes the texts of the new one and follows its health.
    static void SetUnit(UnitDetailView& view, std::shared_ptr<OwnedUnitModel> fighter);
    const std::shared_ptr<OwnedUnitModel>& get_Unit() const { return unit_; }

    // With its widget fields, so that a cell's copy of the prefab points at its own widgets.
    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void OnDestroy() override;

private:
    void Unhook();
    void Refresh();
    void OnHealthChanged(const bool&) { Refresh(); }

    std::shared_ptr<OwnedUnitModel> unit_;
};
