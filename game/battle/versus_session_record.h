#pragma once
// A record the versus client hands between the lobby and the battle scene for a session; it carries
// nothing yet.

struct VersusSessionRecord {
    VersusSessionRecord() = default;
};
