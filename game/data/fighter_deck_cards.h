#pragma once
// A fighter's deck from a server deck record whose cards are written as numbers.
class OwnedUnitModel;
struct FighterDeckRecord;

// Cards that are not whole numbers are left out.
void AddFighterDeckCards(OwnedUnitModel& fighter, const FighterDeckRecord& deck);
