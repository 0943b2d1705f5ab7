/*
 * Runs jobs on threads that share one queue guarded by a mutex: Submit appends and wakes one
 * worker, and Run takes from the front.
 */
#include "engine/worker_pool.h"

#include <algorithm>

namespace Engine {

WorkerPool& WorkerPool::Shared() {
  static WorkerPool pool(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
  return pool;
}

WorkerPool::WorkerPool(unsigned threads) {
  for (unsigned i = 0; i < std::max(threads, 1u); ++i) threads_.emplace_back([this] { Run(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    // A worker quits only once the queue is empty, so jobs already submitted still run before the
    // joins below return.
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& t : threads_) t.join();
}

void WorkerPool::Submit(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void WorkerPool::Run() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;  // stopping with nothing left
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // Runs unlocked, so a long job holds up neither Submit nor the other workers.
    job();
  }
}

}  // namespace Engine
