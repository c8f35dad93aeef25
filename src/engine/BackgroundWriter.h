#pragma once

// One thread that replaces files durably (ReplaceFileDurably) off the game
// thread, so a slow flush of the storage never stalls a frame.
//
// Newest wins: a write asked for while an earlier one of the same file still
// waits replaces the waiting one; the one in flight always finishes. Each
// write's outcome comes back on the game thread, through its `done` call, in
// DeliverFinished (the engine calls it every frame) or in Wait. A replaced
// write's `done` is never called: the write that replaced it answers for it.
//
// The contents go over by swapping buffers, so a caller that keeps handing
// the same string gets a spare one back and allocates nothing once the sizes
// have settled.
//
// A write may carry a `prepare` step, which the thread runs on the contents
// just before it writes them, turning what was handed over into the file's
// bytes: costly encoding then leaves the game thread too, and a write that a
// newer one replaces is never encoded at all. A prepare step that throws
// fails its write like a failed write: the file stays as it was.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/DurableFile.h"

namespace engine {

class BackgroundWriter {
 public:
  // Called on the game thread with "" after a good write, else what went wrong.
  using Done = std::function<void(const std::string& error)>;
  // Called on the writer thread; rewrites `contents` in place.
  using Prepare = std::function<void(std::string& contents)>;

  BackgroundWriter() = default;
  // Finishes every write handed over (without delivering their outcomes).
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // Takes `contents` for `file` and leaves a spare buffer (empty, capacity
  // kept) in its place. The thread starts with the first write.
  void Write(const std::filesystem::path& file, std::string& contents, const ReplaceOptions& options, Done done,
             Prepare prepare = nullptr);
  // Blocks until nothing waits or is in flight, then delivers the outcomes.
  void Wait();
  // Runs the `done` calls of the writes finished so far; game thread only.
  void DeliverFinished();
  // A write waits or is in flight.
  bool Busy() const;
  // Writes carried out by the thread since the start (replaced ones not counted).
  std::uint64_t WritesDone() const;

 private:
  struct Job {
    std::filesystem::path file;
    std::string contents;
    ReplaceOptions options;
    Done done;
    Prepare prepare;
  };
  struct Outcome {
    Done done;
    std::string error;
  };

  void Run();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> waiting_;
  std::vector<Outcome> finished_;
  std::vector<std::string> spares_;
  bool inFlight_ = false;
  bool stopping_ = false;
  std::uint64_t writesDone_ = 0;
  std::thread thread_;
};

}  // namespace engine
