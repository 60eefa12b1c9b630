/*
 * Shows a notice that has to be accepted once and keeps the answer in the player preferences. Show
 * opens the first page unless acceptance is stored; Accept saves it and shrinks the popup away,
 * while the second button shrinks it and reopens on the other page. GatePassed combines the
 * current popup's stored acceptance with its shown_ and closed_ flags, so a caller can tell when
 * the notice is done with.
 */
#include "game/ui/notice_popup.h"

#include "game/data/language_file_loader.h"
#include "game/framework/debug_log.h"
#include "game/framework/localization.h"
#include "game/framework/localization_languages.h"
#include "game/framework/service_locator.h"
#include "platform/core/application.h"
#include "platform/core/player_prefs.h"
#include "platform/core/resources.h"
#include "platform/core/text_asset.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace {

platform::Ref<NoticePopup>& Current() {
    // A destroyed popup reads as none through the handle.
    static platform::Ref<NoticePopup> current;
    return current;
}

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}

}  // namespace

platform::Ref<NoticePopup> NoticePopup::get_Instance() { return Current(); }

void NoticePopup::set_Instance(const platform::Ref<NoticePopup>& popup) { Current() = popup; }

bool NoticePopup::StoredAcceptance() {
    // Either form counts: a non-zero number, or the bool held by PrefsValue. No popup is needed to
    // ask.
    if (platform::PlayerPrefs::GetInt(kAcceptedKey, 0) != 0) return true;
    return PrefsValue<bool>(kAcceptedKey, false).get_Value();
}

PrefsValue<bool>& NoticePopup::get_Accepted() {
    // Created on first use, so Show can ask even before Awake has run.
    if (!accepted_) {
        const bool earlier = platform::PlayerPrefs::GetInt(kAcceptedKey, 0) != 0;
        accepted_ = std::make_unique<PrefsValue<bool>>(kAcceptedKey, false);
        // Earlier builds stored the acceptance as the number 1: keep it accepted, in today's form.
        if (earlier && !accepted_->get_Value()) accepted_->set_Value(true);
    }
    return *accepted_;
}

void NoticePopup::Awake() {
    BaseBehaviour::Awake();
    Current() = platform::Ref<NoticePopup>(this);
    get_Accepted();
    textService_ = ServiceLocator::Find<LanguageFileLoader>();
    BindButtons();
}

void NoticePopup::OnDestroy() {
    // A later popup may have taken the slot, and this one going must not clear it.
    if (Current() == this) Current() = nullptr;
    BaseBehaviour::OnDestroy();
}

void NoticePopup::BindButtons() {
    // Awake and Show both call this; the flag keeps one click from running its handler twice.
    if (buttonsBound_) return;
    buttonsBound_ = true;
    if (acceptButton) acceptButton->AddListener([this] { Accept(); });
    if (secondButton) secondButton->AddListener([this] { CloseWithSecondHandler(); });
    if (linkButton) linkButton->AddListener([] { OpenLink(); });
}

void NoticePopup::Show(int unused) {
    (void)unused;
    // An accepted notice returns before shown_ is set, which is what lets GatePassed answer true
    // at once.
    if (get_Accepted().get_Value()) return;
    BindButtons();
    shown_ = true;
    closed_ = false;
    gameObject().SetActive(true);
    ShowFirstPage();
    if (label1) label1->setText(kTexts[0]);
    if (label2) label2->setText(kTexts[1]);
    if (label3) label3->setText(kTexts[2]);
    if (buttonLabel) buttonLabel->setText(kTexts[3]);
}

void NoticePopup::ShowFirstPage() {
    SetActive(pageA, false);
    SetActive(pageB, true);
}

void NoticePopup::ShowSecondPage() {
    SetActive(pageA, true);
    SetActive(pageB, false);
}

void NoticePopup::Accept() {
    get_Accepted().set_Value(true);
    // Saved before the animation, so the stored acceptance does not depend on the close finishing.
    platform::PlayerPrefs::Save();
    // The handle is checked on completion because the popup may be destroyed while it shrinks.
    PlayClose([self = platform::Ref<NoticePopup>(this)] {
        if (self) self->Hide();
    }, kCloseSeconds);
}

void NoticePopup::CloseWithSecondHandler() {
    PlayClose([self = platform::Ref<NoticePopup>(this)] {
        if (!self) return;
        // The page is switched while the popup is small, before it opens again; acceptance and
        // closed_ stay unchanged.
        self->ShowSecondPage();
        self->PlayOpenDefault();
    }, kCloseSeconds);
}

void NoticePopup::OpenLink() { platform::Application::OpenURL(kLinkUrl); }

void NoticePopup::Hide() {
    gameObject().SetActive(false);
    closed_ = true;
}

void NoticePopup::PlayOpen(float seconds) {
    platform::Transform& target = root ? *root : transform();
    target.setLocalScale({kSmallScale, kSmallScale, kSmallScale});
    // An earlier tween is cancelled first so that two do not drive the scale together.
    platform::Tween::Cancel(target);
    platform::Tween::Scale(target, {1.0f, 1.0f, 1.0f}, seconds).setEase(kOpenEase);
}

void NoticePopup::PlayClose(std::function<void()> then, float seconds) {
    platform::Transform& target = root ? *root : transform();
    // Shrinking starts from full size even if an opening was still in progress.
    target.setLocalScale({1.0f, 1.0f, 1.0f});
    platform::Tween::Cancel(target);
    platform::Tween::Scale(target, {kSmallScale, kSmallScale, kSmallScale}, seconds).setOnComplete(std::move(then));
}

// Returned by reference, so assigning to it replaces the loader for later calls.
NoticePopup::TableLoader& NoticePopup::Loader() {
    static TableLoader loader = [](std::string_view bytes, bool merge) { return Localization::LoadCsv(bytes, merge); };
    return loader;
}

void NoticePopup::LoadTextTable(const std::string& name) {
    if (!textService_) return;
    const std::string resource = LocalizationLanguages::DefaultTableResource(name);
    const platform::Ref<platform::TextAsset> table = platform::Resources::Load<platform::TextAsset>(resource);
    if (table) {
        Loader()(table->bytes(), true);
        return;
    }
    DebugLog::Log(kNoTextLine + resource);
    // A missing table still reaches the loader, with no bytes and merge on.
    Loader()(std::string_view(), true);
}

bool NoticePopup::GatePassed() {
    const platform::Ref<NoticePopup> popup = get_Instance();
    if (!popup) return true;
    if (!popup->get_Accepted().get_Value()) return false;
    // Accepted in an earlier run, the popup never showed: nothing to wait for.
    return popup->closed_ || !popup->shown_;
}

void NoticePopup::RegisterType(platform::TypeRegistry& registry) {
    registry.add<NoticePopup>("NoticePopup")
        .base<BaseBehaviour>()
        .field("root", &NoticePopup::root)
        .field("label1", &NoticePopup::label1)
        .field("label2", &NoticePopup::label2)
        .field("label3", &NoticePopup::label3)
        .field("pageA", &NoticePopup::pageA)
        .field("pageB", &NoticePopup::pageB)
        .field("buttonLabel", &NoticePopup::buttonLabel)
        .field("acceptButton", &NoticePopup::acceptButton)
        .field("secondButton", &NoticePopup::secondButton)
        .field("linkButton", &NoticePopup::linkButton);
}
