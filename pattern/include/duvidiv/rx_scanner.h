// rxScanner: cuts input into tokens with rules written in the pattern language.
// Rules belong to named states; the rules of the current state are tried in
// the order they were added and the first that matches decides. A rule with
// identifier 0 is a separator: its text is skipped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "duvidiv/export.h"

namespace duvidiv {

class DUVIDIV_API rxScanner {
 public:
  virtual ~rxScanner() = default;

  // Members in interface order.

  // Adds an empty state; the state stack does not change.
  virtual void AddState(std::u16string_view stateName, std::int16_t id) = 0;
  // Compiles the pattern with the scanner's current settings and appends it as
  // a rule reporting id to the named state ("default" when none is given).
  virtual void AddPattern(std::u16string_view pattern, std::int16_t id,
                          std::optional<std::u16string_view> stateName = std::nullopt) = 0;
  virtual void PushState(std::u16string_view stateName) = 0;
  virtual void PopState() = 0;
  virtual std::u16string CurrentState() const = 0;
  // The next token: false, type 0 and an empty value when no rule matches.
  virtual bool GetToken(std::int16_t& tokenType, std::u16string& tokenValue) = 0;
  // Puts text back in front of the remaining input.
  virtual void UnGetToken(std::u16string_view token) = 0;
  virtual void ScanInput(std::u16string_view text) = 0;
  virtual std::u16string ScanInput() const = 0;
  // CR, LF or CR LF; any other value is taken as CR LF.
  virtual void Newline(std::u16string_view newline) = 0;
  virtual std::u16string Newline() const = 0;
  virtual void BOLmatchesBeg(bool value) = 0;
  virtual bool BOLmatchesBeg() const = 0;
  virtual void EOLmatchesEnd(bool value) = 0;
  virtual bool EOLmatchesEnd() const = 0;
};

}  // namespace duvidiv
