/*
 * Shows a count on a row of pips, by switching the listed pips when there are some and otherwise
 * by refilling the container from the prefab. Counting starts at pip zero and includes the count
 * itself, in both ways.
 */
#include "game/screens/menu/pip_row.h"

#include "game/framework/game_object_util.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

void PipView::SetOn(bool on) {
    if (OnGraphic) OnGraphic->setEnabled(on);
    if (OffGraphic) OffGraphic->setEnabled(!on);
}

void PipRow::SetCount(int n) {
    count_ = n;
    if (!Pips.empty()) {
        Apply(n);
        return;
    }
    if (!Container) return;
    GameObjectUtil::DestroyChildren(Container->transform());
    if (!PipPrefab) return;
    for (int i = 0; i <= n; ++i) platform::Object::Instantiate(PipPrefab, &Container->transform(), false);
}

void PipRow::Apply(int n) {
    for (std::size_t i = 0; i < Pips.size(); ++i) {
        // With n = 2, pips 0, 1 and 2 are on and the rest off; n = -1 turns them all off.
        if (Pips[i]) Pips[i]->SetOn(static_cast<int>(i) <= n);
    }
}

void PipRow::RegisterTypes(platform::TypeRegistry& registry) {
    // PipRow is added after PipView, so finding it means both are registered.
    if (registry.find<PipRow>()) return;
    registry.add<PipView>("PipView")
        .base<BaseBehaviour>()
        .field("OffGraphic", &PipView::OffGraphic)
        .field("OnGraphic", &PipView::OnGraphic);
    registry.add<PipRow>("PipRow")
        .base<BaseBehaviour>()
        .field("PipPrefab", &PipRow::PipPrefab)
        .field("Container", &PipRow::Container)
        .field("Pips", &PipRow::Pips);
}
