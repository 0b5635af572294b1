/*
 * Quotes a command-line value for a one-line message, escaping control bytes.
 */
#include "usage_error.h"

namespace commandline {

std::string Quoted(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text = "'";
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    // Only bytes below 0x20 and 0x7F are escaped, a tab as \x09; bytes from 0x80 pass unchanged.
    if (byte >= 0x20 && byte != 0x7F) {
      text += c;
    } else {
      text += "\\x";
      text += kHex[byte >> 4];
      text += kHex[byte & 0xF];
    }
  }
  return text + "'";
}

}  // namespace commandline
