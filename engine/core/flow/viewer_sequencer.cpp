/*
 * Creates the event queue and registers the viewer's message handlers on construction, flushes the
 * queue on each update, and removes both on destruction.
 */
#include "core/flow/viewer_sequencer.h"

#include "presentation/event_manager.h"
#include "presentation/event_queue.h"

namespace {
// Viewer host messages: player set-up, start, change motion, model visibility.
constexpr int32_t kViewerMessages[] = {1, 2, 8, 10};
}  // namespace

ViewerSequencer::ViewerSequencer() {
    EventQueue::createInstance();
    if (EventManager* events = EventManager::getInstance()) {
        for (int32_t id : kViewerMessages) {
            handlerHandles_.push_back(events->registerHandler(id, nullptr, [](int32_t, const void*, uint32_t) {}));
        }
    }
}

ViewerSequencer::~ViewerSequencer() {
    // The last flush has to come before destroyInstance, because afterwards there is no queue left
    // to flush.
    if (EventQueue* queue = EventQueue::getInstance()) queue->flush();
    EventQueue::destroyInstance();
    if (EventManager* events = EventManager::getInstance()) {
        // Uses the handles kept by the constructor; the deque stays empty if there was no event
        // manager then.
        for (uint32_t handle : handlerHandles_) events->removeHandler(handle);
    }
}

void ViewerSequencer::update() {
    if (EventQueue* queue = EventQueue::getInstance()) queue->flush();
}
