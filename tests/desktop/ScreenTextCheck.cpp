#include "ScreenTextCheck.h"

#include <algorithm>
#include <iomanip>
#include <map>
#include <sstream>

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "services/LocalAdMediation.h"

namespace qmtest {

namespace {

using engine::desktop::DrawnFrame;
using engine::desktop::DrawnImage;
using engine::desktop::DrawnText;
using engine::desktop::PixelRect;

constexpr float kSlack = 1.0f;
constexpr float kCoverAlpha = 0.5f;
// Pixel sizes are whole numbers; a size this close under the floor is rounding.
constexpr float kSizeSlack = 0.01f;

std::string Describe(const PixelRect& r) {
  std::ostringstream out;
  out << std::fixed << std::setprecision(1) << "[" << r.x0 << "," << r.y0 << " - " << r.x1 << "," << r.y1 << "]";
  return out.str();
}

std::string Units(float size) {
  std::ostringstream out;
  out << std::fixed << std::setprecision(1) << size;
  return out.str();
}

bool Scrolled(const DrawnText& t, const PixelRect& canvas) {
  return t.clip.x0 > canvas.x0 || t.clip.y0 > canvas.y0 || t.clip.x1 < canvas.x1 || t.clip.y1 < canvas.y1;
}

bool Hides(const DrawnImage& image, const DrawnText& t) { return image.order > t.order && image.alpha >= kCoverAlpha; }

// Whether an image drawn after the text covers it (within its clip).
bool Covered(const DrawnText& t, const DrawnFrame& frame) {
  const PixelRect seen = t.ink.Intersect(t.clip);
  if (seen.Empty()) return true;
  return std::any_of(frame.images.begin(), frame.images.end(), [&](const DrawnImage& image) {
    return Hides(image, t) && image.box.Intersect(image.clip).Holds(seen);
  });
}

// The parts of the text's ink that images drawn after it cover.
std::vector<PixelRect> HiddenParts(const DrawnText& t, const DrawnFrame& frame) {
  const PixelRect seen = t.ink.Intersect(t.clip);
  std::vector<PixelRect> hidden;
  for (const DrawnImage& image : frame.images) {
    if (!Hides(image, t)) continue;
    const PixelRect part = image.box.Intersect(image.clip).Intersect(seen);
    if (!part.Empty()) hidden.push_back(part);
  }
  return hidden;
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

// The widget that holds a label: the nearest ancestor that drew a picture
// over the middle of the label's box (a caption hung below an icon is held
// by what holds the icon, not by the icon).
void FindHolder(const engine::Label& label, const std::map<std::string, const DrawnImage*>& images,
                AuditedLabel& audited) {
  const PixelRect& box = audited.drawn->box;
  const float midX = (box.x0 + box.x1) / 2;
  const float midY = (box.y0 + box.y1) / 2;
  for (const engine::GameObject* up = label.Object().Parent(); up != nullptr; up = up->Parent()) {
    const auto found = images.find(up->Path());
    if (found == images.end()) continue;
    const PixelRect& r = found->second->box;
    if (midX < r.x0 || midX > r.x1 || midY < r.y0 || midY > r.y1) continue;
    audited.holderPath = found->first;
    audited.holder = r;
    const engine::GameObject* above = up->Parent();
    if (up->GetComponent<engine::Button>() != nullptr || up->GetComponent<engine::Toggle>() != nullptr) {
      audited.holderKind = "button";
    } else if (above != nullptr && (above->GetComponent<engine::VerticalLayout>() != nullptr ||
                                    (above->Parent() != nullptr &&
                                     above->Parent()->GetComponent<engine::ScrollList>() != nullptr))) {
      audited.holderKind = "row";
    } else {
      audited.holderKind = "panel";
    }
    return;
  }
}

const char* RoleName(engine::TextRole role) {
  switch (role) {
    case engine::TextRole::Body: return "body text";
    case engine::TextRole::Title: return "title";
    case engine::TextRole::Small: return "small caption";
  }
  return "text";
}

// Whether `path` is `holder` or lies inside it.
bool Inside(const std::string& path, const std::string& holder) {
  return path == holder || path.rfind(holder + "/", 0) == 0;
}

std::string RootOf(const std::string& path) { return path.substr(0, path.find('/')); }

// The size rules of the roles, on the sizes the layout asks for (best fit
// may still take a long translation down to the floor): a body text at the
// body floor or above; a title larger than every body text of the panel
// that holds it, its rows and inner panels included (the captions of the
// buttons on it are not its body).
void RoleProblems(const std::vector<AuditedLabel>& audited, std::vector<std::string>& problems) {
  for (const AuditedLabel& a : audited) {
    if (!a.judged || a.label == nullptr) continue;
    const std::string named = a.drawn->path + ": " + RoleName(a.label->role) + " \"" + a.drawn->text + "\" ";
    if (a.label->role == engine::TextRole::Body && a.label->fontSize < engine::kBodyTextFloor - kSizeSlack) {
      problems.push_back(named + "is laid out at " + Units(a.label->fontSize) + " units, below the body size of " +
                         Units(engine::kBodyTextFloor));
    }
    if (a.label->role != engine::TextRole::Title) continue;
    const AuditedLabel* largest = nullptr;
    for (const AuditedLabel& b : audited) {
      // A button's caption is not the body of the panel the button lies on;
      // the texts of a card that is itself a button are its title's body.
      const bool caption = b.holderKind == "button" && b.holderPath != a.holderPath;
      // A title no picture holds stands on its screen: the body is that screen's.
      const bool near = a.holderPath.empty() ? RootOf(b.drawn->path) == RootOf(a.drawn->path)
                                             : Inside(b.holderPath, a.holderPath);
      if (!b.judged || b.label == nullptr || b.label->role != engine::TextRole::Body || caption || !near) {
        continue;
      }
      if (largest == nullptr || b.label->fontSize > largest->label->fontSize) largest = &b;
    }
    if (largest != nullptr && a.label->fontSize <= largest->label->fontSize + kSizeSlack) {
      problems.push_back(named + "at " + Units(a.label->fontSize) + " units is not larger than the body text " +
                         largest->drawn->path + " (\"" + largest->drawn->text + "\") at " +
                         Units(largest->label->fontSize) + " in " +
                         (a.holderPath.empty() ? std::string("the screen") : a.holderPath));
    }
  }
}

}  // namespace

std::vector<AuditedLabel> AuditLabels(const engine::Engine& engine, const DrawnFrame& frame) {
  std::map<std::string, const DrawnImage*> images;  // the pictures that show, by object path
  for (const DrawnImage& image : frame.images) {
    if (image.alpha > 0) images[image.path] = &image;
  }
  std::map<const void*, const engine::Label*> live;
  std::vector<const engine::Label*> labels;
  for (std::size_t i = 0; i < engine.RootCount(); ++i) CollectLabels(engine.Root(i), labels);
  for (const engine::Label* label : labels) live.emplace(label, label);

  const float scale = frame.canvas.Width() > 0 ? frame.canvas.Width() / engine::kCanvasWidth : 1;
  std::vector<AuditedLabel> audited;
  for (const DrawnText& t : frame.texts) {
    AuditedLabel a;
    a.drawn = &t;
    a.canvasSize = t.fontPixels / scale;
    if (const auto it = live.find(t.label); it != live.end()) {
      a.label = it->second;
      FindHolder(*it->second, images, a);
    }
    const bool scrolled = Scrolled(t, frame.canvas);
    a.judged = !(scrolled && !t.clip.Holds(t.box, kSlack)) && !Covered(t, frame);
    if (a.judged) a.hidden = HiddenParts(t, frame);
    audited.push_back(std::move(a));
  }
  return audited;
}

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

  const std::vector<AuditedLabel> audited = AuditLabels(engine, frame);
  std::vector<const DrawnText*> held;  // texts held to the overlap rule
  for (const AuditedLabel& a : audited) {
    if (!a.judged) continue;
    const DrawnText& t = *a.drawn;
    const std::string named = t.path + ": text \"" + t.text + "\" ";
    if (a.canvasSize < engine::kTextFloor - kSizeSlack) {
      problems.push_back(named + "is drawn at " + Units(a.canvasSize) + " units, below the floor of " +
                         Units(engine::kTextFloor));
    }
    if (!t.box.Holds(t.ink, kSlack)) {
      problems.push_back(named + Describe(t.ink) + " leaves its box " + Describe(t.box));
    } else if (!a.holderPath.empty() && !a.holder.Holds(t.ink, kSlack)) {
      problems.push_back(named + Describe(t.ink) + " leaves its " + a.holderKind + " " + a.holderPath + " " +
                         Describe(a.holder));
    } else if (!t.clip.Holds(t.ink, kSlack)) {
      problems.push_back(named + Describe(t.ink) + " is cut off by " + Describe(t.clip));
    }
    held.push_back(&t);
  }
  RoleProblems(audited, problems);
  for (std::size_t i = 0; i < held.size(); ++i) {
    for (std::size_t j = i + 1; j < held.size(); ++j) {
      const PixelRect both = held[i]->ink.Intersect(held[j]->ink);
      if (both.Width() > kSlack && both.Height() > kSlack && !CoveredBetween(*held[i], *held[j], both, frame)) {
        problems.push_back(held[i]->path + ": text \"" + held[i]->text + "\" " + Describe(held[i]->ink) + " overlaps " +
                           held[j]->path + " (\"" + held[j]->text + "\") " + Describe(held[j]->ink) + " at " +
                           Describe(both));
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
