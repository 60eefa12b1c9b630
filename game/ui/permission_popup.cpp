/*
 * Shows a scaled pop-up that leads into a permission request and comes back when the answer is no.
 * Close shrinks the content, then deactivates the object and makes the request; OnPermissionAnswer
 * either records the grant or reactivates the pop-up and bounces it, ready to be closed and asked
 * again. PopIn and ShrinkOut drive the same scale, so each cancels the other's tween first.
 */
#include "game/ui/permission_popup.h"

#include <algorithm>
#include <cctype>

#include "game/data/language_file_loader.h"
#include "game/framework/debug_log.h"
#include "game/framework/localization.h"
#include "game/framework/localization_languages.h"
#include "game/framework/service_locator.h"
#include "game/ui/permission_request.h"
#include "platform/core/resources.h"
#include "platform/core/text_asset.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"

namespace {

// A function-local static is built on first use, so it does not depend on the order in which other
// statics are initialized.
platform::Ref<PermissionPopup>& Current() {
    static platform::Ref<PermissionPopup> current;
    return current;
}

}  // namespace

PermissionPopup* PermissionPopup::get_Instance() { return Current().get(); }

void PermissionPopup::Awake() {
    BaseBehaviour::Awake();
    // The last pop-up to wake replaces any earlier one as the instance.
    Current() = platform::Ref<PermissionPopup>(this);
    if (!Content) Content = &gameObject();
    // A scene without the service still shows the pop-up; only the lookup is reported.
    languageLoader_ = ServiceLocator::Find<LanguageFileLoader>();
    if (!languageLoader_) DebugLog::LogError(kNoLanguageService);
}

void PermissionPopup::Show() {
    gameObject().SetActive(true);
    PopIn(kPopInSeconds);
    // The index runs over Texts, so kTexts needs at least as many entries; an unset label is
    // skipped.
    for (std::size_t i = 0; i < Texts.size(); ++i) {
        if (Texts[i]) Texts[i]->setText(kTexts[i]);
    }
}

void PermissionPopup::PopIn(float seconds) {
    if (!Content) return;
    platform::Transform& content = Content->transform();
    content.setLocalScale({kSmallScale, kSmallScale, kSmallScale});
    platform::Tween::Cancel(content);
    platform::Tween::Scale(content, {1.0f, 1.0f, 1.0f}, seconds).setEase(kPopInEase);
}

void PermissionPopup::ShrinkOut(std::function<void()> then, float seconds) {
    // Without Content the callback is dropped along with the animation, so Close would make no
    // request. Awake prevents this by falling back to the pop-up's own object.
    if (!Content) return;
    platform::Transform& content = Content->transform();
    content.setLocalScale({1.0f, 1.0f, 1.0f});
    platform::Tween::Cancel(content);
    platform::Tween::Scale(content, {kSmallScale, kSmallScale, kSmallScale}, seconds).setOnComplete(std::move(then));
}

void PermissionPopup::Close() {
    const platform::Ref<PermissionPopup> self(this);
    ShrinkOut(
        [self] {
            if (!self) return;
            self->gameObject().SetActive(false);
            // Runs only after the shrink has finished. The answer may come later still, so the
            // inner callback tests its own Ref again.
            PermissionRequest::Request([self](bool granted) {
                if (self) self->OnPermissionAnswer(granted);
            });
        },
        kShrinkSeconds);
}

void PermissionPopup::Bounce() {
    const platform::Ref<PermissionPopup> self(this);
    ShrinkOut(
        [self] {
            if (self) self->PopIn(kPopInSeconds);
        },
        kShrinkSeconds);
}

void PermissionPopup::OnPermissionAnswer(bool granted) {
    if (granted) {
        granted_ = true;
        return;
    }
    // Close left the object inactive, so it has to be active again before the bounce can be seen.
    gameObject().SetActive(true);
    Bounce();
}

std::string PermissionPopup::TableResourceName(const std::string& name) {
    return LocalizationLanguages::DefaultTableResource(name);
}

bool PermissionPopup::LoadLocalizationTable(const std::string& name) {
    const std::string resource = TableResourceName(name);
    const platform::Ref<platform::TextAsset> table = platform::Resources::Load<platform::TextAsset>(resource);
    if (!table) {
        // The full resource name is logged, not the short table name, to show exactly what was
        // looked for.
        DebugLog::LogError(kNoTable + resource);
        return false;
    }
    // Merged: the popup's terms join the loaded ones instead of replacing them.
    return Localization::LoadCsv(table->bytes(), true);
}
