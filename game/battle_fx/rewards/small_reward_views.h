#pragma once
// Two small reward views: the popup of one fighter (name, class icon, portrait, a details toggle and a
// close button) and the notice panel of a granted gear item.
#include <functional>
#include <memory>
#include <string>

#include "game/framework/base_behaviour.h"
#include "game/ui/notice_panel_base.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class CatalogItemDef;
class GearItemDef;
class OwnedUnitModel;

// The popup's widgets, set by its prefab.
class FighterCardRefs : public BaseBehaviour {
public:
    platform::Ref<platform::Button> CloseButton;
    platform::Ref<platform::Text> NameText;
    platform::Ref<platform::Text> CaptionText;
    platform::Ref<platform::GameObject> Details;
    platform::Ref<platform::Image> ClassIcon;
    platform::Ref<platform::Image> Portrait;
};

class FighterCardPopup : public BaseBehaviour {
public:
    static constexpr const char* kCaptionFormat = "About {0}";

    platform::Ref<FighterCardRefs> Refs;
    std::function<void()> OnClosed;
    std::shared_ptr<OwnedUnitModel> Unit;

    void Setup(std::shared_ptr<OwnedUnitModel> unit, std::function<void()> onClosed);
    void ToggleDetails();
    void Close();
    static void HideObjectOf(platform::Component& component) { component.gameObject().SetActive(false); }

protected:
    void Awake() override;

private:
    bool listening_ = false;
};

class GearNoticePanel : public NoticePanelBase {
public:
    static constexpr const char* kWrongRecordFormat = "GearNoticePanel: {0} is no gear item";
    static constexpr const char* kMissingRowFormat = "GearNoticePanel: no equipment row for {0} ({1})";

    std::shared_ptr<GearItemDef> Item;
    platform::Ref<platform::Text> TitleText;

    // Another kind of record, a non-numeric metadata id or a missing row logs and still completes.
    void Setup(const std::shared_ptr<CatalogItemDef>& item, Callback onDone);
};
