/*
 * Turns pattern text into tokens by wrapping a state-stack base tokenizer. For each token the base
 * reads, Convert first replaces escape text with the character it stands for, and ChangeState then
 * pushes or pops a state from the token type. Convert runs first, so a \l read in the default
 * state reaches ChangeState already retyped as kNewline. A quote, brace or bracket in the default
 * state enters the qstring, repeat or range state, and the matching closer leaves it.
 */
#include "regex_scanner.h"

#include "common/codepage.h"
#include "common/error.h"

namespace duvidiv {

namespace {

// Any character that is not a hex digit counts as 0.
int DigitValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return 0;
}

// The number written in the digits, as a 16-bit signed value: larger numbers
// are the runtime's overflow.
std::int32_t ReadNumber(std::u16string_view digits, int base) {
  std::int32_t value = 0;
  for (char16_t c : digits) {
    value = value * base + DigitValue(c);
    // The check runs after every digit, so the value never grows past one digit beyond INT16_MAX
    // before it is caught. For example, hex "8000" reaches 32768 on its last digit and raises.
    if (value > INT16_MAX) common::raiseVb(common::vb::kOverflow, kLibrarySource);
  }
  return value;
}

// The character of a code in the single-byte code page; there is none above 255.
std::u16string CharacterOf(std::int32_t code) {
  // For example, the hex escape with digits "100" gives 256 and raises an invalid procedure call.
  if (code < 0 || code > 255) common::raiseVb(common::vb::kInvalidProcedureCall, kLibrarySource);
  return std::u16string(1, common::charFromCode(static_cast<std::uint8_t>(code)));
}

}  // namespace

bool rxRegexScanner::GetToken(std::int16_t& type, std::u16string& value) {
  if (!base_.GetToken(type, value)) return false;
  Convert(type, value);
  ChangeState(type);
  return true;
}

void rxRegexScanner::Convert(std::int16_t& type, std::u16string& value) const {
  const std::u16string_view text = value;
  switch (type) {
    case token::kOctalEscape:
      // Octal escapes skip a one-character prefix, so the backslash followed by "101" reads "101"
      // in base 8, which is 65.
      value = CharacterOf(ReadNumber(text.substr(1), 8));
      break;
    case token::kHexEscape:
      // Hex and decimal escapes skip a two-character prefix, the backslash and the letter.
      value = CharacterOf(ReadNumber(text.substr(2), 16));
      break;
    case token::kDecimalEscape:
      value = CharacterOf(ReadNumber(text.substr(2), 10));
      break;
    case token::kEscapedChar:
      switch (text.back()) {
        case u'n': value = u"\n"; break;
        case u't': value = u"\t"; break;
        case u'r': value = u"\r"; break;
        case u'a': value = std::u16string(1, char16_t{8}); break;
        case u'v': value = std::u16string(1, char16_t{11}); break;
        case u'e': value = std::u16string(1, char16_t{22}); break;
        case u'l':
          value = newline_;
          // Only in the default state does \l become a newline token. Inside quotes or brackets it
          // stays an escaped character whose value is the newline text.
          if (base_.CurrentStateName() == u"default") type = token::kNewline;
          break;
        // Any other escaped character stands for itself, so "\." gives ".".
        default: value = std::u16string(1, text.back()); break;
      }
      break;
    default:
      break;
  }
}

void rxRegexScanner::ChangeState(std::int16_t type) {
  // The state is read before any push or pop, so the token that opens a state is handled by the
  // state it was read in.
  switch (CurrentState()->ID()) {
    case state::kDefault:
      if (type == u'"') {
        PushState(u"qstring");
      } else if (type == u'{') {
        PushState(u"repeat");
      } else if (type == u'[') {
        PushState(u"range");
        rangeCounter_ = 0;
      }
      break;
    case state::kQString:
      if (type == u'"') PopState();
      break;
    case state::kRepeat:
      if (type == u'}') PopState();
      break;
    case state::kRange:
      // A "]" read first after "[" is a member, not the end of the expression.
      // The counter is 16-bit: a longer bracket expression overflows.
      if (rangeCounter_ == INT16_MAX) common::raiseVb(common::vb::kOverflow, kLibrarySource);
      ++rangeCounter_;
      // In "[]a]" the first "]" brings the counter to 1 and is kept as a member. "a" brings it to
      // 2, and the last "]" brings it to 3 and closes the range.
      if (type == u']' && rangeCounter_ > 1) PopState();
      break;
    default:
      break;
  }
}

}  // namespace duvidiv
