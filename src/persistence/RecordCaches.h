#pragma once

// What keeps pointers into the live save record beyond one call: the gear
// controller's caches of the gear in use. When the record is replaced (a
// restore) they must let go, for none of the old record's entries exists any
// more.

#include "shell/ScreenLink.h"

class RecordCaches {
 public:
  virtual void ForgetRecordEntries() = 0;

  // The gear controller of the scene, if it has one.
  static inline ScreenLink<RecordCaches> Screen;

 protected:
  ~RecordCaches() = default;
};
