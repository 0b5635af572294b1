// rxRegex: a compiled pattern, the text it searches and the current match.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "duvidiv/export.h"

namespace duvidiv {

class DUVIDIV_API rxRegex {
 public:
  virtual ~rxRegex() = default;

  // Members in interface order; property setters and getters are overloads.

  // Compiles and installs a pattern; the empty text installs none.
  virtual void Pattern(std::u16string_view expression) = 0;
  virtual std::u16string Pattern() const = 0;
  // Position of the current match, 0 when there is none.
  virtual std::int32_t MatchOffset() const = 0;
  // Places an empty current match at offset (1 to the text's length).
  virtual void MatchOffset(std::int32_t offset) = 0;
  virtual std::int32_t MatchLength() const = 0;
  virtual std::u16string MatchString() const = 0;
  // Leftmost match in s, trying positions 1 to the end of s.
  virtual bool FindFirst(std::u16string_view s) = 0;
  // The next match after the current one.
  virtual bool FindNext() = 0;
  // A match at position 1 of s only.
  virtual bool FindImmediate(std::u16string_view s) = 0;
  // True when the pattern matches the whole of s.
  virtual bool FindString(std::u16string_view s) = 0;
  // CR, LF or CR LF, for patterns compiled afterwards.
  virtual void Newline(std::u16string_view newline) = 0;
  virtual std::u16string Newline() const = 0;
  // Whether "^" matches at the start of the text, for patterns compiled afterwards.
  virtual void BOLmatchesBeg(bool value) = 0;
  virtual bool BOLmatchesBeg() const = 0;
  // Whether "$" matches at the end of the text, for patterns compiled afterwards.
  virtual void EOLmatchesEnd(bool value) = 0;
  virtual bool EOLmatchesEnd() const = 0;
  // Replaces the current match with subText, which then becomes the current match.
  virtual bool Substitute(std::u16string_view subText) = 0;
  virtual void Text(std::u16string_view text) = 0;
  virtual std::u16string Text() const = 0;
};

}  // namespace duvidiv
