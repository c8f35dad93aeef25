/*
 * Replaces files on one worker thread, fed by a queue. Write adds or refreshes a job and wakes
 * Run, which takes jobs from the front and leaves their outcomes for DeliverFinished. One mutex
 * guards the queue, outcomes, spare buffers and flags; it is released during file work and during
 * callbacks.
 */
#include "engine/BackgroundWriter.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace engine {

BackgroundWriter::~BackgroundWriter() {
  {
    std::unique_lock lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void BackgroundWriter::Write(const std::filesystem::path& file, std::string& contents, const ReplaceOptions& options,
                             Done done, Prepare prepare) {
  {
    std::unique_lock lock(mutex_);
    // A job in flight has already left the queue, so a new write of its file is queued behind it.
    // A job that is still waiting keeps its place and gets new contents.
    auto same = std::find_if(waiting_.begin(), waiting_.end(), [&](const Job& job) { return job.file == file; });
    if (same == waiting_.end()) {
      same = waiting_.insert(waiting_.end(), Job{file, {}, options, nullptr, nullptr});
      if (!spares_.empty()) {
        same->contents = std::move(spares_.back());
        spares_.pop_back();
      }
    }
    // The waiting buffer (a replaced write's, or a spare) goes back to the caller.
    std::swap(same->contents, contents);
    contents.clear();
    same->options = options;
    same->done = std::move(done);
    same->prepare = std::move(prepare);
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

void BackgroundWriter::Wait() {
  {
    std::unique_lock lock(mutex_);
    // Both halves matter: while the last job is being written the queue is already empty.
    idle_.wait(lock, [this] { return waiting_.empty() && !inFlight_; });
  }
  DeliverFinished();
}

void BackgroundWriter::DeliverFinished() {
  std::vector<Outcome> outcomes;
  {
    std::unique_lock lock(mutex_);
    if (finished_.empty()) return;
    outcomes.swap(finished_);
  }
  // The callbacks run without the lock, so one of them may call Write again without deadlocking on
  // the mutex.
  for (auto& outcome : outcomes) {
    if (outcome.done) outcome.done(outcome.error);
  }
}

bool BackgroundWriter::Busy() const {
  std::unique_lock lock(mutex_);
  return !waiting_.empty() || inFlight_;
}

std::uint64_t BackgroundWriter::WritesDone() const {
  std::unique_lock lock(mutex_);
  return writesDone_;
}

void BackgroundWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    // Stopping alone does not end the loop; queued jobs are written first, which is what the
    // destructor's join waits for.
    if (waiting_.empty()) return;  // stopping, and nothing left to write
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    inFlight_ = true;
    lock.unlock();
    std::string error;
    try {
      // The game's files live in owner-only folders, checked before every write.
      if (job.prepare) job.prepare(job.contents);
      if (job.file.has_parent_path()) EnsurePrivateFolder(job.file.parent_path());
      ReplaceFileDurably(job.file, job.contents, job.options);
    } catch (const std::exception& e) {
      error = e.what();
      if (error.empty()) error = "unknown failure";
    }
    lock.lock();
    inFlight_ = false;
    ++writesDone_;
    job.contents.clear();
    // One spare is all a caller that writes one file needs.
    if (spares_.size() < 2) spares_.push_back(std::move(job.contents));
    finished_.push_back(Outcome{std::move(job.done), std::move(error)});
    if (waiting_.empty()) idle_.notify_all();
  }
}

}  // namespace engine
