#pragma once
// The online battle's side of the versus link: while the battle scene runs engine mode 2 it pumps
// the client every frame, and the link's statuses go to the online match screen when there is one
// (a host without the screen keeps its own status handler).
class OnlineBattleLink {
public:
    OnlineBattleLink() = delete;

    // When the online mode is asked for.
    static void Begin();
    // Every frame of the online mode.
    static void Pump();
};
