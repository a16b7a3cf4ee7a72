// A fixed set of worker threads kept for the life of the pool, which run one
// job at a time, every worker taking a part of it. Standard C++ only.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace orvalen {

// The cores this process may run on (those taskset leaves it), at least 1.
unsigned UsableCores();

class WorkerPool {
 public:
  // A job: called once on every worker, with the worker's number
  // 0..Threads() - 1, all of them at the same time (a job may wait on a
  // barrier of Threads() parties).
  using Job = std::function<void(unsigned worker)>;

  // Starts threads worker threads (at least one), which wait for jobs.
  explicit WorkerPool(unsigned threads);
  // Waits for the job in hand, then ends the threads.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  unsigned Threads() const { return static_cast<unsigned>(threads_.size()); }

  // Hands job to every worker and returns at once; the job before it is
  // waited for first. job must not throw.
  void Start(Job job);
  // Returns when the job started last has returned on every worker (at once
  // when there is none).
  void Wait();
  // Start(job), then Wait().
  void Run(Job job);
  // Whether a job has been started and not yet waited for.
  bool Busy() const;

 private:
  void Serve(unsigned worker);

  mutable std::mutex mutex_;
  std::condition_variable started_;   // a new job, or the end
  std::condition_variable finished_;  // the last worker done with a job
  Job job_;
  std::uint64_t generation_ = 0;  // jobs started so far
  unsigned working_ = 0;          // workers still on the current job
  bool busy_ = false;
  bool ending_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace orvalen
