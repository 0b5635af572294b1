// The source patterns written for PCRE2 and for std::regex (ECMAScript) with
// the same meaning, as far as those engines allow.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bench {

struct Equivalent {
  std::u16string_view name;  // as in the source pattern set
  std::u16string_view text;  // the pattern in this library's language
  std::string pcre2;         // PCRE2, no options: "^" is the start of the subject
  std::string ecma;          // std::regex ECMAScript with the multiline option
  std::string ecmaNote;      // where the std::regex version cannot mean the same
};

// The 38 source patterns in their compilation order with their equivalents.
std::vector<Equivalent> SourcePatternEquivalents();

}  // namespace bench
