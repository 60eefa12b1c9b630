/*
 * Fills the notice label when the panel wakes and ties whichever buttons are set to the static
 * retry and quit actions.
 */
#include "game/boot/boot_notice_panel.h"

#include "game/services/scene_transition_service.h"
#include "platform/core/quit_request.h"
#include "platform/core/type_registry.h"

void BootNoticePanel::Awake() {
    ViewController::Awake();
    if (Message) Message->setText(Notice);
    // The listeners capture nothing and call static methods, so they do not depend on this panel,
    // which may go away when Retry replaces the loaded scenes.
    if (RetryButton) RetryButton->AddListener([] { Retry(); });
    if (QuitButton) QuitButton->AddListener([] { Quit(); });
}

void BootNoticePanel::Retry() {
    SceneTransitionService::Get().LoadScene(SceneTransitionService::kBootScene, [](bool) {}, false, 0);
}

void BootNoticePanel::Quit() {
    platform::QuitRequest::Quit();
}

void BootNoticePanel::RegisterType(platform::TypeRegistry& registry) {
    registry.add<BootNoticePanel>("BootNoticePanel")
        .base<ViewController>()
        .field("Notice", &BootNoticePanel::Notice)
        .field("Message", &BootNoticePanel::Message)
        .field("RetryButton", &BootNoticePanel::RetryButton)
        .field("QuitButton", &BootNoticePanel::QuitButton);
}
