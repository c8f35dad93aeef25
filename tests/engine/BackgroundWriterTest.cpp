#include "engine/BackgroundWriter.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "support/Files.h"
#include "support/HeadlessEngine.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// A FIFO in place of a file's temporary file holds the writer inside its
// write until someone reads the FIFO: a write kept in flight on purpose.
class HeldWrite {
 public:
  explicit HeldWrite(const std::filesystem::path& file) : fifo_(file.string() + ".tmp") {
    created_ = ::mkfifo(fifo_.c_str(), 0600) == 0;
  }
  bool Created() const { return created_; }
  // Reads what the held write wrote, which lets it go on.
  std::string Release() {
    const int fd = ::open(fifo_.c_str(), O_RDONLY);
    std::string got;
    char buffer[256];
    for (ssize_t n; fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0;) got.append(buffer, static_cast<size_t>(n));
    if (fd >= 0) ::close(fd);
    return got;
  }

 private:
  std::filesystem::path fifo_;
  bool created_ = false;
};

const ReplaceOptions kNoSync{.backup = std::nullopt, .sync = false};

// A writer whose first write to `file` is held in flight.
class WriterWithAHeldWrite : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(held.Created()); }

  qmtest::TempFolder folder;
  const std::filesystem::path file = folder.Path() / "save";
  HeldWrite held{file};
  BackgroundWriter writer;
};

TEST_F(WriterWithAHeldWrite, NewestWaitingWriteWinsAndTheOneInFlightFinishes) {
  std::vector<std::string> outcomes;
  auto record = [&](std::string name) {
    return [&outcomes, name](const std::string& error) { outcomes.push_back(name + (error.empty() ? "" : ": " + error)); };
  };
  std::string bytes = "first";
  writer.Write(file, bytes, kNoSync, record("first"));
  EXPECT_TRUE(bytes.empty());
  while (::access((folder.Path() / "save.tmp").c_str(), F_OK) == 0 && !writer.Busy()) {
  }
  // Let the thread reach the held write before the next ones arrive.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  bytes = "second";
  writer.Write(file, bytes, kNoSync, record("second"));
  bytes = "third";
  writer.Write(file, bytes, kNoSync, record("third"));
  EXPECT_EQ(bytes, "") << "the replaced write's buffer comes back empty";
  EXPECT_TRUE(writer.Busy());
  EXPECT_TRUE(outcomes.empty()) << "outcomes arrive only when the game thread takes them";

  EXPECT_EQ(held.Release(), "first");
  writer.Wait();
  EXPECT_FALSE(writer.Busy());
  EXPECT_EQ(outcomes, (std::vector<std::string>{"first", "third"}));
  EXPECT_EQ(qmtest::ReadAll(file), "third");
  EXPECT_EQ(writer.WritesDone(), 2u);
}

// The prepare step runs on the writer thread, on the contents of the write
// that is made: a write replaced while it waits is never prepared.
TEST_F(WriterWithAHeldWrite, OnlyTheWriteThatIsMadeIsPreparedAndOnTheWritersThread) {
  std::mutex mutex;
  std::vector<std::string> prepared;
  bool onGameThread = false;
  const std::thread::id game = std::this_thread::get_id();
  auto upper = [&](std::string& contents) {
    std::lock_guard lock(mutex);
    prepared.push_back(contents);
    onGameThread = onGameThread || std::this_thread::get_id() == game;
    for (char& c : contents) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    contents += '\n';
  };
  std::string bytes = "first";
  writer.Write(file, bytes, kNoSync, nullptr, upper);
  // Prepared means taken from the queue: the first write is in flight.
  for (bool taken = false; !taken; std::this_thread::yield()) {
    std::lock_guard lock(mutex);
    taken = !prepared.empty();
  }
  bytes = "second";
  writer.Write(file, bytes, kNoSync, nullptr, upper);
  bytes = "third";
  writer.Write(file, bytes, kNoSync, nullptr, upper);
  EXPECT_EQ(held.Release(), "FIRST\n");
  writer.Wait();
  EXPECT_EQ(prepared, (std::vector<std::string>{"first", "third"}));
  EXPECT_FALSE(onGameThread);
  EXPECT_EQ(qmtest::ReadAll(file), "THIRD\n");
  // A write without a step after one with it is written as handed over.
  bytes = "plain";
  writer.Write(file, bytes, kNoSync, nullptr);
  writer.Wait();
  EXPECT_EQ(qmtest::ReadAll(file), "plain");
}

TEST(BackgroundWriter, APrepareStepThatThrowsFailsItsWriteAndTheFileStays) {
  qmtest::TempFolder folder;
  const auto file = folder.Path() / "save";
  qmtest::WriteAll(file, "old");
  BackgroundWriter writer;
  std::string error;
  std::string bytes = "new";
  writer.Write(
      file, bytes, kNoSync, [&](const std::string& e) { error = e; },
      [](std::string&) { throw std::runtime_error("cannot encode"); });
  writer.Wait();
  EXPECT_EQ(error, "cannot encode");
  EXPECT_EQ(qmtest::ReadAll(file), "old");
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "save.tmp"));
}

TEST(BackgroundWriter, AFailureComesBackAsItsReasonAndTheFileStays) {
  qmtest::TempFolder folder;
  const auto file = folder.Path() / "save";
  qmtest::WriteAll(file, "old");
  std::filesystem::create_directory(folder.Path() / "save.tmp");
  BackgroundWriter writer;
  std::string error = "none yet";
  std::string bytes = "new";
  writer.Write(file, bytes, {}, [&](const std::string& e) { error = e; });
  writer.Wait();
  EXPECT_NE(error.find("save.tmp"), std::string::npos) << error;
  EXPECT_EQ(qmtest::ReadAll(file), "old");
  // Gone again, the next write succeeds and says so.
  std::filesystem::remove(folder.Path() / "save.tmp");
  bytes = "new";
  writer.Write(file, bytes, {}, [&](const std::string& e) { error = e; });
  writer.Wait();
  EXPECT_EQ(error, "");
  EXPECT_EQ(qmtest::ReadAll(file), "new");
}

TEST(BackgroundWriter, BuffersGoRoundSoSteadyWritesAllocateNothingNew) {
  qmtest::TempFolder folder;
  BackgroundWriter writer;
  std::string bytes;
  std::vector<const char*> seen;
  for (int i = 0; i < 6; ++i) {
    bytes.assign(3000, static_cast<char>('a' + i));
    seen.push_back(bytes.data());
    writer.Write(folder.Path() / "save", bytes, kNoSync, nullptr);
    writer.Wait();
    EXPECT_GE(bytes.capacity(), i == 0 ? 0u : 3000u) << "write " << i;
  }
  // After the first round trip only the two buffers in circulation are used.
  std::vector<const char*> later(seen.begin() + 2, seen.end());
  std::sort(later.begin(), later.end());
  EXPECT_LE(std::unique(later.begin(), later.end()) - later.begin(), 2);
  EXPECT_EQ(qmtest::ReadAll(folder.Path() / "save"), std::string(3000, 'f'));
}

// In the window (not reproducible) a write's outcome arrives when the thread
// is done; a scene switch, a pause and a quit wait for it, so the new scene,
// a process ended in the background or the end of the run find it on disk.
TEST(BackgroundWriter, TheEngineWaitsForItAtASceneSwitchAPauseAndAQuit) {
  enum class Trigger { None, SceneSwitch, Pause, Quit };
  for (Trigger trigger : {Trigger::None, Trigger::SceneSwitch, Trigger::Pause, Trigger::Quit}) {
    SCOPED_TRACE(static_cast<int>(trigger));
    qmtest::HeadlessEngine h;
    h.Backend().SetReproducible(false);
    Engine& e = h.Engine();
    bool sceneSawBusyWriter = false;
    e.RegisterScene("next", [&](Engine& engine) { sceneSawBusyWriter = engine.Writer().Busy(); });
    const auto file = h.DataFolder() / "save";
    HeldWrite held(file);
    ASSERT_TRUE(held.Created());
    bool done = false;
    std::string bytes = "contents";
    e.Writer().Write(file, bytes, kNoSync, [&](const std::string&) { done = true; });
    std::thread releaser;
    std::string written;
    if (trigger != Trigger::None) {
      releaser = std::thread([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        written = held.Release();
      });
    }
    switch (trigger) {
      case Trigger::None: e.RunFrame(); break;
      case Trigger::SceneSwitch:
        e.SetSceneLoadFrames(1);
        e.LoadSceneAsync("next");
        e.RunFrame();
        EXPECT_EQ(e.ActiveSceneName(), "next");
        EXPECT_FALSE(sceneSawBusyWriter);
        break;
      case Trigger::Pause:
        h.Backend().QueuePause(true);
        e.RunFrame();
        break;
      case Trigger::Quit:
        e.Quit();
        e.RunFrame();
        break;
    }
    if (trigger == Trigger::None) {
      EXPECT_FALSE(done) << "an ordinary frame does not wait";
      held.Release();
      e.Writer().Wait();
    } else {
      releaser.join();
      EXPECT_TRUE(done);
      EXPECT_EQ(written, "contents");
    }
  }
}

}  // namespace
}  // namespace engine
