#pragma once
// Small steps the cell and reward fillers share: switching a widget's object only when its state
// differs, writing a label or an image that may be missing, upper-casing a title and playing a UI cue.
#include <algorithm>
#include <cctype>
#include <string>

#include "game/framework/game_object_util.h"
#include "game/services/sound_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class CellWidgets {
public:
    CellWidgets() = delete;

    static void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
        if (object) GameObjectUtil::SetActiveIfChanged(*object, shown);
    }
    template <class Widget>
    static void Show(const platform::Ref<Widget>& widget, bool shown) {
        if (widget) GameObjectUtil::SetActiveIfChanged(widget->gameObject(), shown);
    }
    static void SetText(const platform::Ref<platform::Text>& label, std::string text) {
        if (label) label->setText(std::move(text));
    }
    static void SetIcon(const platform::Ref<platform::Image>& image,
                        const platform::Ref<platform::Sprite>& sprite) {
        if (image) image->setSprite(sprite ? sprite->name() : std::string());
    }
    static std::string Upper(std::string text) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return text;
    }
    static void PlayCue(const char* cue) {
        if (const platform::Ref<SoundManager> sound = SoundManager::get_Instance()) sound->PlayCue(cue);
    }
};
