#include "game/ui/localized_label.h"

#include "platform/core/game_object.h"
#include "platform/ui/text.h"

void LocalizedLabel::SetText(const std::string& text) {
    if (const platform::Ref<platform::Text> label = gameObject().GetComponent<platform::Text>())
        label->setText(text);
}
