#pragma once

// Sharing a text with the phone's other apps: a subject, a body and the title
// of the app chooser. The local service (no share sheet on this platform)
// copies subject and body to the clipboard and says so in a small panel over
// the scene; tests put a recording service in its place.

#include <memory>
#include <string>
#include <vector>

struct ShareRequest {
  std::string subject;
  std::string text;
  std::string chooserTitle;
  friend bool operator==(const ShareRequest&, const ShareRequest&) = default;
};

class ShareService {
 public:
  virtual ~ShareService() = default;
  virtual void Share(const ShareRequest& request) = 0;

  // The service in use: the local one unless another was set.
  static ShareService& Current();
  // nullptr puts the local service back.
  static void Set(std::shared_ptr<ShareService> service);
};

// The clipboard gets the subject, a line break and the body; the panel shows
// the chooser title, "Copied to the clipboard" and a Close button. The shared
// texts themselves never reach a label: they carry characters (the emoji, the
// en dash) that the game's fonts do not draw.
class LocalShareService final : public ShareService {
 public:
  static constexpr const char* kPanelName = "SharePanel";
  void Share(const ShareRequest& request) override;
};

class RecordingShareService final : public ShareService {
 public:
  void Share(const ShareRequest& request) override { requests.push_back(request); }
  std::vector<ShareRequest> requests;
};
