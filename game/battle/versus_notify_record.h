#pragma once
// A record the versus client makes for the engine's notify; it carries nothing yet.

struct VersusNotifyRecord {
    VersusNotifyRecord() = default;
};
