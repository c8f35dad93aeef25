/*
 * Hands the quest list refresh straight on to StaticUtils, keeping no state.
 */
#include "rules/Quests.h"
#include "shell/GameManager.h"

void GameManager::UpdateQuestList() { StaticUtils::UpdateQuestList(); }
