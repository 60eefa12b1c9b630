#pragma once
// A tutorial step over a fighter list: once its target is there, it shows the target's list view
// filled with the player's fighters, and ends with success when one is chosen, after the shared item
// callback has run with that fighter. A target without a list view fails the step.
#include <functional>
#include <memory>
#include <vector>

#include "game/data/owned_unit_model.h"
#include "game/screens/tutorial/tutorial_action_base.h"
#include "game/screens/tutorial/tutorial_list_view.h"
#include "platform/core/object.h"

class TutorialListHelper : public TutorialActionBase {
public:
    using Fighter = std::shared_ptr<OwnedUnitModel>;
    // Shared by every list step; none set: choosing only ends the step.
    using ItemCallback = std::function<void(const Fighter& fighter)>;

    static constexpr const char* kNoListView = "TutorialListHelper: no list view on ";

    TutorialListHelper() = default;
    ~TutorialListHelper() override;

    static void SetItemCallback(ItemCallback callback);

    TutorialListView* get_ListView() const { return list_.get(); }

protected:
    void HookTarget() override;
    void OnStop() override;

private:
    // A list item's data: one fighter of the copied list.
    class FighterData : public platform::Object {
    public:
        explicit FighterData(Fighter unit) : Unit(std::move(unit)) {}
        Fighter Unit;
    };

    void OnItemChosen(UnitItemViewBase& item);
    void Release();

    platform::Ref<TutorialListView> list_;
    std::vector<std::unique_ptr<FighterData>> bound_;
};
