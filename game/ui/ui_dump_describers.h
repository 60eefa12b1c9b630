#pragma once
// The lines the game's UI components add to the platform's UI dump: a panel's shown state, a dialog's
// priority and a gauge's value. A host that prints the dump calls this once.

void RegisterUiDumpDescribers();
