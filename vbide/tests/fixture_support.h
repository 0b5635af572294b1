// Helpers shared by the tests that load fixture projects.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/error.h"
#include "common/text.h"
#include "vbide/vbide.h"

namespace vbide::testing {

inline std::filesystem::path Fixture(const std::string& relative) {
  return std::filesystem::path(VBIDE_FIXTURES) / relative;
}

inline std::u16string PathString(const std::filesystem::path& path) {
  return common::fromUtf8(path.lexically_normal().generic_string());
}

// The text with every CR LF replaced by end.
inline std::string WithLineEnd(const std::string& crlf, const std::string& end) {
  std::string text;
  for (std::size_t i = 0; i < crlf.size(); ++i) {
    if (crlf.compare(i, 2, "\r\n") == 0) {
      text += end;
      ++i;
    } else {
      text += crlf[i];
    }
  }
  return text;
}

// Collects the texts of the warnings of one load.
struct WarningLog {
  std::vector<std::u16string> texts;
  WarningHandler handler() {
    return [this](const Warning& warning) { texts.push_back(warning.text()); };
  }
};

// Names of the controls of a collection, in order.
inline std::vector<std::u16string> ControlNames(const Collection<VBControl>& controls) {
  std::vector<std::u16string> names;
  for (auto control : controls)
    names.push_back(control->Properties()->Item(u"Name")->Value().toText(u"test"));
  return names;
}

// The error number an action raises, 0 when it raises none.
template <class Action>
std::int32_t ErrorNumber(Action&& action) {
  try {
    action();
  } catch (const common::AutomationError& error) {
    return error.number();
  }
  return 0;
}

}  // namespace vbide::testing
