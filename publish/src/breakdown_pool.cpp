#include "breakdown_pool.h"

#include <algorithm>

#include "source/qm_globals.h"

namespace duzadediv6 {

BreakdownPool::BreakdownPool(std::vector<std::shared_ptr<vbide::VBComponent>> components,
                             bool developer, unsigned helpers)
    : developer_(developer) {
  jobs_.reserve(components.size());
  for (auto& component : components) {
    if (!component || !indexOf_.try_emplace(component.get(), jobs_.size()).second) continue;
    jobs_.push_back(Job{std::move(component), State::Waiting, {}});
  }
  if (jobs_.empty()) return;
  helpers = std::min<std::size_t>(helpers, jobs_.size());
  helpers_.reserve(helpers);
  for (unsigned i = 0; i < helpers; ++i) helpers_.emplace_back([this] { Help(); });
}

BreakdownPool::~BreakdownPool() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  for (auto& helper : helpers_) helper.join();
}

void BreakdownPool::Help() {
  try {
    CompilePatterns();
  } catch (...) {
    return;  // the engine's thread builds what this one cannot
  }
  while (BuildNext()) {
  }
}

bool BreakdownPool::BuildNext() {
  std::unique_lock lock(mutex_);
  while (next_ < jobs_.size() && jobs_[next_].state != State::Waiting) ++next_;
  if (stopping_ || next_ == jobs_.size()) return false;
  Job& job = jobs_[next_++];
  job.state = State::Running;
  lock.unlock();
  auto extraction = Build(job.component);
  lock.lock();
  job.extraction = std::move(extraction);
  job.state = State::Done;
  done_.notify_all();
  return true;
}

BreakdownPool::Extraction BreakdownPool::Build(
    const std::shared_ptr<vbide::VBComponent>& component) const {
  Extraction extraction;
  extraction.breakdown = std::make_shared<QmBreakDown>();
  auto& messages = extraction.messages;
  extraction.breakdown->OnStateChanged([&messages](const std::u16string& msg) {
    messages.push_back(msg);
  });
  extraction.breakdown->Developer(developer_);
  try {
    extraction.breakdown->Extract(component);
  } catch (...) {
    extraction.error = std::current_exception();
  }
  extraction.breakdown->OnStateChanged(nullptr);
  return extraction;
}

std::optional<BreakdownPool::Extraction> BreakdownPool::Take(const vbide::VBComponent& component,
                                                             bool developer) {
  const auto found = indexOf_.find(&component);
  if (developer != developer_ || found == indexOf_.end()) return std::nullopt;
  Job& job = jobs_[found->second];
  std::unique_lock lock(mutex_);
  for (;;) {
    switch (job.state) {
      case State::Taken:
        return std::nullopt;
      case State::Done:
        job.state = State::Taken;
        return std::move(job.extraction);
      case State::Waiting: {
        job.state = State::Taken;
        lock.unlock();
        return Build(job.component);
      }
      case State::Running:
        lock.unlock();
        if (!BuildNext()) {
          lock.lock();
          done_.wait(lock, [&] { return job.state != State::Running; });
        } else {
          lock.lock();
        }
        break;
    }
  }
}

}  // namespace duzadediv6
