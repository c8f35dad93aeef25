#pragma once
// Tasks (quests): every location offers one, "catch N fish of one species
// there, optionally of a minimum length", for a prize in coins. Offers live in
// GameManager::QuestList (memory only, one per location in id order); the
// accepted tasks live in the save record's UserQuest.
//
// Offers and accepted tasks are separate values: an offer that a location
// shows for its accepted task is a copy of it, so reading an offer never
// changes the progress of the accepted task.

#include "model/Quest.h"

namespace StaticUtils {

// Rebuilds the offers of all fourteen locations and saves.
void UpdateQuestList();

Quest GenerateQuest(int locId, int userLevel);
int GetFishIdForQuest(int locId, int userLevel);
int GetFishCountForQuest(int userLevel, int locId);
// Whole centimetres; 0 for any length.
int GetFishMinLenForQuest(int userLevel, int FishId);
int GetFishPrizeForQuest(int userLevel, int FishId, int needCount);

// The player's accepted task at the location, or nullptr.
Quest* GetQuest(int locId);
// The location's offer with its Count reset to 0, or nullptr when it has none.
Quest* GetNewQuest(int locId);

bool RotanQuestCompleted();
// Whether the scripted hundred-sleeper task is accepted; keeps at most one of it.
bool RotanQuestStarted();

}  // namespace StaticUtils
