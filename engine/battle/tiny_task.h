#pragma once
// The running mode of the engine: initialisation, character viewer or battle.
#include <memory>

class BattleSequencer;
class ViewerSequencer;

namespace BattleCore {

class PlayerInterface;

class TinyTask {
public:
    virtual ~TinyTask() = default;
    virtual void update() = 0;
    virtual PlayerInterface* getPlayerInterface(int index) = 0;
    virtual bool isReady() = 0;
};

// Mode 4: waits for the common battle data.
class TinyTaskInit : public TinyTask {
public:
    void update() override;
    PlayerInterface* getPlayerInterface(int) override { return nullptr; }
    bool isReady() override { return loaded_ == 1; }

private:
    int loaded_ = 0;
};

// Mode 1: the character viewer.
class TinyTaskViewer : public TinyTask {
public:
    explicit TinyTaskViewer(std::unique_ptr<ViewerSequencer> viewer);
    ~TinyTaskViewer() override;
    void update() override;
    PlayerInterface* getPlayerInterface(int index) override;
    bool isReady() override { return false; }

private:
    std::unique_ptr<ViewerSequencer> viewer_;
};

// Any other mode: a battle.
class TinyTaskBattle : public TinyTask {
public:
    explicit TinyTaskBattle(std::shared_ptr<BattleSequencer> sequencer);
    ~TinyTaskBattle() override;
    void update() override;
    PlayerInterface* getPlayerInterface(int index) override;
    bool isReady() override;

private:
    std::shared_ptr<BattleSequencer> sequencer_;
};

}  // namespace BattleCore
