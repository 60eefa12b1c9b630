/*
 * Keeps the selected index and the current content, and passes show, refresh and hide on to that
 * content.
 */
#include "game/ui/tab_selector.h"

#include <stdexcept>

void TabSelector::SetSelectedIndex(const int index) {
    selectedIndex_ = index;
    // Content changes before the listeners run, so they already see the new tab. With tabs 0 and
    // 1, selecting 5 stores 5 but keeps the old content.
    if (const auto it = table_.find(index); it != table_.end()) current_ = it->second.Content;
    selectionChanged_.Invoke(index);
}

void TabSelector::RegisterTab(const int index, TabEntry entry) {
    if (table_.contains(index)) {
        throw std::invalid_argument("TabSelector: tab " + std::to_string(index) + " is already registered");
    }
    // Copied here first, because the next line moves the entry away.
    tabs_.push_back(entry);
    table_.emplace(index, std::move(entry));
}

void TabSelector::ShowCurrent(const int argument) {
    // The screen selects a tab before it shows one: no content here is the screen's fault.
    if (!current_) throw std::logic_error("TabSelector: no tab is current");
    current_->Show(argument);
}

void TabSelector::RefreshCurrent(const int argument) {
    if (current_) current_->Refresh(argument);
}

void TabSelector::HideCurrent() {
    if (current_) current_->Hide();
}
