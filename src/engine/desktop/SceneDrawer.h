#pragma once

// Draws the engine's scene tree into an SDL renderer: every active object in
// tree order, its image (a picture from the asset folder, or a generated
// placeholder when the sprite has no picture yet) and its label, through the
// object's full canvas transform (anchor, position, size, scale, rotation).
// An image whose picture has nine-slice borders keeps its corners and edges
// at their own size; one with an animator shows the frames of the state its
// parameters select; a playing particle effect throws its particle picture;
// a line strip is a band of quads along its points.

#include <SDL.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/Geometry.h"
#include "engine/desktop/DrawnFrame.h"
#include "engine/desktop/PicturesAhead.h"
#include "engine/desktop/TextRenderer.h"

namespace engine {
class Engine;
class GameObject;
class Assets;
class Image;
class Label;
class LineStrip;
class ParticleEffect;
class TextInput;
struct Affine;
}  // namespace engine

namespace engine::desktop {

// The canvas area of the window, in renderer pixels.
struct Viewport {
  int x = 0;
  int y = 0;
  int width = 1080;
  int height = 1920;
  float Scale() const { return static_cast<float>(width) / kCanvasWidth; }
};

// The canvas area of a window of `width` x `height` pixels: all of it while
// its height over width is at least minRatio, however tall, else the widest
// such area, centred between bars at the sides.
Viewport FitCanvas(int width, int height, float minRatio);

// Whether a sprite or clip name stays inside the asset folder: not empty,
// relative, no ".." step and no backslash.
bool IsSafeAssetName(const std::string& name);

// The short text a placeholder shows for a sprite name.
std::string PlaceholderCaption(const std::string& sprite);
// The placeholder's own colour for a name: stable, light enough for dark text.
Color PlaceholderTint(const std::string& sprite);

class SceneDrawer {
 public:
  // Half-size copies serve windows that draw the canvas at half scale or
  // less, where they still give a picture pixel for every window pixel.
  static constexpr float kHalfCopyScale = 0.5f + 1e-4f;

  SceneDrawer(SDL_Renderer* renderer, std::filesystem::path assetFolder);
  ~SceneDrawer();
  SceneDrawer(const SceneDrawer&) = delete;
  SceneDrawer& operator=(const SceneDrawer&) = delete;

  void Draw(const Engine& engine, const Viewport& viewport);

  // Placeholders drawn since the drawer was made, and the sprite names
  // they stood for.
  long PlaceholderCount() const { return placeholders_; }
  const std::set<std::string>& PlaceholderNames() const { return placeholderNames_; }
  // Pictures decoded ahead, taken as they are first drawn.
  void UsePicturesAhead(std::unique_ptr<PicturesAhead> ahead) { ahead_ = std::move(ahead); }
  // Whether the last Draw drew any image or text: a frame with something to see.
  bool DrewAnything() const { return drawnItems_ > 0; }
  // Loads the picture now (as a draw would) and tells whether it has one.
  bool Preload(const std::string& sprite) { return Picture(sprite) != nullptr; }

  // While on, each Draw records what it drew (DrawnFrame.h); off by default,
  // so a player's frames build no record.
  void SetRecording(bool on) { recording_ = on; }
  const DrawnFrame& LastFrame() const { return frame_; }

 private:
  // The placed text of a label: its picture and where it goes in the
  // element's frame; `image.texture` null when there is nothing to draw.
  struct PlacedText {
    TextImage image;
    Rect where;
    Rect ink;  // the letters' own extent inside `where` (all of it when the picture has none)
  };
  PlacedText PlaceText(const TextStyle& style, int alignment, const Affine& toCanvas, const Rect& rect,
                       float pixelsPerUnit);
  // Whether the text's letters lie inside the box.
  bool Fits(const TextStyle& style, int alignment, const Affine& toCanvas, const Rect& rect, float pixelsPerUnit);
  // The largest pixel size from `smallest` up to `wanted` whose text fits the box.
  int BestFitSize(TextStyle style, int alignment, int smallest, const Affine& toCanvas, const Rect& rect,
                  float pixelsPerUnit);
  PixelRect WindowBox(const Affine& toCanvas, const Rect& rect) const;
  // The text floor (kTextFloor) in window pixels at the current canvas scale.
  int FloorPixels() const;

  void DrawObject(const GameObject& object);
  void DrawImage(const Image& image, const std::string& sprite, const Affine& toCanvas, const Rect& rect,
                 bool caption);
  // The picture an image shows now: an animation frame while one of its
  // animator's parameters has frames, else its own sprite.
  const std::string& ShownSprite(const GameObject& object, const Image& image) const;
  void NineSlice(SDL_Texture* texture, const std::string& sprite, const Affine& toCanvas, const Rect& rect,
                 Color color);
  void DrawLine(const LineStrip& line, const Affine& toCanvas);
  void DrawParticles(const ParticleEffect& effect, const Affine& toCanvas, const Rect& rect);
  void DrawPlaceholder(const std::string& sprite, Color color, const Affine& toCanvas, const Rect& rect,
                       bool caption);
  static bool HasLabelChild(const GameObject& object);
  void DrawLabel(const Label& label, const Affine& toCanvas, const Rect& rect);
  void DrawText(const TextStyle& style, int alignment, Color color, const Affine& toCanvas, const Rect& rect,
                float pixelsPerUnit);
  void DrawTextInput(const TextInput& input, const Affine& toCanvas, const Rect& rect);
  // A textured (or plain, for a null texture) quad: `rect` in the element's
  // frame, `uv` the part of the texture.
  void Quad(SDL_Texture* texture, const Affine& toCanvas, const Rect& rect, SDL_FRect uv, Color color);
  void RoundedBox(const Affine& toCanvas, const Rect& rect, float radius, Color color);
  SDL_Texture* Picture(const std::string& sprite);
  // Whether the picture is loaded from its half-size copy at this window's scale.
  bool WantsHalfCopy(const std::string& sprite) const;
  SDL_Texture* Corner();
  SDL_FPoint ToWindow(Vec2 canvas) const;

  SDL_Renderer* renderer_;
  std::filesystem::path assets_;
  const Engine* engine_ = nullptr;  // the engine of the frame being drawn
  long placeholders_ = 0;
  std::set<std::string> placeholderNames_;
  TextRenderer text_;
  Viewport viewport_;
  struct LoadedPicture {
    SDL_Texture* texture;  // null: no picture for that name
    bool half;             // loaded from the half-size copy
  };
  std::map<std::string, LoadedPicture, std::less<>> pictures_;
  int halfCopies_ = 0;
  std::unique_ptr<PicturesAhead> ahead_;
  SDL_Texture* corner_ = nullptr;
  bool recording_ = false;
  DrawnFrame frame_;
  PixelRect clip_;
  // The canvas area the scrolling views around the object being drawn cut
  // to, while `cutting_`.
  Rect canvasClip_;
  bool cutting_ = false;
  int order_ = 0;
  long drawnItems_ = 0;
};

}  // namespace engine::desktop
