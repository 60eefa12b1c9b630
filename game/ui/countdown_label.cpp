/*
 * Each frame takes the frame time off the remaining seconds and writes the split into the text, or
 * the finished text once nothing remains.
 */
#include "game/ui/countdown_label.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/text_format.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

void CountdownLabel::SetIcon(const std::string& sprite) {
    if (!imageObject_) return;
    if (const auto image = imageObject_->GetComponent<platform::Image>()) image->setSprite(sprite);
}

void CountdownLabel::Update() {
    const platform::Ref<platform::Text> text =
        textObject_ ? textObject_->GetComponent<platform::Text>() : nullptr;
    if (remaining_ > 0) {
        remaining_ -= platform::Time::deltaTime();
        // fmod keeps the sign of the dividend.
        hours_ = std::floor(std::fmod(remaining_ / 3600.0f, 24.0f));
        // With 3725 seconds left, hours are 1, minutes floor(62.08 mod 60) = 2 and seconds 5.
        // Hours wrap at a day: 90000 seconds show 01:00:00.
        minutes_ = std::floor(std::fmod(remaining_ / 60.0f, 60.0f));
        seconds_ = std::floor(std::fmod(remaining_, 60.0f));
        if (text) text->setText(platform::Format(kFormat, {seconds_, minutes_, hours_}));
    } else {
        remaining_ = 0;
        if (text) text->setText(kFinishedText);
    }
}
