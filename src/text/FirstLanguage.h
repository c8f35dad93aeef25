#pragma once

#include <string>
#include <string_view>

#include "engine/DeviceInfo.h"

// The language a new player starts in, from the device's system language.
// Every code it gives has a table; devices whose language the game has no
// table for (Dutch and Serbo-Croatian among them) start in English.
std::string_view FirstLanguageCode(engine::SystemLanguage systemLanguage);

// The first language for the device the current engine runs on.
std::string SelectDefaultLanguage();
