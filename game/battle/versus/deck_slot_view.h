#pragma once
// One deck slot of the deck select popup: its deck's name, a highlight while selected, and a click
// that tells the popup.
#include <string>

#include "game/framework/base_behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class DeckSelectPopup;

class DeckSlotView : public BaseBehaviour {
public:
    platform::Ref<platform::Text> Label;
    platform::Ref<platform::GameObject> Highlight;
    // Clicks the slot when set.
    platform::Ref<platform::Button> ClickButton;

    void Set(int index, DeckSelectPopup* owner, const std::string& name, bool active);
    void ShowHighlight(bool shown);
    void OnClick();

    int index() const { return index_; }
    std::string labelText() const { return Label ? Label->text() : std::string(); }
    bool highlighted() const { return Highlight && Highlight->activeSelf(); }

protected:
    void Awake() override;

private:
    int index_ = 0;
    DeckSelectPopup* owner_ = nullptr;
};
