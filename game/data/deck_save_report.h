#pragma once
// Reports a fighter's deck once its save has succeeded. The analytics install the reporter; before
// that nothing is reported.
#include <functional>

class CardDeck;
class OwnedUnitModel;

using DeckSaveReporter = std::function<void(const OwnedUnitModel& fighter, const CardDeck& deck)>;

void InstallDeckSaveReporter(DeckSaveReporter reporter);
void ReportDeckSaved(const OwnedUnitModel& fighter, const CardDeck& deck);
