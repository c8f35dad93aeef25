#pragma once

// What the platform tells about the device and the application. The engine
// fills it at start; tests and the headless backend may set any field.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The device's system language, as the platform names it.
enum class SystemLanguage {
  Unknown,
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, ChineseSimplified,
  ChineseTraditional, Czech, Danish, Dutch, English, Estonian, Faroese, Finnish, French, German,
  Greek, Hebrew, Hindi, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean, Latvian,
  Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian,
  Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
};

// From a POSIX locale name such as "ru_RU.UTF-8", "zh_TW" or "C"; Unknown when unrecognised.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);
std::string_view SystemLanguageName(SystemLanguage language);

struct DeviceInfo {
  std::string model = "Headless";
  // 32 upper-case hexadecimal digits, stable for one data folder.
  std::string uniqueId;
  SystemLanguage systemLanguage = SystemLanguage::English;
  std::string appVersion;
  std::string appIdentifier;
  // What the platform says of the hardware. The window backend fills these
  // from the machine; elsewhere they describe an ordinary phone.
  std::string processorType = "ARMv8 Processor rev 4 (v8l)";
  std::string graphicsDeviceName = "Adreno (TM) 610";
  int systemMemoryMB = 4096;
};

// The id kept in `dataFolder`/device-id, made (from the entropy source) and
// stored on first use.
std::string LoadOrCreateDeviceId(const std::filesystem::path& dataFolder);

}  // namespace engine
