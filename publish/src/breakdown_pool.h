// Breakdowns built ahead of the engine on helper threads.
//
// The engine walks the components in its own order and raises every event
// itself, on its own thread. The pool is given, before the walk, the
// components that the walk is expected to reach, in that order; helper
// threads, each with a pattern set of its own, break them down meanwhile and
// keep what each extraction reported: its progress messages and the error
// that ended it. When the walk reaches a component, Take hands over that
// record, so that the engine raises the same events in the same order as if
// it had extracted the component there and then. A thread that waits for a
// component still being built breaks later ones down meanwhile.
#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/work_ahead.h"
#include "source/qm_break_down.h"
#include "vbide/component.h"

namespace duzadediv6 {

// Compiles the calling helper thread's pattern set; false when that fails,
// and the helper then leaves its share of the work to the engine's thread.
bool PrepareHelperPatterns() noexcept;

class BreakdownPool {
 public:
  // One extraction as it went.
  struct Extraction {
    std::shared_ptr<QmBreakDown> breakdown;
    std::vector<std::u16string> messages;  // its StateChanged messages, in order
    std::exception_ptr error;              // what Extract raised, or null
  };

  // Breakdowns with the Developer flag developer, on helpers more threads.
  BreakdownPool(std::vector<std::shared_ptr<vbide::VBComponent>> components, bool developer,
                unsigned helpers);
  BreakdownPool(const BreakdownPool&) = delete;
  BreakdownPool& operator=(const BreakdownPool&) = delete;

  // The extraction of component with the Developer flag developer, built on
  // whichever thread got to it first; nullopt when the pool was not given
  // that component with that flag, or it was taken before. The calling
  // thread's pattern set must be compiled.
  std::optional<Extraction> Take(const vbide::VBComponent& component, bool developer);

 private:
  Extraction Build(const std::shared_ptr<vbide::VBComponent>& component) const;

  const bool developer_;
  std::vector<std::shared_ptr<vbide::VBComponent>> components_;
  std::unordered_map<const vbide::VBComponent*, std::size_t> indexOf_;
  // Last: its helpers stop before the components go.
  std::optional<common::WorkAhead<Extraction>> work_;
};

}  // namespace duzadediv6
