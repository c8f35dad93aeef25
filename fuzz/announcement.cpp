// The announcement configuration reader: the title data's text to a record
// and the rules that adopt it. A text it refuses raises std::runtime_error;
// an adopted record reads back the same from its cache form, and one that
// carries a button's address carries only an address the system's opener
// takes. Anything else, a crash or a sanitizer finding is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "engine/Address.h"
#include "services/AnnouncementManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  AnnouncementManager::AnnouncementData record;
  try {
    record = AnnouncementManager::FromJson(text);
  } catch (const std::runtime_error&) {
    return 0;
  }
  if (!AnnouncementManager::IsValid(&record)) return 0;
  if (record.mode == "permanent" && !engine::IsOpenableAddress(record.url)) std::abort();
  const auto again = AnnouncementManager::FromJson(AnnouncementManager::ToJson(record));
  if (again.id != record.id || again.mode != record.mode || again.textKey != record.textKey ||
      again.buttonKey != record.buttonKey || again.url != record.url || !AnnouncementManager::IsValid(&again)) {
    std::abort();
  }
  return 0;
}
