/*
 * Walks the object tree once a frame and turns images, text, lines, particles and sliders into
 * triangles for an SDL renderer. Draw sets the viewport, clip and counters that the rest of the
 * frame reads, then DrawObject recurses from the roots. Rects stay in an object's local units: an
 * Affine takes them to the canvas, and ToWindow takes that to window pixels. Textures are cached
 * by sprite name across frames. While recording_ is set, images, lines and labels are also noted
 * in frame_.
 */
#include "engine/desktop/SceneDrawer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/DurableFile.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Media.h"
#include "engine/Object.h"
#include "engine/ScrollClip.h"
#include "engine/Ui.h"

namespace engine::desktop {

namespace {

constexpr int kCornerSize = 128;
constexpr float kPressedShade = 0.78f;  // a held button's picture, of its colour
// In fractions of the texture, not pixels. It is also passed along with a null texture, where it
// has no effect.
constexpr SDL_FRect kWholeTexture{0, 0, 1, 1};

SDL_Color ToSdl(Color c) {
  // Clamped before scaling, as a value above 1 would not fit in a byte. A channel of 0.5 gives
  // 127.5, which lround takes to 128.
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return SDL_Color{channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Takes the hue in degrees from 0 up to 360 and the other two from 0 to 1. c is the gap between
// the strongest and the weakest channel, x the offset of the middle one, and m lifts all three to
// the lightness. Hue 120, saturation 0.45 and lightness 0.72 give c = 0.252, x = 0 and m = 0.594,
// so the colour is (0.594, 0.846, 0.594).
Color FromHsl(float hue, float saturation, float lightness) {
  const float c = (1 - std::fabs(2 * lightness - 1)) * saturation;
  const float h = hue / 60.0f;
  const float x = c * (1 - std::fabs(std::fmod(h, 2.0f) - 1));
  float r = 0, g = 0, b = 0;
  if (h < 1) r = c, g = x;
  else if (h < 2) r = x, g = c;
  else if (h < 3) g = c, b = x;
  else if (h < 4) g = x, b = c;
  else if (h < 5) r = x, b = c;
  else r = c, b = x;
  const float m = lightness - c / 2;
  return {r + m, g + m, b + m, 1};
}

// The Rec. 709 weights, put on the channels as they are with no gamma step; it serves to choose
// between dark and light caption ink.
float Luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

}  // namespace

// An asset name is a relative path below the asset folder; anything that
// could step out of it names no file.
bool IsSafeAssetName(const std::string& name) {
  // The backslash is refused because Windows takes it as a folder separator, while elsewhere it
  // would stay inside one path part and pass the test below.
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
  const std::filesystem::path p(name);
  // Whole parts are compared, so "a..b/c" passes and "a/../b" does not.
  return std::none_of(p.begin(), p.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

// Keeps the height at least minRatio times the width. A window that is too wide gets equal bars
// left and right; any other is used whole. A 1920 by 1080 window with minRatio 1.5 has a ratio of
// 0.5625, so the canvas becomes 720 wide at x = 600.
Viewport FitCanvas(int width, int height, float minRatio) {
  // A size of 0 becomes 1, so the ratio never divides by zero.
  Viewport v{0, 0, std::max(width, 1), std::max(height, 1)};
  const float ratio = static_cast<float>(v.height) / static_cast<float>(v.width);
  if (ratio < minRatio) {
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(v.height) / minRatio)));
    v.x = (v.width - w) / 2;
    v.width = w;
  }
  return v;
}

// Keeps the last part of the path and counts in code points, not bytes, so a letter of several
// bytes is not split. "ui/long_button_background" becomes "long button b" and an ellipsis: 13
// characters and one more, 14 in all.
std::string PlaceholderCaption(const std::string& sprite) {
  std::string name = sprite.substr(sprite.find_last_of('/') == std::string::npos ? 0 : sprite.find_last_of('/') + 1);
  std::u32string text = DecodeUtf8(name);
  std::replace(text.begin(), text.end(), U'_', U' ');
  constexpr std::size_t kMax = 14;
  if (text.size() > kMax) text = text.substr(0, kMax - 1) + U"\u2026";
  return EncodeUtf8(text);
}

// A 32-bit FNV-1a hash of the name picks the hue, so a sprite has the same colour in every run,
// which std::hash would not promise. Saturation and lightness are fixed, so tints differ in hue
// alone.
Color PlaceholderTint(const std::string& sprite) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : sprite) hash = (hash ^ c) * 16777619u;
  return FromHsl(static_cast<float>(hash % 360u), 0.45f, 0.72f);
}

SceneDrawer::SceneDrawer(SDL_Renderer* renderer, std::filesystem::path assetFolder)
    : renderer_(renderer), assets_(std::move(assetFolder)), text_(renderer) {}

// The renderer must still exist at this point, because destroying an SDL renderer frees its
// textures as well. A null entry in the cache is a picture that did not load.
SceneDrawer::~SceneDrawer() {
  for (auto& [name, picture] : pictures_) {
    if (picture.texture != nullptr) SDL_DestroyTexture(picture.texture);
  }
  if (corner_ != nullptr) SDL_DestroyTexture(corner_);
}

// Canvas y grows upwards from the bottom edge and window y downwards from the top, hence the
// subtraction. With a viewport at (600, 0), 1080 high, and a scale of 0.5, canvas point (100, 200)
// lands on (650, 980).
SDL_FPoint SceneDrawer::ToWindow(Vec2 canvas) const {
  const float k = viewport_.Scale();
  return SDL_FPoint{static_cast<float>(viewport_.x) + canvas.x * k,
                    static_cast<float>(viewport_.y + viewport_.height) - canvas.y * k};
}

// Gives the upright box around all four corners, since a turned or mirrored object can have any
// corner on any side. The box starts inside out, so the first corner sets every edge.
PixelRect SceneDrawer::WindowBox(const Affine& toCanvas, const Rect& rect) const {
  PixelRect box{1e9f, 1e9f, -1e9f, -1e9f};
  for (Vec2 corner : {Vec2{rect.x, rect.y}, Vec2{rect.x + rect.width, rect.y}, Vec2{rect.x, rect.y + rect.height},
                      Vec2{rect.x + rect.width, rect.y + rect.height}}) {
    const SDL_FPoint p = ToWindow(toCanvas.Apply(corner));
    box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x), std::max(box.y1, p.y)};
  }
  return box;
}

void SceneDrawer::Draw(const Engine& engine, const Viewport& viewport) {
  viewport_ = viewport;
  engine_ = &engine;
  // A window grown past half scale would stretch the half-size copies: they
  // go, and the full pictures load in their place as they are drawn.
  if (halfCopies_ > 0 && viewport_.Scale() > kHalfCopyScale) {
    for (auto it = pictures_.begin(); it != pictures_.end();) {
      if (!it->second.half) {
        ++it;
        continue;
      }
      // No null check is needed: Picture marks an entry as half only when it holds a texture.
      SDL_DestroyTexture(it->second.texture);
      it = pictures_.erase(it);
    }
    halfCopies_ = 0;
  }
  frame_ = DrawnFrame{};
  frame_.canvas = PixelRect{static_cast<float>(viewport.x), static_cast<float>(viewport.y),
                            static_cast<float>(viewport.x + viewport.width),
                            static_cast<float>(viewport.y + viewport.height)};
  // clip_ is in window pixels and counts from the start of the frame. canvasClip_ is in canvas
  // units and has a meaning only while cutting_ is true, that is, below an object that cuts its
  // children.
  clip_ = frame_.canvas;
  cutting_ = false;
  // One counter runs through images, lines and texts, so the records of the three kinds can be put
  // back in drawing order.
  order_ = 0;
  drawnItems_ = 0;
  for (const GameObject* root : engine.RootsInDrawOrder()) DrawObject(*root);
  text_.EndFrame();
}

// Draws the object first and its children over it. An inactive or destroyed object hides its whole
// subtree, as the return comes before the recursion. Clip state changed here is put back before
// the end, so siblings are not affected.
void SceneDrawer::DrawObject(const GameObject& object) {
  if (!object.ActiveSelf() || object.IsDestroyed()) return;
  const Affine toCanvas = object.CanvasTransform();
  const Rect rect = object.LocalRect();
  bool hasLabel = false;
  // An object's pictures lie under its own text and lines, whatever order they were added in.
  for (const auto& component : object.Components()) {
    if (component->IsDestroyed() || !component->Enabled()) continue;
    if (const auto* image = dynamic_cast<const Image*>(component.get())) {
      DrawImage(*image, ShownSprite(object, *image), toCanvas, rect, !HasLabelChild(object));
    }
  }
  for (const auto& component : object.Components()) {
    if (component->IsDestroyed() || !component->Enabled()) continue;
    if (dynamic_cast<const Image*>(component.get()) != nullptr) {
      continue;
    } else if (const auto* effect = dynamic_cast<const ParticleEffect*>(component.get())) {
      if (effect->IsPlaying()) DrawParticles(*effect, toCanvas, rect);
    } else if (const auto* label = dynamic_cast<const Label*>(component.get())) {
      DrawLabel(*label, toCanvas, rect);
      // Set even when the label's text is empty, so an object with an enabled label does not show
      // its input's text as well.
      hasLabel = true;
    } else if (const auto* line = dynamic_cast<const LineStrip*>(component.get())) {
      DrawLine(*line, toCanvas);
    }
  }
  if (!hasLabel) {
    if (const auto* input = object.GetComponent<TextInput>(); input != nullptr && input->Enabled()) {
      DrawTextInput(*input, toCanvas, rect);
    }
  }
  // A slider's handle, round, over its track at the value's place: what the
  // hand takes and follows.
  if (const auto* slider = object.GetComponent<Slider>(); slider != nullptr && slider->Enabled()) {
    const float width = slider->HandleWidth();
    // HandleX is taken as the handle's centre, so half the width comes off to reach its left edge.
    const Rect handle{slider->HandleX(slider->Value()) - width / 2, rect.y, width, rect.height};
    const float radius = std::min(width, rect.height) / 2;
    RoundedBox(toCanvas, handle, radius, Color{0.16f, 0.2f, 0.26f, slider->interactable ? 1.0f : 0.45f});
    // The inner face loses the same inset from its box and its radius, which keeps the dark rim
    // equally wide all round: a radius of 20 gives a rim of 6 and an inner radius of 14.
    const float inset = radius * 0.3f;
    RoundedBox(toCanvas, Rect{handle.x + inset, handle.y + inset, handle.width - 2 * inset, handle.height - 2 * inset},
               radius - inset, Color{0.96f, 0.97f, 0.98f, 1});
  }

  // A scrolling list or view shows its rows only inside its own box, and
  // draws none of those that lie wholly outside it.
  const bool clips = CutsChildren(object);
  SDL_Rect saved{};
  // All clip state is saved per call, on the stack, which is what lets one clipping object sit
  // inside another.
  const PixelRect savedClip = clip_;
  const Rect savedCanvasClip = canvasClip_;
  const bool wasCutting = cutting_;
  const bool wasClipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  if (clips) {
    if (wasClipped) SDL_RenderGetClipRect(renderer_, &saved);
    const PixelRect b = WindowBox(toCanvas, rect);
    SDL_Rect box{static_cast<int>(std::floor(b.x0)), static_cast<int>(std::floor(b.y0)),
                 static_cast<int>(std::ceil(b.x1 - b.x0)), static_cast<int>(std::ceil(b.y1 - b.y0))};
    // SDL replaces its clip rather than combining it, so without this step a nested list would
    // show rows outside the list around it.
    if (wasClipped) SDL_IntersectRect(&box, &saved, &box);
    SDL_RenderSetClipRect(renderer_, &box);
    // The unrounded counterpart of SDL's clip; it decides what is skipped and goes into the
    // record, but cuts no pixels itself.
    clip_ = clip_.Intersect(b);
    const Rect own = CanvasBounds(toCanvas, rect);
    // The outermost cutting object has no canvas clip above it to combine with, so its own bounds
    // are taken whole.
    canvasClip_ = cutting_ ? CutTo(own, canvasClip_) : own;
    cutting_ = true;
  }
  // A recording frame passes over none, so its record keeps every row with
  // the clip that cut it, as the tests read it.
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    const GameObject& child = object.Child(i);
    // The child's own box alone is tested, and a skipped child takes its whole subtree with it, so
    // the contents of a row are expected to lie inside the row.
    if (cutting_ && !recording_ && child.ActiveSelf() && !child.IsDestroyed() &&
        WhollyOutside(CanvasBounds(child.CanvasTransform(), child.LocalRect()), canvasClip_)) {
      continue;
    }
    DrawObject(child);
  }
  if (clips) {
    // saved was filled only if a clip was on before; otherwise null switches clipping off again.
    SDL_RenderSetClipRect(renderer_, wasClipped ? &saved : nullptr);
    clip_ = savedClip;
    canvasClip_ = savedCanvasClip;
    cutting_ = wasCutting;
  }
}

// Draws the rect as two triangles, so a rotation or skew in toCanvas is kept. The colour
// multiplies the texture, or fills the shape when the texture is null. Corners run clockwise from
// the top left and must stay in step with uvs: local y grows up while texture v grows down, so the
// rect's upper edge pairs with uv.y.
void SceneDrawer::Quad(SDL_Texture* texture, const Affine& toCanvas, const Rect& rect, SDL_FRect uv, Color color) {
  const SDL_Color c = ToSdl(color);
  // Tested after rounding, so an alpha below about 0.002 draws nothing at all.
  if (c.a == 0) return;
  const Vec2 corners[4] = {{rect.x, rect.y + rect.height},
                           {rect.x + rect.width, rect.y + rect.height},
                           {rect.x + rect.width, rect.y},
                           {rect.x, rect.y}};
  const SDL_FPoint uvs[4] = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) vertices[i] = SDL_Vertex{ToWindow(toCanvas.Apply(corners[i])), c, uvs[i]};
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, vertices, 4, kIndices, 6);
}

// Makes a white disc on first use, with its shape in the alpha alone, so the vertex colour decides
// the colour of a box. A failure is not remembered: the next call tries again, and RoundedBox
// draws square corners until one works.
SDL_Texture* SceneDrawer::Corner() {
  if (corner_ != nullptr) return corner_;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kCornerSize, kCornerSize, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s == nullptr) return nullptr;
  const float r = kCornerSize / 2.0f;
  for (int y = 0; y < kCornerSize; ++y) {
    // Rows are stepped by pitch, in bytes, since SDL may pad a row beyond its 128 * 4 bytes of
    // pixels.
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < kCornerSize; ++x) {
      // Measured from the pixel's centre. For x = 0, y = 64 that is (0.5, 64.5), so d is about
      // 63.502 and a about 0.498, which is stored as alpha 126.
      const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
      const float a = std::clamp(r - d, 0.0f, 1.0f);  // one pixel of soft edge
      row[x] = (static_cast<std::uint32_t>(a * 255.0f) << 24) | 0x00FFFFFFu;
    }
  }
  corner_ = SDL_CreateTextureFromSurface(renderer_, s);
  SDL_FreeSurface(s);
  if (corner_ != nullptr) SDL_SetTextureBlendMode(corner_, SDL_BLENDMODE_BLEND);
  return corner_;
}

void SceneDrawer::RoundedBox(const Affine& toCanvas, const Rect& rect, float radius, Color color) {
  SDL_Texture* disc = Corner();
  // Held to half the shorter side so that opposite corners cannot overlap. At exactly half, the
  // middle column or row has no size and is skipped below.
  radius = std::min({radius, rect.width / 2, rect.height / 2});
  if (disc == nullptr || radius <= 0) {
    Quad(nullptr, toCanvas, rect, kWholeTexture, color);
    return;
  }
  // Nine pieces: the disc's quarters at the corners, its middle line along
  // the edges and its centre inside.
  const float xs[4] = {rect.x, rect.x + radius, rect.x + rect.width - radius, rect.x + rect.width};
  const float ys[4] = {rect.y + rect.height, rect.y + rect.height - radius, rect.y + radius, rect.y};  // top down
  // Serves for v too, as the disc is symmetric. The two 0.5 entries give the middle pieces a slice
  // of no width, so they stretch the disc's centre line and not a part of its curve.
  const float us[4] = {0, 0.5f, 0.5f, 1};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const Rect piece{xs[col], ys[row + 1], xs[col + 1] - xs[col], ys[row] - ys[row + 1]};
      if (piece.width <= 0 || piece.height <= 0) continue;
      Quad(disc, toCanvas, piece, SDL_FRect{us[col], us[row], us[col + 1] - us[col], us[row + 1] - us[row]}, color);
    }
  }
}

// Uses the same limit as the clearing in Draw, so a half copy stays cached while the scale lasts.
// Before the first Draw there is no engine, and the full picture is chosen.
bool SceneDrawer::WantsHalfCopy(const std::string& sprite) const {
  if (engine_ == nullptr || viewport_.Scale() > kHalfCopyScale) return false;
  const SpriteInfo* info = const_cast<Engine*>(engine_)->Resources().Sprite(sprite);
  return info != nullptr && info->HasHalfCopy();
}

// Loads a picture when it is first asked for and remembers the outcome, failure included: a null
// entry keeps a missing file from being read and logged again on every frame. The texture still
// belongs to the cache. Callers must not destroy it or hold it past the next Draw, which may drop
// half copies.
SDL_Texture* SceneDrawer::Picture(const std::string& sprite) {
  if (auto it = pictures_.find(sprite); it != pictures_.end()) return it->second.texture;
  SDL_Texture* texture = nullptr;
  bool half = false;
  if (IsSafeAssetName(sprite) && !assets_.empty()) {
    // Read through the bounded reader: a FIFO or a device in the asset
    // folder must not hang the frame, nor a huge file fill the memory. A
    // half-size copy that is missing falls back to the full picture. The
    // file found is loaded; false when there is none.
    auto load = [&](const std::filesystem::path& file) {
      // Take hands over the surface, so it is freed here whether or not the upload worked. When
      // Take has nothing for the file, the ordinary read below follows.
      if (SDL_Surface* decoded = ahead_ != nullptr ? ahead_->Take(file) : nullptr) {
        texture = SDL_CreateTextureFromSurface(renderer_, decoded);
        SDL_FreeSurface(decoded);
        if (texture == nullptr) Log::Write("sprite: cannot load " + file.string() + ": " + SDL_GetError());
        return true;
      }
      const auto bytes = ReadFileIfPresent(file, kMaxPictureBytes);
      if (!bytes) return false;
      // The stream reads straight out of bytes, which must therefore live until decoding ends. The
      // 1 in the next call lets SDL_image close the stream, on failure too.
      SDL_RWops* in = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
      texture = in != nullptr ? IMG_LoadTexture_RW(renderer_, in, 1) : nullptr;
      if (texture == nullptr) Log::Write("sprite: cannot load " + file.string() + ": " + IMG_GetError());
      return true;
    };
    try {
      if (WantsHalfCopy(sprite)) half = load(assets_ / (sprite + ".half.png"));
      if (!half) load(assets_ / (sprite + ".png"));
    } catch (const std::system_error& e) {
      Log::Write(std::string("sprite: ") + e.what() + "; it is drawn as a placeholder");
    }
  }
  if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // load reports that a file was found, not that it became a texture, so the mark is dropped when
  // there is none. halfCopies_ then counts exactly the entries Draw has to clear.
  half = half && texture != nullptr;
  if (half) ++halfCopies_;
  pictures_.emplace(sprite, LoadedPicture{texture, half});
  return texture;
}

// A picture that carries its own text (a button with its caption) needs no
// placeholder caption under that text.
bool SceneDrawer::HasLabelChild(const GameObject& object) {
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    const GameObject& child = object.Child(i);
    // Only direct children are looked at, and an inactive one counts as well.
    if (!child.IsDestroyed() && child.GetComponent<Label>() != nullptr) return true;
  }
  return false;
}

// Returns a reference to a name held elsewhere, meant for use during the current draw and not for
// keeping.
const std::string& SceneDrawer::ShownSprite(const GameObject&, const Image& image) const {
  if (engine_ == nullptr) return image.sprite;
  return *CurrentFrame(*engine_, image).sprite;
}

void SceneDrawer::DrawImage(const Image& image, const std::string& sprite, const Affine& toCanvas, const Rect& rect,
                            bool caption) {
  Color color = image.color;
  // A held button sinks a shade, so a tap is seen before it is let go.
  if (engine_ != nullptr && &image.Object() == engine_->HeldButton()) {
    color = Color{color.r * kPressedShade, color.g * kPressedShade, color.b * kPressedShade, color.a};
  }
  const PixelRect box = WindowBox(toCanvas, rect);
  // Recorded before the visibility test, so the record also lists images out of view, with the
  // clip that applied to them.
  if (recording_) frame_.images.push_back(DrawnImage{image.Object().Path(), sprite, box, clip_, color.a, order_++});
  // An image wholly outside what shows (a panel waiting off the canvas to
  // slide in) costs nothing: its picture is not even loaded until it shows.
  if (box.Intersect(clip_).Empty()) return;
  ++drawnItems_;
  // An empty name asks for a plain rectangle in the image's colour; it is not a missing picture.
  if (sprite.empty()) {
    Quad(nullptr, toCanvas, rect, kWholeTexture, color);
  } else if (SDL_Texture* picture = Picture(sprite)) {
    NineSlice(picture, sprite, toCanvas, rect, color);
  } else {
    // Draw does not reset this count, so it adds up over frames, unlike drawnItems_.
    ++placeholders_;
    placeholderNames_.insert(sprite);
    DrawPlaceholder(sprite, color, toCanvas, rect, caption);
  }
}

// Cuts the picture into a grid of nine: corners keep their size, edges stretch along one axis and
// the centre along both. Without usable border data the picture is stretched whole.
void SceneDrawer::NineSlice(SDL_Texture* texture, const std::string& sprite, const Affine& toCanvas,
                            const Rect& rect, Color color) {
  const SpriteInfo* info = engine_ != nullptr ? const_cast<Engine*>(engine_)->Resources().Sprite(sprite) : nullptr;
  if (info == nullptr || !info->NineSlice() || info->width <= 0 || info->height <= 0) {
    Quad(texture, toCanvas, rect, kWholeTexture, color);
    return;
  }
  // Borders keep their pixel size in canvas units (one picture pixel per
  // unit on the reference canvas), shrunk together when the box is smaller.
  const float kx = std::min(1.0f, rect.width / static_cast<float>(info->borderLeft + info->borderRight));
  const float ky = std::min(1.0f, rect.height / static_cast<float>(info->borderBottom + info->borderTop));
  // Borders of 30 and 30 in a box 40 wide give kx = 40 / 60, so each takes 20 and the middle
  // column vanishes. When both are 0 in a box with width, the float division gives infinity and
  // min settles on 1.
  const float l = info->borderLeft * kx, r = info->borderRight * kx;
  const float b = info->borderBottom * ky, t = info->borderTop * ky;
  const float W = static_cast<float>(info->width), H = static_cast<float>(info->height);
  const float xs[4] = {rect.x, rect.x + l, rect.x + rect.width - r, rect.x + rect.width};
  const float ys[4] = {rect.y + rect.height, rect.y + rect.height - t, rect.y + b, rect.y};  // top down
  // The cuts in the texture use the unshrunk borders, as fractions of the size in info and not of
  // the loaded texture, so they hold for a half-size copy too.
  const float us[4] = {0, info->borderLeft / W, 1 - info->borderRight / W, 1};
  const float vs[4] = {0, info->borderTop / H, 1 - info->borderBottom / H, 1};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const Rect piece{xs[col], ys[row + 1], xs[col + 1] - xs[col], ys[row] - ys[row + 1]};
      if (piece.width <= 0 || piece.height <= 0) continue;
      Quad(texture, toCanvas, piece, SDL_FRect{us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}, color);
    }
  }
}

void SceneDrawer::DrawLine(const LineStrip& line, const Affine& toCanvas) {
  const SDL_Color c = ToSdl(line.color);
  if (line.points.size() < 2 || c.a == 0 || line.width <= 0) return;
  // hypot(a, b) is the object's scale along its x axis, whatever its rotation. A width of 10 at
  // viewport scale 0.5 in an object scaled by 2 gives half = 5 pixels.
  const float half = line.width * viewport_.Scale() * std::hypot(toCanvas.a, toCanvas.b) / 2;
  std::vector<SDL_FPoint> at;
  at.reserve(line.points.size());
  // Points go to window pixels before the quads are built, so the line is equally thick in every
  // direction even in an unevenly stretched object.
  for (Vec2 p : line.points) at.push_back(ToWindow(toCanvas.Apply(p)));
  // One quad per segment, each reaching half a width past its ends, so the
  // joins of a bending line leave no gaps.
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  vertices.reserve(at.size() * 4);
  indices.reserve(at.size() * 6);
  for (std::size_t i = 1; i < at.size(); ++i) {
    const float dx = at[i].x - at[i - 1].x, dy = at[i].y - at[i - 1].y;
    const float length = std::hypot(dx, dy);
    // Two equal points have no direction, and dividing by their length would give corners that are
    // not numbers.
    if (length <= 0) continue;
    // (ux, uy) is the direction at half the line's width, and (-uy, ux) is the same step turned
    // sideways. From (0, 0) to (10, 0) with half = 2, the quad covers x from -2 to 12 and y from
    // -2 to 2.
    const float ux = dx / length * half, uy = dy / length * half;
    const SDL_FPoint a{at[i - 1].x - ux, at[i - 1].y - uy}, b{at[i].x + ux, at[i].y + uy};
    // Taken before the four corners are added: all segments go out in one call, so each one's
    // indices count from its own first vertex.
    const int first = static_cast<int>(vertices.size());
    for (SDL_FPoint p : {SDL_FPoint{a.x - uy, a.y + ux}, SDL_FPoint{b.x - uy, b.y + ux}, SDL_FPoint{b.x + uy, b.y - ux},
                         SDL_FPoint{a.x + uy, a.y - ux}}) {
      vertices.push_back(SDL_Vertex{p, c, SDL_FPoint{0, 0}});
    }
    for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(first + k);
  }
  if (!indices.empty()) {
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
  }
  // Outside the check above, so a line whose points all coincide is recorded although nothing was
  // drawn.
  if (recording_) {
    DrawnLine drawn{line.Object().Path(), {}, half * 2, line.color.r, line.color.g, line.color.b, line.color.a, order_++};
    for (SDL_FPoint p : at) drawn.points.push_back(PixelPoint{p.x, p.y});
    frame_.lines.push_back(std::move(drawn));
  }
}

// No particle is stored. Place, size and alpha are worked out anew each frame from the elapsed
// time and the particle's number, so the same elapsed time gives the same picture.
void SceneDrawer::DrawParticles(const ParticleEffect& effect, const Affine& toCanvas, const Rect& rect) {
  if (engine_ == nullptr) return;
  const ParticleInfo* look = const_cast<Engine*>(engine_)->Resources().Particle(effect.Object().Name());
  if (look == nullptr || look->count <= 0 || look->lifetime <= 0) return;
  SDL_Texture* picture = Picture(look->sprite);
  const SpriteInfo* info = const_cast<Engine*>(engine_)->Resources().Sprite(look->sprite);
  const float size = info != nullptr ? static_cast<float>(info->width) : 64.0f;
  const double elapsed = effect.Elapsed();
  const Vec2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
  for (int i = 0; i < look->count; ++i) {
    // Each particle rises for its lifetime, starting a share of it after the
    // one before, from its own place in the spread; the pattern repeats.
    const double start = look->lifetime * i / look->count;
    // With 10 particles and a lifetime of 2, particle 3 starts at 0.6. At elapsed 5 it has run for
    // 4.4, which is age 0.4 in cycle 2.
    if (elapsed < start) continue;
    const double age = std::fmod(elapsed - start, look->lifetime);
    const auto cycle = static_cast<std::uint32_t>((elapsed - start) / look->lifetime);
    // The cycle is mixed in so that a particle keeps its place for one life and gets another when
    // it starts again.
    std::uint32_t hash = (static_cast<std::uint32_t>(i) * 2654435761u) ^ (cycle * 40503u);
    hash ^= hash >> 13;
    // The remainder runs from 0 to 999, so side lies between -0.5 and 0.499 of the spread.
    const float side = (static_cast<float>(hash % 1000) / 1000.0f - 0.5f) * look->spread;
    const float t = static_cast<float>(age / look->lifetime);
    // Fades in over the first quarter of the life and out over the last third: t = 0.1 gives 0.4,
    // t = 0.5 gives 1 and t = 0.9 gives 0.3.
    const float alpha = std::min(1.0f, 4 * t) * std::min(1.0f, 3 * (1 - t));
    const float s = size * (0.6f + 0.4f * t);
    // The sway goes 12 units to either side, about one full swing per life, and i shifts it so
    // that neighbours do not move in step. rise is multiplied by age and not by t, so it is a
    // speed: a longer life climbs higher.
    const Vec2 at{centre.x + side + 12 * std::sin(6.28f * t + i), centre.y + look->rise * static_cast<float>(age)};
    const Rect box{at.x - s / 2, at.y - s / 2, s, s};
    if (picture != nullptr) {
      Quad(picture, toCanvas, box, kWholeTexture, Color{1, 1, 1, alpha});
    } else {
      ++placeholders_;
      placeholderNames_.insert(look->sprite);
      DrawPlaceholder(look->sprite, Color{1, 1, 1, alpha}, toCanvas, box, false);
    }
  }
}

void SceneDrawer::DrawPlaceholder(const std::string& sprite, Color color, const Affine& toCanvas, const Rect& rect,
                                  bool withCaption) {
  // The image's colour is multiplied in, alpha included, so fading and the held button's shade
  // show on a placeholder too.
  const Color tint = Multiply(PlaceholderTint(sprite), color);
  const float radius = std::min(24.0f, std::min(rect.width, rect.height) / 4);
  RoundedBox(toCanvas, rect, radius, Color{tint.r * 0.55f, tint.g * 0.55f, tint.b * 0.55f, tint.a});
  // At most an eighth of the shorter side, where the radius is a quarter or 24, so the inner
  // radius stays above zero: a 40 by 16 box has a radius of 4 and a border of 2.
  const float border = std::min(4.0f, std::min(rect.width, rect.height) / 8);
  RoundedBox(toCanvas, Rect{rect.x + border, rect.y + border, rect.width - 2 * border, rect.height - 2 * border},
             radius - border, tint);
  if (!withCaption) return;

  const float ppu = viewport_.Scale() * std::hypot(toCanvas.a, toCanvas.b);
  const std::string caption = PlaceholderCaption(sprite);
  const auto chars = static_cast<float>(DecodeUtf8(caption).size());
  // Estimated without laying out text, at 0.6 of the size per character and one size to spare. A
  // 200 by 50 box at one pixel per unit with 9 characters allows 15 by height and 31.25 by width,
  // so 15 is used. Below 8 pixels the caption is left out.
  const float pixels = std::min(rect.height * ppu * 0.3f, rect.width * ppu / (chars * 0.6f + 1));
  if (pixels < 8 || chars == 0) return;
  TextStyle style;
  style.text = caption;
  style.pixelSize = static_cast<int>(pixels);
  style.bold = true;
  const Color ink = Luminance(tint) > 0.5f ? Color{0.08f, 0.08f, 0.1f, tint.a} : Color{1, 1, 1, tint.a};
  DrawText(style, static_cast<int>(TextAlign::Center), ink, toCanvas, rect, ppu);
}

// Settles the text in a fixed order: pixel size, then cutting of lines, then best fit, then
// placing. Cutting must precede best fit, which would otherwise shrink the text for lines that are
// about to go.
void SceneDrawer::DrawLabel(const Label& label, const Affine& toCanvas, const Rect& rect) {
  const float ppu = viewport_.Scale() * std::hypot(toCanvas.a, toCanvas.b);
  if (ppu <= 0 || label.text.empty()) return;
  // A label far outside what shows is not laid out, unless the drawing is
  // recorded (the record measures every text). Its letters may spill past its
  // box, so only a box that misses the view by its own size counts as far.
  if (!recording_) {
    const PixelRect box = WindowBox(toCanvas, rect);
    const PixelRect reach{box.x0 - box.Width(), box.y0 - box.Height(), box.x1 + box.Width(), box.y1 + box.Height()};
    // An empty box has no size to judge the distance by, so its label is laid out regardless.
    if (!box.Empty() && reach.Intersect(clip_).Empty()) return;
  }
  ++drawnItems_;
  TextStyle style;
  style.text = label.text;
  style.font = label.font;
  style.bold = label.bold;
  style.rightToLeft = label.rightToLeft;
  style.language = label.language;
  // The floor holds on the canvas, so a label in a scaled-down group is drawn no smaller either.
  const int floor = FloorPixels();
  style.pixelSize = std::clamp(std::max(static_cast<int>(std::lround(label.fontSize * ppu)), floor), 1, 512);
  style.maxWidth = rect.width > 0 ? static_cast<int>(std::ceil(rect.width * ppu)) : 0;
  const int alignment = static_cast<int>(label.alignment);
  const bool boxed = rect.width > 0 && rect.height > 0;
  // The lower bound is held to the chosen size, so the search range cannot turn over when
  // minFontSize exceeds fontSize. Without best fit it is the chosen size, and cutting tests the
  // size that will be drawn.
  const int smallest = label.bestFit ? std::clamp(std::max(static_cast<int>(std::lround(label.minFontSize * ppu)), floor),
                                                  1, style.pixelSize)
                                     : style.pixelSize;
  if (label.truncate && boxed) {
    // Whole lines from the end go until the rest fits at the smallest size.
    TextStyle smallestStyle = style;
    smallestStyle.pixelSize = smallest;
    // Text is cut only at its own line breaks, so a single remaining line stays even if it does
    // not fit. Both styles must lose the line together, since one is measured and the other drawn.
    for (std::size_t cut = style.text.rfind('\n'); cut != std::string::npos && !Fits(smallestStyle, alignment, toCanvas, rect, ppu);
         cut = style.text.rfind('\n')) {
      style.text.resize(cut);
      smallestStyle.text = style.text;
    }
  }
  if (label.bestFit && boxed) style.pixelSize = BestFitSize(style, alignment, smallest, toCanvas, rect, ppu);
  const PlacedText placed = PlaceText(style, alignment, toCanvas, rect, ppu);
  if (placed.image.texture == nullptr) return;
  // The offset is outlineWidth times half the pixel size, at least one pixel, then divided by ppu
  // into local units: 0.1 at 40 pixels gives 2 pixels.
  if (label.outlineWidth > 0 && label.outlineColor.a > 0) {
    // Eight copies in the outline's colour around the text, then the text over them.
    const float radius = std::max(1.0f, label.outlineWidth * static_cast<float>(style.pixelSize) * 0.5f) / ppu;
    Color ink = label.outlineColor;
    // Without this the outline would stay behind while the text fades out.
    ink.a *= label.color.a;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if (dx == 0 && dy == 0) continue;
        Rect r = placed.where;
        r.x += static_cast<float>(dx) * radius;
        r.y += static_cast<float>(dy) * radius;
        Quad(placed.image.texture, toCanvas, r, kWholeTexture, ink);
      }
    }
  }
  Quad(placed.image.texture, toCanvas, placed.where, kWholeTexture, label.color);
  if (recording_) {
    // The record keeps the label's address, so that pointer is good only while the label exists.
    // style.text is the text after cutting, not the label's full text.
    frame_.texts.push_back(DrawnText{&label, label.Object().Path(), style.text, WindowBox(toCanvas, rect),
                                     WindowBox(toCanvas, placed.ink), clip_,
                                     static_cast<float>(style.pixelSize), order_++});
  }
}

int SceneDrawer::FloorPixels() const {
  // A hair under the exact product, so 28 units at a whole-pixel scale stay that pixel size.
  return std::max(1, static_cast<int>(std::ceil(kTextFloor * viewport_.Scale() - 0.01f)));
}

// Places the text for real instead of estimating, so a size accepted here has the same layout when
// it is drawn.
bool SceneDrawer::Fits(const TextStyle& style, int alignment, const Affine& toCanvas, const Rect& rect,
                       float pixelsPerUnit) {
  const PlacedText placed = PlaceText(style, alignment, toCanvas, rect, pixelsPerUnit);
  // The letters must fit, not the fonts' line boxes around them; half a
  // unit of slack: the picture's size is rounded to whole pixels.
  const Rect& ink = placed.ink;
  return ink.x >= rect.x - 0.5f && ink.x + ink.width <= rect.x + rect.width + 0.5f && ink.y >= rect.y - 0.5f &&
         ink.y + ink.height <= rect.y + rect.height + 0.5f;
}

// The style comes by value because each trial overwrites its size. Both ends are tried first: the
// largest often settles it, and the search needs a low end that fits.
int SceneDrawer::BestFitSize(TextStyle style, int alignment, int smallest, const Affine& toCanvas,
                             const Rect& rect, float pixelsPerUnit) {
  auto fits = [&](int size) {
    style.pixelSize = size;
    return Fits(style, alignment, toCanvas, rect, pixelsPerUnit);
  };
  int hi = style.pixelSize;
  if (fits(hi)) return hi;
  int lo = smallest;
  // Returned although it spills over, so the text still shows and does not go below the smallest
  // size.
  if (!fits(lo)) return lo;
  // lo fits, hi does not: the largest size that fits lies in [lo, hi).
  while (hi - lo > 1) {
    // The search assumes that whatever fits at one size fits at smaller ones. From 10 to 40 with
    // 23 as the true limit, it tries 25, 17, 21, 23 and 24 and ends with lo = 23.
    const int mid = (lo + hi) / 2;
    (fits(mid) ? lo : hi) = mid;
  }
  return lo;
}

void SceneDrawer::DrawTextInput(const TextInput& input, const Affine& toCanvas, const Rect& rect) {
  const float ppu = viewport_.Scale() * std::hypot(toCanvas.a, toCanvas.b);
  TextStyle style;
  // The caret is an ordinary character at the end of the text, so it is laid out and measured with
  // it.
  style.text = input.Text() + (input.Focused() ? "|" : "");
  // Half the box's height, unless the text floor is larger: a box 60 units high at 0.5 pixels per
  // unit gives 15.
  style.pixelSize = std::clamp(std::max(static_cast<int>(rect.height * ppu * 0.5f), FloorPixels()), 1, 512);
  DrawText(style, static_cast<int>(TextAlign::Left), Color{0.1f, 0.1f, 0.12f, 1}, toCanvas, rect, ppu);
}

// Renders the text and works out where it goes in local units, but draws nothing. alignment counts
// from 0 to 8, left to right and then top to bottom: 5 is column 2, row 1, so right and middle. An
// empty result has a null texture, which the drawing callers test for.
SceneDrawer::PlacedText SceneDrawer::PlaceText(const TextStyle& base, int alignment, const Affine& toCanvas,
                                               const Rect& rect, float pixelsPerUnit) {
  if (pixelsPerUnit <= 0) return {};
  TextStyle style = base;
  const int column = alignment % 3;
  const int row = alignment / 3;
  style.align = column == 0 ? LineAlign::Left : column == 1 ? LineAlign::Center : LineAlign::Right;
  style.pixelSize = DrawnPixelSize(base.pixelSize);
  // The text may be rendered at another size than asked, and k scales the picture back. If 30 is
  // asked and 32 rendered, k is 0.9375 and a wrap width of 300 becomes 320, so lines break at
  // about the same words.
  const float k = static_cast<float>(base.pixelSize) / static_cast<float>(style.pixelSize);
  style.maxWidth = static_cast<int>(std::floor(static_cast<float>(base.maxWidth) / k));
  const TextImage image = text_.Render(style);
  if (image.texture == nullptr) return {};
  // Width and height are each divided by the scale of their own axis, so an object stretched along
  // one axis does not stretch its letters.
  const float ppuY = viewport_.Scale() * std::hypot(toCanvas.c, toCanvas.d);
  const float w = static_cast<float>(image.width) * k / pixelsPerUnit;
  const float h = static_cast<float>(image.height) * k / (ppuY > 0 ? ppuY : pixelsPerUnit);
  const float x = column == 0 ? rect.x : column == 1 ? rect.x + (rect.width - w) / 2 : rect.x + rect.width - w;
  const float y = row == 0 ? rect.y + rect.height - h : row == 1 ? rect.y + (rect.height - h) / 2 : rect.y;
  // The whole picture counts as ink unless the renderer reported a real extent.
  Rect ink{x, y, w, h};
  if (image.inkRight > image.inkLeft && image.width > 0 && image.height > 0) {
    const float sx = w / static_cast<float>(image.width);
    const float sy = h / static_cast<float>(image.height);
    // Picture rows count down and local y counts up, so the lower edge comes from height -
    // inkBottom. In a picture 100 high with ink from 20 to 90 and sy = 1, the ink starts 10 above
    // the bottom and is 70 high.
    ink = Rect{x + static_cast<float>(image.inkLeft) * sx, y + static_cast<float>(image.height - image.inkBottom) * sy,
               static_cast<float>(image.inkRight - image.inkLeft) * sx,
               static_cast<float>(image.inkBottom - image.inkTop) * sy};
  }
  return PlacedText{image, Rect{x, y, w, h}, ink};
}

// The short way for captions and input fields: no outline, no fitting, and no entry in the record
// even while recording.
void SceneDrawer::DrawText(const TextStyle& base, int alignment, Color color, const Affine& toCanvas,
                           const Rect& rect, float pixelsPerUnit) {
  const PlacedText placed = PlaceText(base, alignment, toCanvas, rect, pixelsPerUnit);
  if (placed.image.texture != nullptr) Quad(placed.image.texture, toCanvas, placed.where, kWholeTexture, color);
}

}  // namespace engine::desktop
