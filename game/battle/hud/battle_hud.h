#pragma once
// The battle HUD's elements: 22 slots (the parts switched by index), either the parts of a HUD document
// or each made from its source object as an inactive copy under the HUD's container. Slot 2 is made
// elsewhere; slot 3 sits at the bottom right, placed from its own size. The HUD keeps the components the
// battle talks to on slots 0 (the message label), 1 (the main view), 4 (the opponent's hand) and 6 (the
// local hand), and 23 sub-view references, of which the battle reads 2 (message label), 3 (HUD view),
// 5 (local hand), 6 (opponent's hand) and 8 (touch marker).
#include <array>
#include <cstddef>
#include <string>

#include "game/battle/hud/battle_card_list.h"
#include "game/battle/hud/battle_hud_model.h"
#include "game/battle/hud/battle_hud_view.h"
#include "game/battle/hud/battle_opponent_card_list.h"
#include "game/battle/touch_marker_view.h"
#include "game/ui/localized_label.h"
#include "platform/core/component.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"

class BattleHud : public platform::Behaviour {
public:
    static constexpr std::size_t kSlotCount = 22;
    static constexpr std::size_t kSubViewCount = 23;
    static constexpr std::size_t kMessageLabelView = 2;
    static constexpr std::size_t kHudView = 3;
    static constexpr std::size_t kLocalCardsView = 5;
    static constexpr std::size_t kOpponentCardsView = 6;
    static constexpr std::size_t kTouchMarkerView = 8;
    static constexpr const char* kBindLog = "BattleHud: bind ";
    static constexpr const char* kSetupLog = "BattleHud: setup ";

    std::array<platform::Ref<platform::GameObject>, kSlotCount>& get_Sources() { return sources_; }
    const std::array<platform::Ref<platform::GameObject>, kSlotCount>& get_Elements() const {
        return elements_;
    }
    void set_Container(const platform::Ref<platform::Transform>& container) { container_ = container; }

    // A document's parts and sub-views give the kept references (Awake does it).
    void Awake() override;
    // The kept references not set yet: from the sub-view references, else from the parts' components.
    void ResolveViews();

    // The HUD's element components, so that the element copies keep them (each once).
    static void RegisterTypes(platform::TypeRegistry& registry);
    // The widgets with their prefab fields (battle_hud_types.cpp).
    static void RegisterHudWidgetTypes(platform::TypeRegistry& registry);

    // Keeps the set-up object's text, logs it and creates the elements.
    void Setup(const std::string& setup);
    void CreateElements();
    // The inactive copy stored in the slot; std::out_of_range for a slot outside 0-21, and a missing
    // source makes no copy (the slot stays empty).
    platform::Ref<platform::GameObject> CreateElement(const platform::Ref<platform::GameObject>& source,
                                                      std::size_t slot);
    void PlaceSlot3();
    const std::string& get_Setup() const { return setup_; }
    const std::array<platform::Ref<platform::GameObject>, kSlotCount>& get_Parts() const { return elements_; }
    // A part placed directly (a HUD document's own objects); std::out_of_range outside 0-21.
    void set_Part(std::size_t slot, const platform::Ref<platform::GameObject>& part);

    // The sub-view references; std::out_of_range outside 0-22.
    const platform::Ref<platform::Component>& get_SubView(std::size_t index) const;
    void set_SubView(std::size_t index, const platform::Ref<platform::Component>& view);
    platform::Ref<TouchMarkerView> get_TouchMarker() const;

    // Stores the model, logs it and refreshes the view.
    void Bind(const platform::Ref<BattleHudModel>& model);
    const platform::Ref<BattleHudModel>& get_Model() const { return model_; }

    // The kept references; none until CreateElements, and none where the copy lacks the component.
    const platform::Ref<LocalizedLabel>& get_MessageLabel() const { return messageLabel_; }
    const platform::Ref<BattleHudView>& get_HudView() const { return hudView_; }
    const platform::Ref<BattleOpponentCardList>& get_OpponentCards() const { return opponentCards_; }
    const platform::Ref<platform::GameObject>& get_ResultHidden() const { return elements_[5]; }
    const platform::Ref<BattleCardList>& get_LocalCards() const { return localCards_; }

private:
    std::string setup_;
    platform::Ref<platform::Transform> container_;
    std::array<platform::Ref<platform::GameObject>, kSlotCount> sources_;
    std::array<platform::Ref<platform::GameObject>, kSlotCount> elements_;
    platform::Ref<LocalizedLabel> messageLabel_;
    platform::Ref<BattleHudView> hudView_;
    platform::Ref<BattleOpponentCardList> opponentCards_;
    platform::Ref<BattleCardList> localCards_;
    std::array<platform::Ref<platform::Component>, kSubViewCount> subViews_{};
    platform::Ref<BattleHudModel> model_;
};
