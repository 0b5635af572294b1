// A 128-bit identity of a class or an interface, laid out as automation lays
// out its identities (16 bytes: 32-bit, two 16-bit fields, eight bytes), so
// that it can cross a C boundary by pointer.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace common {

struct Guid {
  std::uint32_t data1 = 0;
  std::uint16_t data2 = 0;
  std::uint16_t data3 = 0;
  std::uint8_t data4[8] = {};

  // Reads "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX", with or without braces, in
  // either case; nullopt for anything else.
  static constexpr std::optional<Guid> parse(std::string_view text) {
    if (text.size() == 38 && text.front() == '{' && text.back() == '}')
      text = text.substr(1, 36);
    if (text.size() != 36) return std::nullopt;
    Guid guid;
    std::uint8_t bytes[16] = {};
    std::size_t pos = 0;
    for (std::uint8_t& byte : bytes) {
      if (pos == 8 || pos == 13 || pos == 18 || pos == 23) {
        if (text[pos] != '-') return std::nullopt;
        ++pos;
      }
      const int high = hexDigit(text[pos]);
      const int low = hexDigit(text[pos + 1]);
      if (high < 0 || low < 0) return std::nullopt;
      byte = static_cast<std::uint8_t>(high * 16 + low);
      pos += 2;
    }
    guid.data1 = static_cast<std::uint32_t>(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
    guid.data2 = static_cast<std::uint16_t>(bytes[4] << 8 | bytes[5]);
    guid.data3 = static_cast<std::uint16_t>(bytes[6] << 8 | bytes[7]);
    for (int i = 0; i < 8; ++i) guid.data4[i] = bytes[8 + i];
    return guid;
  }

  // An identity written in the source; text that does not parse does not compile.
  static consteval Guid of(std::string_view text) {
    const auto guid = parse(text);
    if (!guid) throw "malformed identity";
    return *guid;
  }

  // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper case, the registry's form.
  std::string toString() const {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "{";
    auto put = [&](std::uint64_t value, int digits) {
      for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) text += kDigits[(value >> shift) & 15];
    };
    put(data1, 8);
    text += '-';
    put(data2, 4);
    text += '-';
    put(data3, 4);
    text += '-';
    for (int i = 0; i < 8; ++i) {
      if (i == 2) text += '-';
      put(data4[i], 2);
    }
    return text + '}';
  }

  bool operator==(const Guid&) const = default;
  auto operator<=>(const Guid&) const = default;

 private:
  static constexpr int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }
};

}  // namespace common
