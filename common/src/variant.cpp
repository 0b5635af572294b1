#include "common/variant.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "common/error.h"
#include "common/text.h"

namespace common {

Object::~Object() = default;

bool Variant::isNumeric() const noexcept {
  switch (kind()) {
    case Kind::Integer:
    case Kind::Long:
    case Kind::Double:
    case Kind::Boolean:
      return true;
    default:
      return false;
  }
}

namespace {

// Shortest decimal text that reads back as the same double, as CStr prints it.
std::u16string doubleText(double v) {
  char buffer[32];
  // Example: 0.1 reads back at precision 1 as "0.1", while one third needs more digits. If no
  // precision reads back, the text of the last try, at 17 digits, is kept.
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*G", precision, v);
    if (std::strtod(buffer, nullptr) == v) break;
  }
  return fromAscii(buffer);
}

// Reads a text that is wholly one number (blanks around it allowed).
bool parseNumber(std::u16string_view text, double& out) {
  std::string ascii;
  for (char16_t c : text) {
    // Any non-ASCII unit means the text is no number.
    if (c > 127) return false;
    ascii += static_cast<char>(c);
  }
  const auto first = ascii.find_first_not_of(" \t");
  // Empty or all-blank text is no number.
  if (first == std::string::npos) return false;
  const auto last = ascii.find_last_not_of(" \t");
  ascii = ascii.substr(first, last - first + 1);
  char* end = nullptr;
  out = std::strtod(ascii.c_str(), &end);
  // strtod must use every byte left after trimming. Infinities and NaN are refused even when
  // strtod reads them.
  return end && *end == '\0' && std::isfinite(out);
}

}  // namespace

std::u16string Variant::toText(std::u16string_view errorSource) const {
  switch (kind()) {
    case Kind::Empty: return {};
    case Kind::Integer: return common::toText(*get<std::int16_t>());
    case Kind::Long: return common::toText(*get<std::int32_t>());
    case Kind::Double: return doubleText(*get<double>());
    case Kind::Text: return *get<std::u16string>();
    // Booleans print as the English words, not as numbers.
    case Kind::Boolean: return *get<bool>() ? u"True" : u"False";
    case Kind::Date: return doubleText(get<Date>()->days);
    case Kind::Error: return u"Error " + common::toText(get<ErrorCode>()->code);
    default: raiseVb(vb::kTypeMismatch, errorSource);
  }
}

double Variant::toDouble(std::u16string_view errorSource) const {
  switch (kind()) {
    case Kind::Empty: return 0;
    case Kind::Integer: return *get<std::int16_t>();
    case Kind::Long: return *get<std::int32_t>();
    case Kind::Double: return *get<double>();
    // True converts to -1, as in Visual Basic.
    case Kind::Boolean: return *get<bool>() ? -1 : 0;
    case Kind::Date: return get<Date>()->days;
    case Kind::Text: {
      const auto& text = *get<std::u16string>();
      // The words True and False, in any case, convert like the Boolean values, before any number
      // parsing.
      if (equalsIgnoreCase(text, u"True")) return -1;
      if (equalsIgnoreCase(text, u"False")) return 0;
      double value = 0;
      if (parseNumber(text, value)) return value;
      raiseVb(vb::kTypeMismatch, errorSource);
    }
    default: raiseVb(vb::kTypeMismatch, errorSource);
  }
}

bool Variant::toBool(std::u16string_view errorSource) const {
  return toDouble(errorSource) != 0;
}

namespace {
// Visual Basic rounds half to even when it converts to an integer type.
template <class T>
T roundToInteger(double v, std::u16string_view errorSource) {
  // nearbyint rounds in the current rounding mode, which is half to even by default: 2.5 gives 2
  // and 3.5 gives 4.
  const double r = std::nearbyint(v);
  // The test is written negated so that NaN, which fails both comparisons, also raises Overflow.
  // Example: 32767.5 rounds to 32768, which is above the range of Integer.
  if (!(r >= std::numeric_limits<T>::min() && r <= std::numeric_limits<T>::max()))
    raiseVb(vb::kOverflow, errorSource);
  return static_cast<T>(r);
}
}  // namespace

std::int16_t Variant::toInteger(std::u16string_view errorSource) const {
  return roundToInteger<std::int16_t>(toDouble(errorSource), errorSource);
}

std::int32_t Variant::toLong(std::u16string_view errorSource) const {
  return roundToInteger<std::int32_t>(toDouble(errorSource), errorSource);
}

const ObjectRef& Variant::object() const {
  // A static empty reference, so a Variant that holds no object still returns a reference that
  // stays valid.
  static const ObjectRef kNothing;
  const auto* ref = std::get_if<ObjectRef>(&value_);
  return ref ? *ref : kNothing;
}

}  // namespace common
