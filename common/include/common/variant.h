// The variant value of automation: nothing, a missing-argument marker, a
// number, text, a boolean, a date, an error code or a reference to an object.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace common {

// Base of everything a variant can refer to. Copying a variant that holds an
// object copies the reference, never the object.
class Object {
 public:
  virtual ~Object();
};
using ObjectRef = std::shared_ptr<Object>;

struct Empty {
  bool operator==(const Empty&) const = default;
};
// An optional argument that the caller left out.
struct Missing {
  bool operator==(const Missing&) const = default;
};
// Days since 30 December 1899, the fraction being the time of day.
struct Date {
  double days = 0;
  bool operator==(const Date&) const = default;
};
struct ErrorCode {
  std::int32_t code = 0;
  bool operator==(const ErrorCode&) const = default;
};

class Variant {
 public:
  enum class Kind { Empty, Missing, Integer, Long, Double, Text, Boolean, Date, Error, Object };

  Variant() = default;
  Variant(Empty) {}
  Variant(Missing m) : value_(m) {}
  Variant(std::int16_t v) : value_(v) {}
  Variant(std::int32_t v) : value_(v) {}
  Variant(double v) : value_(v) {}
  Variant(std::u16string v) : value_(std::move(v)) {}
  Variant(const char16_t* v) : value_(std::u16string(v)) {}
  Variant(bool v) : value_(v) {}
  Variant(Date v) : value_(v) {}
  Variant(ErrorCode v) : value_(v) {}
  Variant(ObjectRef v) : value_(std::move(v)) {}
  template <class T>
    requires std::is_base_of_v<Object, T>
  Variant(std::shared_ptr<T> v) : value_(ObjectRef(std::move(v))) {}

  Kind kind() const noexcept { return static_cast<Kind>(value_.index()); }
  bool isEmpty() const noexcept { return kind() == Kind::Empty; }
  bool isMissing() const noexcept { return kind() == Kind::Missing; }
  bool isObject() const noexcept { return kind() == Kind::Object; }
  bool isNumeric() const noexcept;

  // Conversions as Visual Basic performs them; raise 13 (type mismatch) or
  // 6 (overflow) with the given source where the value does not convert.
  std::u16string toText(std::u16string_view errorSource) const;
  bool toBool(std::u16string_view errorSource) const;
  std::int16_t toInteger(std::u16string_view errorSource) const;
  std::int32_t toLong(std::u16string_view errorSource) const;
  double toDouble(std::u16string_view errorSource) const;

  // The referenced object (null for an object variant holding Nothing).
  const ObjectRef& object() const;
  template <class T>
  std::shared_ptr<T> objectAs() const {
    return isObject() ? std::dynamic_pointer_cast<T>(std::get<ObjectRef>(value_)) : nullptr;
  }

  template <class T>
  const T* get() const noexcept { return std::get_if<T>(&value_); }

  bool operator==(const Variant& other) const = default;

 private:
  std::variant<Empty, Missing, std::int16_t, std::int32_t, double, std::u16string, bool, Date,
               ErrorCode, ObjectRef>
      value_;
};

}  // namespace common
