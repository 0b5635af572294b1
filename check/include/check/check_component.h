// Documentation checks of one component: what is not documented, what its
// documentation blocks get wrong, and private members that nothing uses.
#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/project_model.h"

namespace duzadediv6::check {

enum class Check {
  kUndocumented,
  kParamUnknown,
  kParamMissing,
  kParamDuplicate,
  kReturnsOnSub,
  kEmptyTag,
  kUnusedPrivate,
  kUnknownTag,
};

inline constexpr std::array kAllChecks = {
    Check::kUndocumented, Check::kParamUnknown, Check::kParamMissing, Check::kParamDuplicate,
    Check::kReturnsOnSub, Check::kEmptyTag,     Check::kUnusedPrivate, Check::kUnknownTag,
};

// The name a finding carries and --disable takes: "undocumented", "param-unknown", ...
std::string_view CheckName(Check check);
std::optional<Check> CheckNamed(std::string_view name);

// The checks that run; all of them unless some were turned off.
class CheckSet {
 public:
  bool Has(Check check) const { return !off_[static_cast<std::size_t>(check)]; }
  void Disable(Check check) { off_.set(static_cast<std::size_t>(check)); }
  bool All() const { return off_.none(); }

 private:
  std::bitset<kAllChecks.size()> off_;
};

struct Finding {
  std::int32_t line = 0;  // 1-based in the component's file, hidden header lines counted
  Check check = Check::kUndocumented;
  std::u16string message;
};

// The members that the chosen style documents (the component's header, its
// procedures and Declare statements) and how many of them have a block.
struct Coverage {
  std::int64_t documented = 0;
  std::int64_t counted = 0;

  Coverage& operator+=(const Coverage& other) {
    documented += other.documented;
    counted += other.counted;
    return *this;
  }
  // In tenths of a percent, rounded down, so that a coverage shown as 80.0
  // is never below 80; 1000 when nothing is counted.
  std::int64_t PerMille() const { return counted == 0 ? 1000 : documented * 1000 / counted; }
};

// The code lines of a component, as the model's texts hold them (real
// characters), with the file line of each: the lines that the environment
// hides (the header, Attribute lines) are not code lines.
class ComponentSource {
 public:
  ComponentSource() = default;
  // text: the code lines joined by CR LF; fileLines: the file line of each, rising.
  ComponentSource(std::u16string text, std::vector<std::int32_t> fileLines);

  std::size_t size() const { return fileLines_.size(); }
  std::u16string_view Line(std::size_t index) const;
  std::int32_t FileLine(std::size_t index) const { return fileLines_[index]; }

  // The position of the first code line at or after a file line.
  std::size_t IndexOf(std::int32_t fileLine) const {
    return static_cast<std::size_t>(
        std::lower_bound(fileLines_.begin(), fileLines_.end(), fileLine) - fileLines_.begin());
  }

 private:
  std::u16string text_;
  std::vector<std::size_t> starts_;  // of each line in text_, and text_'s end + 2 last
  std::vector<std::int32_t> fileLines_;
};

struct ComponentReport {
  std::u16string name;
  std::u16string file;
  std::vector<Finding> findings;  // in line order
  Coverage coverage;
};

// Checks a component of a model built for developer or user documentation:
// a user model holds only what user pages show, so only that is counted, and
// it holds no private members for unused-private to look at.
ComponentReport CheckComponent(const model::Component& component, const ComponentSource& source,
                               const CheckSet& checks);

}  // namespace duzadediv6::check
