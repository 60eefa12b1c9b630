/*
 * Fills the HUD's slots and keeps typed references to the components the battle uses. Two paths
 * lead there: Setup copies the source objects and looks the components up on the copies, while a
 * HUD that already has its parts goes through Awake and ResolveViews. Both write the typed
 * references and the sub-view array together, so that either way of asking gives the same
 * component. The container must be set before Setup, as copies are parented only while they are
 * being made.
 */
#include "game/battle/hud/battle_hud.h"

#include <stdexcept>

#include "game/framework/debug_log.h"
#include "platform/ui/rect_transform.h"

void BattleHud::Setup(const std::string& setup) {
    setup_ = setup;
    DebugLog::Log(std::string(kSetupLog) + setup);
    CreateElements();
}

namespace {

template <class T>
void RegisterOnce(platform::TypeRegistry& registry, const char* name) {
    // A type that is already registered is left as it is. The template keyword is needed because
    // what add<T> returns depends on T.
    if (!registry.find<T>()) registry.add<T>(name).template base<platform::Behaviour>();
}

template <class T>
platform::Ref<T> ComponentOf(const platform::Ref<platform::GameObject>& element) {
    return element ? element->GetComponent<T>() : nullptr;
}

}  // namespace

void BattleHud::RegisterTypes(platform::TypeRegistry& registry) {
    RegisterOnce<LocalizedLabel>(registry, "LocalizedLabel");
    // The typed references are not fields here, so a HUD made from a document gets them from Parts
    // and SubViews through ResolveViews.
    if (!registry.find<BattleHud>())
        registry.add<BattleHud>("BattleHud")
            .base<platform::Behaviour>()
            .field("Sources", &BattleHud::sources_)
            .field("Parts", &BattleHud::elements_)
            .field("SubViews", &BattleHud::subViews_);
    RegisterHudWidgetTypes(registry);
}

void BattleHud::CreateElements() {
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        // Slot 2 belongs to the scene's own set-up.
        if (slot != 2) CreateElement(sources_[slot], slot);
    }
    // Unlike ResolveViews, these lookups overwrite the kept references, even with none, and they
    // must follow the loop that fills the slots.
    messageLabel_ = ComponentOf<LocalizedLabel>(elements_[0]);
    hudView_ = ComponentOf<BattleHudView>(elements_[1]);
    opponentCards_ = ComponentOf<BattleOpponentCardList>(elements_[4]);
    localCards_ = ComponentOf<BattleCardList>(elements_[6]);
    subViews_[kMessageLabelView] = messageLabel_;
    subViews_[kHudView] = hudView_;
    subViews_[kLocalCardsView] = localCards_;
    subViews_[kOpponentCardsView] = opponentCards_;
    PlaceSlot3();
}

void BattleHud::Awake() {
    ResolveViews();
}

void BattleHud::ResolveViews() {
    const auto keep = [this]<class View>(platform::Ref<View>& kept, std::size_t view, std::size_t slot) {
        // A sub-view entry that is set decides alone: the part's component is looked up only when
        // the entry is empty, not when the cast yields nothing.
        if (!kept) kept = subViews_[view] ? subViews_[view].as<View>() : ComponentOf<View>(elements_[slot]);
        if (kept) subViews_[view] = kept;
    };
    keep(messageLabel_, kMessageLabelView, 0);
    keep(hudView_, kHudView, 1);
    keep(opponentCards_, kOpponentCardsView, 4);
    keep(localCards_, kLocalCardsView, 6);
}

// Only the object is stored. A component kept from an earlier part stays in use, since
// ResolveViews fills just the references that are missing.
void BattleHud::set_Part(std::size_t slot, const platform::Ref<platform::GameObject>& part) {
    if (slot >= kSlotCount) throw std::out_of_range("BattleHud: no part " + std::to_string(slot));
    elements_[slot] = part;
}

const platform::Ref<platform::Component>& BattleHud::get_SubView(std::size_t index) const {
    if (index >= kSubViewCount) throw std::out_of_range("BattleHud: no sub-view " + std::to_string(index));
    return subViews_[index];
}

void BattleHud::set_SubView(std::size_t index, const platform::Ref<platform::Component>& view) {
    if (index >= kSubViewCount) throw std::out_of_range("BattleHud: no sub-view " + std::to_string(index));
    subViews_[index] = view;
    if (index == kMessageLabelView) messageLabel_ = view.as<LocalizedLabel>();
    if (index == kHudView) hudView_ = view.as<BattleHudView>();
    if (index == kLocalCardsView) localCards_ = view.as<BattleCardList>();
    if (index == kOpponentCardsView) opponentCards_ = view.as<BattleOpponentCardList>();
}

platform::Ref<TouchMarkerView> BattleHud::get_TouchMarker() const {
    return subViews_[kTouchMarkerView].as<TouchMarkerView>();
}

void BattleHud::Bind(const platform::Ref<BattleHudModel>& model) {
    model_ = model;
    DebugLog::Log(std::string(kBindLog) + (model ? "BattleHudModel" : "none"));
    // The view reads nothing of the model yet: the refresh is the sub-views' own.
}

platform::Ref<platform::GameObject> BattleHud::CreateElement(
    const platform::Ref<platform::GameObject>& source, std::size_t slot) {
    if (slot >= kSlotCount) throw std::out_of_range("BattleHud: no element slot " + std::to_string(slot));
    if (!source) return nullptr;
    const platform::Ref<platform::GameObject> copy = platform::Object::Instantiate(source);
    elements_[slot] = copy;
    if (container_) copy->transform().SetParent(container_.get(), false);
    copy->SetActive(false);
    return copy;
}

void BattleHud::PlaceSlot3() {
    const platform::Ref<platform::GameObject>& element = elements_[3];
    if (!element) return;
    platform::RectTransform* const rect = dynamic_cast<platform::RectTransform*>(&element->transform());
    if (!rect) return;
    rect->setAnchorMin({1.0f, 0.0f});
    rect->setAnchorMax({1.0f, 0.0f});
    // Measured once both anchors sit on the corner point. A 100 by 40 element gets the position
    // (-250, 20): two and a half widths left of the corner and half a height up.
    const platform::Rect size = rect->rect();
    rect->setAnchoredPosition({size.width * -2.5f, size.height * 0.5f});
}
