#include "component_batch.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <set>
#include <thread>

#include "path_resolver.h"

namespace vbide {

namespace {

// One component as it was read: the result and what reading it reported.
struct Reading {
  std::shared_ptr<VBComponent> component;
  int foundWith = 0;
  std::vector<Warning> warnings;
  std::exception_ptr error;
};

}  // namespace

void LoadComponents(const std::filesystem::path& folder, int codePage,
                    const std::vector<ComponentEntry>& entries, const WarningSink& projectWarn,
                    const WarningHandler& handler, unsigned threads,
                    const std::function<void(std::size_t, std::shared_ptr<VBComponent>)>& take) {
  threads = static_cast<unsigned>(std::min<std::size_t>(std::max(1u, threads), entries.size()));
  // Files found by reading their names with another code page say so once,
  // after the first such component's own warnings.
  std::set<int> hinted;
  const auto hint = [&](std::size_t i, int foundWith) {
    if (foundWith != 0 && hinted.insert(foundWith).second)
      projectWarn(entries[i].line, FoundWithMessage(foundWith));
  };
  if (threads <= 1) {
    ComponentReader reader(folder, codePage);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      auto component = reader.Load(entries[i], projectWarn, handler);
      hint(i, reader.FoundWith());
      take(i, std::move(component));
    }
    return;
  }

  // The readers are made here, so that a failure to make one (an unknown
  // code page) raises to the caller instead of ending the process on a helper.
  std::vector<ComponentReader> readers;
  readers.reserve(threads);
  for (unsigned i = 0; i < threads; ++i) readers.emplace_back(folder, codePage);

  std::vector<Reading> readings(entries.size());
  std::atomic<std::size_t> next{0};
  const auto work = [&](ComponentReader& reader) {
    for (auto i = next++; i < entries.size(); i = next++) {
      auto& reading = readings[i];
      try {
        const WarningHandler keep = [&reading](const Warning& w) { reading.warnings.push_back(w); };
        reading.component = reader.Load(entries[i], WarningSink(keep, projectWarn.file()), keep);
        reading.foundWith = reader.FoundWith();
      } catch (...) {
        reading.error = std::current_exception();
      }
    }
  };
  std::vector<std::jthread> helpers;
  helpers.reserve(threads - 1);
  for (unsigned i = 1; i < threads; ++i) helpers.emplace_back(work, std::ref(readers[i]));
  work(readers[0]);
  helpers.clear();

  for (std::size_t i = 0; i < entries.size(); ++i) {
    auto& reading = readings[i];
    if (handler)
      for (const auto& warning : reading.warnings) handler(warning);
    hint(i, reading.foundWith);
    if (reading.error) std::rethrow_exception(reading.error);
    take(i, std::move(reading.component));
  }
}

}  // namespace vbide
