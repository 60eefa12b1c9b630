/*
 * Keeps one callback for the whole process: installing replaces the previous one, and reporting
 * calls it before returning.
 */
#include "game/data/deck_save_report.h"

#include <utility>

namespace {

DeckSaveReporter& installed() {
    static DeckSaveReporter reporter;
    return reporter;
}

}  // namespace

void InstallDeckSaveReporter(DeckSaveReporter reporter) {
    installed() = std::move(reporter);
}

void ReportDeckSaved(const OwnedUnitModel& fighter, const CardDeck& deck) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (installed()) installed()(fighter, deck);
}
