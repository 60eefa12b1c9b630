#pragma once
// The fighter collection screen: a state panel of four panels (the deck editor host 0, the fighter
// detail screen 1, the collection list 2 and the fighter page 3) over a fighter detail state whose
// selected tab always names the panel on show. Choosing a fighter in the list leads to its page; the
// back event walks back from the deck editor and the detail screen to the page, from the page to the
// list and from the list out of the screen.
#include <memory>
#include <vector>

#include "game/framework/base_behaviour.h"
#include "game/ui/ui_group_element.h"
#include "game/ui/view_controller.h"
#include "platform/core/object.h"

class DeckEditorPanel;
class FighterDetailState;
class OwnedUnitModel;
class StatePanelView;
class UnitCollectionItemView;
class UnitCollectionList;
class UnitDetailScreen;
class UnitUnlockPanel;
class ViewStackManager;

// On the root of each of the screen's four panels: the state panel's group adds it with the panel's
// state and then passes every state on; the panel on the same object plays in for its own state.
class CollectionTabElement : public BaseBehaviour, public UiGroupElement {
public:
    int OwnTab = -1;

    void InitializeElement() override {}
    void SetMode(int mode) override;
    void ApplyState(int state) override;
    void SetAnchor(platform::RectTransform* anchor) override { (void)anchor; }
    AnimatedPanel* GetPanel() override { return nullptr; }
};

class FighterCollectionScreen : public ViewController {
public:
    static constexpr int kDeckState = 0;
    static constexpr int kDetailState = 1;
    static constexpr int kListState = 2;
    static constexpr int kFighterPageState = 3;

    platform::Ref<StatePanelView> Panel;
    std::shared_ptr<FighterDetailState> State;
    platform::Ref<ViewStackManager> ViewStack;

    // The ViewController's initialisation: once.
    void Initialize();
    void Awake() override;
    void Start() override;
    void OnEnter(bool changed) override;
    void OnExit(bool changed) override;

    void OnBack();
    void ForwardPanelState(const int& state);
    void SelectUnit(const std::shared_ptr<OwnedUnitModel>& unit);
    void RefreshList();
    void OnItemClicked(UnitCollectionItemView& item);
    // A fighter without a list item is logged; the detail screen still gets it.
    void RebindUnit(const std::shared_ptr<OwnedUnitModel>& unit);
    void RefreshViews();
    void RefreshAndShowFighterPage();

    // The panels, once the state panel is bound (the list before).
    UnitCollectionList* get_List() const;
    DeckEditorPanel* get_DeckEditor() const;
    UnitDetailScreen* get_DetailScreen() const;
    UnitUnlockPanel* get_FighterPage() const;

protected:
    void OnDestroy() override;

private:
    // Binds the state panel, the list and the panels' callbacks; once.
    void Bind();
    void SetPanelState(int state);
    void OnFighterItemsChanged(const std::vector<std::shared_ptr<class FighterItemModel>>& items);
    void OnSelectionChanged(const std::shared_ptr<OwnedUnitModel>& unit);
    template <class T>
    T* ElementPart(std::size_t index) const;

    bool initialized_ = false;
    bool backListening_ = false;
    bool itemListening_ = false;
    bool boundDeckEditor_ = false;
};
