// Helpers shared by the library's tests: error expectations and an event log
// fed by trace handlers.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/error.h"
#include "common/text.h"
#include "zavedurud/zavedurud.h"

namespace zavedurud::testing {

struct ExpectedError {
  std::int32_t number;
  std::u16string source;
  std::u16string description;  // empty: the runtime's own text, not checked
};

// The error that action raises, or nothing.
inline std::optional<common::AutomationError> errorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const common::AutomationError& error) {
    return error;
  }
  return std::nullopt;
}

inline void expectError(const std::function<void()>& action, const ExpectedError& expected) {
  const auto error = errorOf(action);
  ASSERT_TRUE(error.has_value()) << "no error raised";
  EXPECT_EQ(error->number(), expected.number);
  EXPECT_EQ(common::toUtf8(error->source()), common::toUtf8(expected.source));
  if (!expected.description.empty()) {
    EXPECT_EQ(common::toUtf8(error->description()), common::toUtf8(expected.description));
  }
}

// "5", "abc", "empty", "@x" for the variable x.
inline std::string show(const common::Variant& value) {
  if (value.isEmpty()) return "empty";
  if (const auto variable = value.objectAs<Variable>()) return "@" + common::toUtf8(variable->Name());
  if (value.isObject()) return "object";
  return common::toUtf8(value.toText(u"test"));
}

// Records the events of the traces it is attached to as "TAG read V",
// "TAG write OLD>NEW" and "TAG destroy V".
struct EventLog {
  std::vector<std::string> entries;

  std::uint32_t attach(VarTrace& trace, const std::string& tag) {
    return trace.Advise(VarTraceCallbacks{
        [this, tag](common::Variant& value) { entries.push_back(tag + " read " + show(value)); },
        [this, tag](common::Variant& oldValue, common::Variant& newValue) {
          entries.push_back(tag + " write " + show(oldValue) + ">" + show(newValue));
        },
        [this, tag](common::Variant& value) {
          entries.push_back(tag + " destroy " + show(value));
        }});
  }

  // The entries so far, emptying the log.
  std::vector<std::string> take() { return std::exchange(entries, {}); }
};

}  // namespace zavedurud::testing
