#include "engine/Application.h"

#include <memory>
#include <stdexcept>

#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/ScriptDriver.h"

namespace engine {

std::string_view Usage() {
  return "usage: quillmere [--headless] [--script FILE] [--frames N] [--screenshot FILE] [--data-dir DIR] "
         "[--seed N] [--assets DIR] [--window WxH]\n";
}

LaunchOptions ParseCommandLine(int argc, const char* const* argv) {
  LaunchOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw std::invalid_argument(std::string(arg) + " needs a value");
      return argv[++i];
    };
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--script") {
      options.script = value();
    } else if (arg == "--data-dir") {
      options.dataDir = value();
      if (options.dataDir->empty()) throw std::invalid_argument("--data-dir needs a folder");
    } else if (arg == "--screenshot") {
      options.screenshot = value();
      if (options.screenshot->empty()) throw std::invalid_argument("--screenshot needs a file");
    } else if (arg == "--assets") {
      options.assets = value();
      if (options.assets->empty()) throw std::invalid_argument("--assets needs a folder");
    } else if (arg == "--seed") {
      const std::string text = value();
      const auto seed = ParseNumber<std::uint64_t>(text);
      if (!seed) throw std::invalid_argument("--seed needs a whole number from 0 to 2^64 - 1, not \"" + text + "\"");
      options.seed = *seed;
    } else if (arg == "--window") {
      const std::string text = value();
      const std::size_t x = text.find('x');
      const auto w = x == std::string::npos ? std::nullopt : ParseNumber<int>(text.substr(0, x));
      const auto h = x == std::string::npos ? std::nullopt : ParseNumber<int>(text.substr(x + 1));
      // The window keeps a usable size: SDL refuses below its minimum anyway.
      if (!w || !h || *w < kSmallestWindow || *h < kSmallestWindow || *w > kLargestWindow || *h > kLargestWindow) {
        throw std::invalid_argument("--window needs a size such as 540x960, each side from " +
                                    std::to_string(kSmallestWindow) + " to " + std::to_string(kLargestWindow) +
                                    ", not \"" + text + "\"");
      }
      options.windowWidth = *w;
      options.windowHeight = *h;
    } else if (arg == "--frames") {
      const std::string text = value();
      const auto n = ParseNumber<int>(text);
      if (!n || *n < 0) throw std::invalid_argument("--frames needs a whole number of frames, not \"" + text + "\"");
      options.frames = *n;
    } else {
      throw std::invalid_argument("unknown argument \"" + std::string(arg) + "\"");
    }
  }
  return options;
}

std::filesystem::path AssetFolderFor(const std::filesystem::path& program) {
  const std::filesystem::path beside = program.parent_path() / "assets";
  const std::filesystem::path installed = program.parent_path().parent_path() / "share" / "quillmere";
  std::error_code error;
  if (std::filesystem::is_regular_file(beside / "manifest.json", error)) return beside;
  if (std::filesystem::is_regular_file(installed / "manifest.json", error)) return installed;
  return beside;
}

std::filesystem::path ResolveAssetFolder(const std::optional<std::string>& given) {
  if (given) return *given;
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || program.empty()) return "assets";
  return AssetFolderFor(program);
}

int RunApplication(const LaunchOptions& options, DeviceInfo device, const std::function<void(Engine&)>& setUp,
                   std::ostream& out, std::ostream& err, const WindowOpener& openWindow) {
  if (options.help) {
    out << Usage();
    return 0;
  }
  const bool window = !options.headless && openWindow;
  if (!options.headless && !openWindow) err << "quillmere: no window backend in this build; running headless\n";
  try {
    const std::filesystem::path assets = ResolveAssetFolder(options.assets);
    std::unique_ptr<Backend> backend;
    if (window) {
      backend = openWindow(assets);
    } else {
      backend = std::make_unique<HeadlessBackend>();
    }
    Backend& platform = *backend;
    Engine engine(EngineOptions{ResolveDataFolder(options.dataDir), std::move(device)}, std::move(backend));
    if (options.seed) {
      engine.SeedGame(*options.seed);
    } else if (!window || options.script) {
      engine.SeedGame(Engine::kDefaultSeed);
    }
    // Both backends take the clips' lengths from the manifest, so a clip
    // ends at the same moment with and without a window.
    if (std::string why; !engine.Resources().LoadManifest(assets, &why)) {
      const std::string line = why + "; pictures are placeholders and clips are silent";
      err << "quillmere: " << line << "\n";
      Log::Write("Assets: " + line);
    }
    setUp(engine);
    auto finish = [&](int code) {
      if (options.screenshot && !platform.SaveScreenshot(engine, *options.screenshot)) {
        err << "quillmere: no screenshot written to " << *options.screenshot << "\n";
        return code == 0 ? 3 : code;
      }
      return code;
    };
    if (options.script) {
      ScriptDriver driver(engine, platform);
      const ScriptResult result = driver.RunFile(*options.script, out);
      if (!result.ok) {
        err << result.message << "\n";
        return finish(1);
      }
      return finish(0);
    }
    if (window && !options.frames && !options.screenshot) {
      while (!engine.QuitRequested()) engine.RunFrame();
      return 0;
    }
    const int frames = options.frames.value_or(kDefaultHeadlessFrames);
    engine.RunFrames(frames);
    if (!window) out << engine.Dump();
    return finish(0);
  } catch (const std::exception& e) {
    err << "quillmere: " << e.what() << "\n";
    return 3;
  }
}

}  // namespace engine
