#pragma once
// The character viewer: one character, described by the host's player set-up, loaded on the host's
// start and shown at the origin of stage 0. Every engine step runs its motion script in place; host
// messages switch its motion, show or hide its model, and a further set-up reloads another
// character. The viewer never ends by itself: the host requests another mode.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

#include "battle/util_state_machine.h"
#include "presentation/stage_model_controller.h"
#include "versus/player_battle_info.h"

class PlayerCharacter;

namespace BattleCore {
class PlayerInterface;
}

class ViewerSequencer : public zl::utility::utilStateMachine<ViewerSequencer> {
public:
    struct Config {};

    static constexpr int32_t kMessageSetPlayer = 1;
    static constexpr int32_t kMessageStart = 2;
    static constexpr int32_t kMessageChangeMotion = 8;
    static constexpr int32_t kMessageSetModelVisible = 10;
    // The only stage the viewer shows.
    static constexpr int32_t kStage = 0;
    // Payload layouts: the player set-up's character id and model variant; the motion name's
    // address; the visible flag.
    static constexpr size_t kCharacterIdOffset = 4;
    static constexpr size_t kModelVariantOffset = 8;
    static constexpr size_t kMotionNameOffset = 8;
    static constexpr uint32_t kChangeMotionSize = 16;
    static constexpr size_t kVisibleOffset = 4;
    static constexpr uint32_t kSetModelVisibleSize = 8;
    // A motion name is read up to this length: the fighter qualifies it into 128 bytes, so a longer
    // name could never be used whole, and a name the host forgot to terminate is not read beyond it.
    static constexpr size_t kMaxMotionNameLength = 127;

    // The viewer of the running mode; null while none exists.
    static ViewerSequencer* getInstance();

    ViewerSequencer();
    explicit ViewerSequencer(Config config);
    ~ViewerSequencer() override;
    ViewerSequencer(const ViewerSequencer&) = delete;
    ViewerSequencer& operator=(const ViewerSequencer&) = delete;

    // One engine step: the states, then the game clocks, then the events to the host.
    void update();
    // The viewer record's query interface, whatever side the host asks for.
    BattleCore::PlayerInterface* getPlayerInterface() const;

    int stateInit();
    int stateWaitStart();
    int stateLoad();
    int stateWaitLoad();
    int stateShow();
    int stateRun();
    int stateReload();

    const PlayerBattleInfo& player() const { return player_; }
    const std::shared_ptr<PlayerCharacter>& fighter() const { return fighter_; }
    bool isReloadRequested() const { return reloadRequested_ != 0; }
    const StageModelController& stage() const { return stage_; }
    int32_t sequenceDataId() const { return sequenceDataId_; }

private:
    void registerHandlers();
    void onSetPlayer(const void* data, uint32_t size);
    void onChangeMotion(const void* data, uint32_t size);
    void onSetModelVisible(const void* data, uint32_t size);
    // The character record's resources, its common data, the game parameters and the stage.
    bool everythingLoaded();
    // Starts the load of the record's character and tells the host.
    void startCharacterLoad();
    // One step of the shown fighter, held at the origin horizontally.
    void stepFighter(PlayerCharacter& fighter);

    PlayerBattleInfo player_;
    std::shared_ptr<PlayerCharacter> fighter_;
    uint8_t reloadRequested_ = 0;
    StageModelController stage_;
    int32_t sequenceDataId_ = -1;
    std::deque<uint32_t> handlerHandles_;
};
