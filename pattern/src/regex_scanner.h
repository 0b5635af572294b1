// The tokenizer of the pattern language: the state-stack tokenizer plus escape
// conversion and the states for quotes, bracket expressions and braces.
#pragma once

#include "scanner_base.h"

namespace duvidiv {

// Token codes beyond single characters.
namespace token {
inline constexpr std::int16_t kEnd = 0;
inline constexpr std::int16_t kInteger = 257;
inline constexpr std::int16_t kDecimalEscape = 260;
inline constexpr std::int16_t kHexEscape = 261;
inline constexpr std::int16_t kOctalEscape = 262;
inline constexpr std::int16_t kEscapedChar = 263;
inline constexpr std::int16_t kClassName = 270;
inline constexpr std::int16_t kOperator = 271;
inline constexpr std::int16_t kNamedClass = 273;
inline constexpr std::int16_t kNamedPattern = 274;
inline constexpr std::int16_t kNewline = 275;
inline constexpr std::int16_t kBackReference = 276;
}  // namespace token

// State numbers of the pattern language.
namespace state {
inline constexpr std::int16_t kDefault = 0;
inline constexpr std::int16_t kQString = 1;
inline constexpr std::int16_t kRange = 2;
inline constexpr std::int16_t kRepeat = 3;
}  // namespace state

class rxRegexScanner {
 public:
  StatePtr AddState(std::u16string_view name, std::int16_t number) {
    return base_.AddState(name, number);
  }
  const StatePtr& GetState(std::u16string_view name) const { return base_.GetState(name); }
  void PushState(std::u16string_view name) { base_.PushState(name); }
  void PopState() { base_.PopState(); }
  const StatePtr& CurrentState() const { return base_.CurrentState(); }
  const common::KeyedCollection<StatePtr>& Items() const { return base_.Items(); }
  std::u16string ScanInput() const { return base_.ScanInput(); }
  void ScanInput(std::u16string_view text) { base_.ScanInput(text); }
  void UnGetToken(std::u16string_view token) { base_.UnGetToken(token); }

  // The text that the escape \l stands for.
  void Newline(std::u16string_view text) { newline_ = text; }

  // Reads a token, converts escapes to the characters they stand for and
  // enters or leaves the states as quotes, brackets and braces open and close.
  bool GetToken(std::int16_t& type, std::u16string& value);

 private:
  void Convert(std::int16_t& type, std::u16string& value) const;
  void ChangeState(std::int16_t type);

  rxScannerBase base_;
  std::u16string newline_ = u"\r\n";
  std::int16_t rangeCounter_ = 0;
};

}  // namespace duvidiv
