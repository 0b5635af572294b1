/*
 * Builds component breakdowns ahead of time on helper threads. The constructor drops null and
 * repeated components and starts the work, whose pieces call Build by position once each helper
 * has compiled the patterns. Build keeps the state messages and any exception with its result
 * instead of reporting them. Take hands a result out only for a listed component built with the
 * pool's developer setting.
 */
#include "breakdown_pool.h"

#include "source/qm_globals.h"

namespace duzadediv6 {

// Any failure to compile becomes false, since no exception may leave this noexcept function.
bool PrepareHelperPatterns() noexcept {
  try {
    CompilePatterns();
    return true;
  } catch (...) {
    return false;
  }
}

BreakdownPool::BreakdownPool(std::vector<std::shared_ptr<vbide::VBComponent>> components,
                             bool developer, unsigned helpers)
    : developer_(developer) {
  components_.reserve(components.size());
  for (auto& component : components) {
    // Null and repeated components are skipped, so [A, null, A, B] keeps A at 0 and B at 1.
    if (!component || !indexOf_.try_emplace(component.get(), components_.size()).second) continue;
    components_.push_back(std::move(component));
  }
  work_.emplace(
      components_.size(), [this](std::size_t piece, unsigned) { return Build(components_[piece]); },
      helpers, PrepareHelperPatterns);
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
  extraction.breakdown->WorkAside(true);  // the pool is there for runs of more than one thread
  try {
    extraction.breakdown->Extract(component);
  } catch (...) {
    extraction.error = std::current_exception();
  }
  // Cleared before returning, so the listener's reference to this local messages vector is not
  // kept past the return.
  extraction.breakdown->OnStateChanged(nullptr);
  return extraction;
}

std::optional<BreakdownPool::Extraction> BreakdownPool::Take(const vbide::VBComponent& component,
                                                             bool developer) {
  const auto found = indexOf_.find(&component);
  // Gives nothing when the developer setting differs from the one the pool built with, or when the
  // component was not in the pool's list.
  if (developer != developer_ || found == indexOf_.end()) return std::nullopt;
  return work_->Take(found->second);
}

}  // namespace duzadediv6
