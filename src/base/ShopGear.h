#pragma once

// What the shop adds to and takes from the player's gear lists, by the list
// rules of the gear controller: baits and groundbaits merge into a stack of
// their id, everything else is appended with the next InvId, a removal
// renumbers the later entries, a basket or chair replaces the old one. The
// callers save.

namespace ShopGear {

void AddNazhivka(int iNazhivkaId, int iCount);
void AddPrikorm(int iPrikormId, int iCount);
void AddLure(int iLureId);
void AddRod(int iRodId);
void AddReel(int iReelId);
void RemoveRod(int iRodInvId);
void RemoveReel(int iReelInvId);
void AddBusket(int iBusketId);
void AddChair(int iChairId);

}  // namespace ShopGear
