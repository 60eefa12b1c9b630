/*
 * Writes messages to an optional label and leaves opening and closing to the animator helper.
 */
#include "game/ui/match_message_panel.h"

#include "game/ui/popup_animator.h"
#include "platform/core/text_format.h"

void MatchMessagePanel::SetText(std::string text) {
    if (Label) Label->setText(std::move(text));
}

// The format "Round {0}" with the argument "2" gives "Round 2".
void MatchMessagePanel::SetText(std::string_view format, const std::string& argument) {
    SetText(platform::Format(format, {argument}));
}

std::string MatchMessagePanel::GetText() const { return Label ? Label->text() : std::string(); }

void MatchMessagePanel::Open() { PopupAnimator::Open(Animator.get()); }

void MatchMessagePanel::Close() { PopupAnimator::Close(Animator.get()); }
