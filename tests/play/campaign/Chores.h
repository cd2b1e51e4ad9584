// What the campaign player does. Unless it says otherwise, a chore begins and ends in the town with nothing open, and
// does nothing when there is nothing to do or to do it with.
#pragma once

#include "play/campaign/Hands.h"

namespace vosk {
class SkillButton;
}

namespace vosk::campaign {

// ---- Town.cpp

// Collects what is done, and pays to finish what is nearly done.
void FinishWork(Hands& hands);
// These two give one order each, if they can. The buildings rise evenly.
bool Research(Hands& hands);
bool Build(Hands& hands);
// Sends the free workers where the stock is lowest.
void StaffProducers(Hands& hands);

// ---- Roster.cpp

void HealWounded(Hands& hands);
void CraftSpareItems(Hands& hands);
// Employs the rescued, and buys level-ups.
void Train(Hands& hands);

// ---- Errands.cpp

// The check-in and the package that greet the player.
void TakeGifts(Hands& hands);
void ClaimQuests(Hands& hands);
void Shop(Hands& hands);

// ---- Line.cpp

// Those that are worn out or outdated, as far as new ones can be paid.
void SellOldItems(Hands& hands);
// The next three begin and end on the defence line. Barricades go in front, turrets behind them, the survivors third.
void ArrangeLine(Hands& hands);
// Puts survivors who are off the line into any free cells.
void ManLine(Hands& hands);
// Whether most of the items stand that the line and the warehouse have room for.
bool IsLineBuilt();

// ---- Battle.cpp

void GoToLine(Hands& hands);
void GoToTown(Hands& hands);
// From the defence line to the town. True when the wave is cleared.
bool FightWave(Hands& hands);
// During a wave or a trip: on the first of the units that is about to fall.
void UseKit(Hands& hands, const SkillButton& kit, const List<Ref<Character>>& units);

// ---- Trips.cpp

// The first area that is open and not yet cleared, or 0.
int NewArea();
bool CanSetOut();
enum class TripEnd { NOT_MADE, FAILED, CLEARED };
// By a ticket where that can be done.
TripEnd MakeTrip(Hands& hands, int area);

}  // namespace vosk::campaign
