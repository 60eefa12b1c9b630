#pragma once
// A drop-down list: option texts, the selected index and a caption text that shows the selected
// option once RefreshShownValue runs. Setting a new value clamps it into the options and notifies the
// listeners in the order added. A click opens the option list (a second click closes it); a click on
// an option's row chooses that option and closes the list.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/object.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/selectable.h"

namespace platform {

class GameObject;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    using Listener = std::function<void(int)>;
    using ListenerId = std::uint64_t;

    Ref<Text> captionText;

    const std::vector<std::string>& options() const { return options_; }
    void ClearOptions() { options_.clear(); }
    void AddOptions(const std::vector<std::string>& options) {
        options_.insert(options_.end(), options.begin(), options.end());
    }
    int value() const { return value_; }
    void setValue(int value);
    void SetValueWithoutNotify(int value) { value_ = Clamp(value); }
    // The caption shows the selected option's text (empty when there is none).
    void RefreshShownValue();
    const std::string& shownText() const { return shown_; }

    // The id removes that listener again.
    ListenerId AddListener(Listener listener) {
        const ListenerId id = nextId_++;
        listeners_.emplace_back(id, std::move(listener));
        return id;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    // Opens the option list under the dropdown: "DropdownList", drawn above the rest of its canvas, with
    // one row per option ("Item0", "Item1" ...) of the dropdown's height, holding the option's text.
    virtual void Show();
    // Closes the open option list.
    void Hide();
    bool isExpanded() const { return static_cast<bool>(list_); }
    const Ref<GameObject>& optionList() const { return list_; }
    // Picks an option as a tap on its row does: sets the value and closes the list.
    void ChooseOption(int index);

    // A left click while interactable opens the list, or closes it when open.
    void OnPointerClick(PointerEventData& eventData) override;

    static constexpr const char* kListName = "DropdownList";
    static constexpr const char* kItemPrefix = "Item";
    // The option list's canvas draws above everything of a usual screen.
    static constexpr int kListSortingOrder = 30000;
    // A row's height when the dropdown has no height of its own.
    static constexpr float kDefaultRowHeight = 30.0f;

protected:
    // Destroys the option list's object.
    virtual void DestroyDropdownList(GameObject& list);

private:
    int Clamp(int value) const;

    std::vector<std::string> options_;
    int value_ = 0;
    std::string shown_;
    std::vector<std::pair<ListenerId, Listener>> listeners_;
    ListenerId nextId_ = 1;
    Ref<GameObject> list_;
};

// An option's row in an open list: a click chooses its option. It takes the press itself, so the
// dropdown it hangs under does not.
class DropdownItem final : public Selectable, public IPointerClickHandler {
public:
    Ref<Dropdown> owner;
    int index = 0;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace platform
