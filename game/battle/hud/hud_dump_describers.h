#pragma once
// The lines the battle HUD's widgets add to the platform's UI dump: the HP gauges' target and trail,
// the hands' cards and charges, and the timer. A host that prints the dump calls this once.

void RegisterHudDumpDescribers();
