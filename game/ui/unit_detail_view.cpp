#include "game/ui/unit_detail_view.h"

#include <string>
#include <utility>

#include "game/data/owned_unit_model.h"
#include "platform/core/text_format.h"
#include "platform/core/type_registry.h"

void UnitDetailView::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<UnitDetailView>()) return;
    registry.add<UnitDetailView>("UnitDetailView")
        .base<BaseBehaviour>()
        .field("NameLabel", &UnitDetailView::NameLabel)
        .field("LevelLabel", &UnitDetailView::LevelLabel)
        .field("HealthLabel", &UnitDetailView::HealthLabel)
        .field("ProgressLabel", &UnitDetailView::ProgressLabel)
        .field("StatsObject", &UnitDetailView::StatsObject)
        .field("LevelObject", &UnitDetailView::LevelObject)
        .field("ProgressObject", &UnitDetailView::ProgressObject)
        .field("OwnedObject", &UnitDetailView::OwnedObject);
}

void UnitDetailView::SetUnit(UnitDetailView& view, std::shared_ptr<OwnedUnitModel> fighter) {
    view.Unhook();
    view.unit_ = std::move(fighter);
    view.Refresh();
    if (view.unit_)
        view.unit_->get_HealthChanged().AddValueListener(
            ObservableValue<bool>::ValueListener(&view, &UnitDetailView::OnHealthChanged));
}

void UnitDetailView::OnDestroy() {
    Unhook();
    BaseBehaviour::OnDestroy();
}

void UnitDetailView::Unhook() {
    if (unit_)
        unit_->get_HealthChanged().RemoveValueListener(
            ObservableValue<bool>::ValueListener(this, &UnitDetailView::OnHealthChanged));
}

void UnitDetailView::Refresh() {
    if (!unit_) return;
    const auto& definition = unit_->get_Definition();
    if (NameLabel) NameLabel->setText(definition ? definition->Name : std::string());
    if (LevelLabel)
        LevelLabel->setText(platform::Format(kLevelFormat, {platform::FormatArg(unit_->get_Level())}));
    if (HealthLabel)
        HealthLabel->setText(platform::Format(
            kHealthFormat, {platform::FormatArg(unit_->get_Hp()), platform::FormatArg(unit_->get_MaxHp())}));
}
