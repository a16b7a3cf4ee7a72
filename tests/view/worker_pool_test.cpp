// The worker pool: every worker takes its part of each job, the parts add up
// to the work done on one thread, and the pool ends cleanly, also with a job
// in hand.
#include "view/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <algorithm>
#include <barrier>
#include <cstdint>
#include <mutex>
#include <numeric>
#include <set>
#include <thread>
#include <vector>

namespace orvalen {
namespace {

// The sum of k * k for k < count, worked out in slices that the workers
// take in turn: the same whole on any number of threads.
std::uint64_t SquaresOnPool(WorkerPool& pool, std::uint64_t count) {
  std::vector<std::uint64_t> parts(pool.Threads(), 0);
  std::atomic<std::uint64_t> next{0};
  pool.Run([&](unsigned worker) {
    for (std::uint64_t first = next.fetch_add(1000); first < count; first = next.fetch_add(1000))
      for (std::uint64_t k = first; k < std::min(first + 1000, count); ++k) parts[worker] += k * k;
  });
  return std::accumulate(parts.begin(), parts.end(), std::uint64_t{0});
}

TEST(WorkerPool, EveryWorkerTakesEachJobOnceAndTheWholeIsTheSerialSum) {
  // n (n - 1) (2n - 1) / 6 for n = 1 000 000.
  constexpr std::uint64_t Squares = 333332833333500000ull;
  for (const unsigned threads : {1u, 2u, 5u}) {
    WorkerPool pool(threads);
    ASSERT_EQ(pool.Threads(), threads);
    for (int job = 0; job < 50; ++job) {
      std::vector<std::atomic<int>> calls(threads);
      pool.Run([&](unsigned worker) { ++calls[worker]; });
      for (unsigned w = 0; w < threads; ++w) ASSERT_EQ(calls[w], 1) << threads << " " << w;
    }
    EXPECT_EQ(SquaresOnPool(pool, 1000000), Squares) << threads;
  }
}

TEST(WorkerPool, NoneIsTakenAsOneThread) {
  WorkerPool pool(0);
  EXPECT_EQ(pool.Threads(), 1u);
  EXPECT_EQ(SquaresOnPool(pool, 10), 285u);
}

// The workers run side by side (a barrier of all of them is passed), on
// threads other than the one that started the job, and a started job runs
// while that thread goes on.
TEST(WorkerPool, AStartedJobRunsOnTheWorkersAllAtOnceWhileTheCallerGoesOn) {
  WorkerPool pool(3);
  std::barrier<> together(3);
  std::atomic<bool> go{false};
  std::atomic<int> passed{0};
  std::mutex idsMutex;
  std::set<std::thread::id> ids;
  pool.Start([&](unsigned) {
    while (!go) std::this_thread::yield();
    together.arrive_and_wait();
    ++passed;
    const std::lock_guard lock(idsMutex);
    ids.insert(std::this_thread::get_id());
  });
  EXPECT_TRUE(pool.Busy());
  EXPECT_EQ(passed, 0);  // the job waits for the caller, who is not held up
  go = true;
  pool.Wait();
  EXPECT_FALSE(pool.Busy());
  EXPECT_EQ(passed, 3);
  EXPECT_EQ(ids.size(), 3u);
  EXPECT_FALSE(ids.count(std::this_thread::get_id()));
  pool.Wait();  // nothing in hand: at once
}

TEST(WorkerPool, EndsAfterTheJobInHandAndWhenIdle) {
  std::atomic<int> done{0};
  {
    WorkerPool pool(4);
    pool.Start([&](unsigned) {
      std::this_thread::yield();
      ++done;
    });
  }
  EXPECT_EQ(done, 4);
  { WorkerPool idle(2); }
  {
    WorkerPool pool(2);
    pool.Start([&](unsigned) { ++done; });
    pool.Start([&](unsigned) { ++done; });  // waits for the first
  }
  EXPECT_EQ(done, 8);
}

}  // namespace
}  // namespace orvalen
