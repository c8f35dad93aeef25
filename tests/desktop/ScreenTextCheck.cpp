#include "ScreenTextCheck.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "services/LocalAdMediation.h"

namespace qmtest {

namespace {

using engine::desktop::DrawnFrame;
using engine::desktop::DrawnText;
using engine::desktop::PixelRect;

constexpr float kSlack = 1.0f;
constexpr float kCoverAlpha = 0.5f;

std::string Describe(const PixelRect& r) {
  std::ostringstream out;
  out << "[" << r.x0 << "," << r.y0 << " - " << r.x1 << "," << r.y1 << "]";
  return out.str();
}

bool Scrolled(const DrawnText& t, const PixelRect& canvas) {
  return t.clip.x0 > canvas.x0 || t.clip.y0 > canvas.y0 || t.clip.x1 < canvas.x1 || t.clip.y1 < canvas.y1;
}

// Whether an image drawn after the text covers it (within its clip).
bool Covered(const DrawnText& t, const DrawnFrame& frame) {
  const PixelRect seen = t.ink.Intersect(t.clip);
  if (seen.Empty()) return true;
  return std::any_of(frame.images.begin(), frame.images.end(), [&](const engine::desktop::DrawnImage& image) {
    return image.order > t.order && image.alpha >= kCoverAlpha && image.box.Intersect(image.clip).Holds(seen);
  });
}

void CollectLabels(const engine::GameObject& object, std::vector<const engine::Label*>& out) {
  if (object.IsDestroyed() || !object.ActiveSelf()) return;
  for (const auto& c : object.Components()) {
    if (const auto* label = dynamic_cast<const engine::Label*>(c.get());
        label != nullptr && !label->IsDestroyed() && label->Enabled() && !label->text.empty() && label->color.a > 0) {
      out.push_back(label);
    }
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectLabels(object.Child(i), out);
}

// Whether the place where two texts meet is hidden, on the earlier one's
// side, by a window drawn between them (the later text lies on that window).
bool CoveredBetween(const DrawnText& a, const DrawnText& b, const PixelRect& both, const DrawnFrame& frame) {
  const auto first = std::min(a.order, b.order), last = std::max(a.order, b.order);
  return std::any_of(frame.images.begin(), frame.images.end(), [&](const engine::desktop::DrawnImage& image) {
    return image.order > first && image.order < last && image.alpha >= kCoverAlpha &&
           image.box.Intersect(image.clip).Holds(both);
  });
}

}  // namespace

std::vector<std::string> TextProblems(const engine::Engine& engine, const DrawnFrame& frame) {
  std::vector<std::string> problems;
  std::map<const void*, const DrawnText*> drawn;
  for (const DrawnText& t : frame.texts) drawn.emplace(t.label, &t);

  // Every label that should show text drew some.
  std::vector<const engine::Label*> labels;
  for (std::size_t i = 0; i < engine.RootCount(); ++i) CollectLabels(engine.Root(i), labels);
  for (const engine::Label* label : labels) {
    const std::string path = label->Object().Path();
    if (drawn.count(label) == 0) problems.push_back(path + ": holds \"" + label->text + "\" but drew no text");
  }

  std::vector<const DrawnText*> held;  // texts held to the overlap rule
  for (const DrawnText& t : frame.texts) {
    const bool scrolled = Scrolled(t, frame.canvas);
    if (scrolled && !t.clip.Holds(t.box, kSlack)) continue;  // a row partly scrolled out of its view
    if (Covered(t, frame)) continue;  // not seen: under a panel drawn over it
    if (!t.box.Holds(t.ink, kSlack)) {
      problems.push_back(t.path + ": text \"" + t.text + "\" " + Describe(t.ink) + " leaves its box " +
                         Describe(t.box));
    } else if (!t.clip.Holds(t.ink, kSlack)) {
      problems.push_back(t.path + ": text \"" + t.text + "\" " + Describe(t.ink) + " is cut off by " +
                         Describe(t.clip));
    }
    held.push_back(&t);
  }
  for (std::size_t i = 0; i < held.size(); ++i) {
    for (std::size_t j = i + 1; j < held.size(); ++j) {
      const PixelRect both = held[i]->ink.Intersect(held[j]->ink);
      if (both.Width() > kSlack && both.Height() > kSlack && !CoveredBetween(*held[i], *held[j], both, frame)) {
        problems.push_back(held[i]->path + ": text \"" + held[i]->text + "\" overlaps " + held[j]->path + " (\"" +
                           held[j]->text + "\") at " + Describe(both));
      }
    }
  }
  return problems;
}

std::vector<std::string> ThingsInStrip(const DrawnFrame& frame, const PixelRect& strip) {
  // The banner is what the strip is kept clear for.
  const std::string advert = std::string(LocalAdMediation::kOverlayName) + "/";
  auto isAdvert = [&](const std::string& path) { return path.rfind(advert, 0) == 0; };
  std::vector<std::string> found;
  for (const DrawnText& t : frame.texts) {
    if (isAdvert(t.path)) continue;
    const PixelRect seen = t.ink.Intersect(t.clip).Intersect(strip);
    if (seen.Width() > kSlack && seen.Height() > kSlack) found.push_back(t.path + " (\"" + t.text + "\")");
  }
  for (const auto& image : frame.images) {
    if (image.alpha <= 0 || image.box.Width() >= frame.canvas.Width() - kSlack || isAdvert(image.path)) continue;
    const PixelRect seen = image.box.Intersect(image.clip).Intersect(strip);
    if (seen.Width() > kSlack && seen.Height() > kSlack) found.push_back(image.path);
  }
  return found;
}

}  // namespace qmtest
