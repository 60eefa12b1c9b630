#pragma once
// The character viewer's frame: one fighter on show, driven by viewer host messages.
#include <cstdint>
#include <deque>

namespace BattleCore {
class PlayerInterface;
}

class ViewerSequencer {
public:
    ViewerSequencer();
    ~ViewerSequencer();
    ViewerSequencer(const ViewerSequencer&) = delete;
    ViewerSequencer& operator=(const ViewerSequencer&) = delete;

    void update();
    // The single player record's query interface; null until the viewer has a record.
    BattleCore::PlayerInterface* getPlayerInterface() const { return nullptr; }

private:
    std::deque<uint32_t> handlerHandles_;
};
