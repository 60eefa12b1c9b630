#pragma once
// A drop-down list: option texts, the selected index and a caption text that shows the selected
// option once RefreshShownValue runs. Setting a new value clamps it into the options and notifies the
// listeners in the order added.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/object.h"
#include "platform/ui/selectable.h"

namespace platform {

class Text;

class Dropdown final : public Selectable {
public:
    using Listener = std::function<void(int)>;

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

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }

private:
    int Clamp(int value) const;

    std::vector<std::string> options_;
    int value_ = 0;
    std::string shown_;
    std::vector<Listener> listeners_;
};

}  // namespace platform
