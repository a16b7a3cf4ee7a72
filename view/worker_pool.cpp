#include "view/worker_pool.h"

#include <algorithm>
#include <utility>
#if defined(__linux__)
#include <sched.h>
#endif

namespace orvalen {

unsigned UsableCores() {
#if defined(__linux__)
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof(cores), &cores) == 0) return std::max(1, CPU_COUNT(&cores));
#endif
  return std::max(1u, std::thread::hardware_concurrency());
}

WorkerPool::WorkerPool(unsigned threads) {
  threads = std::max(1u, threads);
  threads_.reserve(threads);
  for (unsigned worker = 0; worker < threads; ++worker)
    threads_.emplace_back([this, worker] { Serve(worker); });
}

WorkerPool::~WorkerPool() {
  Wait();
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  started_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void WorkerPool::Start(Job job) {
  Wait();
  {
    const std::lock_guard lock(mutex_);
    job_ = std::move(job);
    working_ = Threads();
    busy_ = true;
    ++generation_;
  }
  started_.notify_all();
}

void WorkerPool::Wait() {
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return working_ == 0; });
  busy_ = false;
  job_ = nullptr;
}

void WorkerPool::Run(Job job) {
  Start(std::move(job));
  Wait();
}

bool WorkerPool::Busy() const {
  const std::lock_guard lock(mutex_);
  return busy_;
}

void WorkerPool::Serve(unsigned worker) {
  std::uint64_t done = 0;  // the generation this worker last ran
  std::unique_lock lock(mutex_);
  for (;;) {
    started_.wait(lock, [&] { return ending_ || generation_ != done; });
    if (generation_ == done) return;  // ending, no job left
    done = generation_;
    const Job* const job = &job_;
    lock.unlock();
    (*job)(worker);
    lock.lock();
    if (--working_ == 0) finished_.notify_all();
  }
}

}  // namespace orvalen
