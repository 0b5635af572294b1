// Helpers shared by the tests of the source-analysis records.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "common/error.h"
#include "common/text.h"
#include "source/qm_globals.h"

namespace duzadediv6::testing {

// Every test starts from a freshly compiled pattern set.
class PatternSetTest : public ::testing::Test {
 protected:
  void SetUp() override { CompilePatterns(); }
};

// Source lines joined with CR LF, as the development environment returns them.
inline std::u16string Lines(std::initializer_list<std::u16string_view> lines) {
  std::u16string text;
  bool first = true;
  for (auto line : lines) {
    if (!first) text += u"\r\n";
    text += line;
    first = false;
  }
  return text;
}

// The number of the error that action raises, or 0.
template <class Action>
int ErrorNumber(Action&& action, std::u16string* source = nullptr) {
  try {
    action();
  } catch (const common::AutomationError& e) {
    if (source) *source = e.source();
    return e.number();
  }
  return 0;
}

inline std::string Utf8(std::u16string_view text) { return common::toUtf8(text); }

}  // namespace duzadediv6::testing
