#pragma once
// The chest model's opening: the open sequence, then the looping second sequence until the chest is
// opened, then the third. Five callbacks of the reveal are run by the chest's own sequence events.
#include <array>
#include <functional>

#include "game/framework/base_behaviour.h"

class CutsceneSequence;
namespace platform {
class TypeRegistry;
}  // namespace platform

class ChestSequences : public BaseBehaviour {
public:
    using Callback = std::function<void()>;
    static constexpr std::size_t kCallbackCount = 5;

    static void RegisterType(platform::TypeRegistry& registry);

    void Setup(Callback first, Callback second, Callback third, Callback fourth, Callback fifth);
    void OnOpenFinished();
    void OnSecondFinished();
    void RunCallback1() { Run(0); }
    void RunCallback3() { Run(2); }
    void RunCallback4() { Run(3); }
    void RunCallback5() { Run(4); }
    void MarkOpened() { Opened = true; }
    void ClearEvents();

    platform::Ref<CutsceneSequence> OpenSequence;
    platform::Ref<CutsceneSequence> SecondSequence;
    platform::Ref<CutsceneSequence> ThirdSequence;
    // Which of RunCallback1, 3, 4 and 5 (by number) the end of the third sequence runs; 0 for none.
    int ThirdFinishedCallback = 5;
    std::array<Callback, kCallbackCount> Callbacks;
    bool Opened = false;

private:
    void Run(std::size_t index);
};
