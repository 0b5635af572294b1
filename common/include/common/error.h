// The one error type of the system: an automation error with a 32-bit number,
// the name of whatever raised it, and a description.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace common {

// Numbers used by the libraries for their own errors.
inline constexpr std::int32_t kErrObject = static_cast<std::int32_t>(0x80040000u);
inline constexpr std::int32_t kErrScanner = static_cast<std::int32_t>(0x80040001u);

// Visual Basic runtime errors that the system raises for platform failures.
namespace vb {
inline constexpr std::int32_t kInvalidProcedureCall = 5;
inline constexpr std::int32_t kOverflow = 6;
inline constexpr std::int32_t kSubscriptOutOfRange = 9;
inline constexpr std::int32_t kTypeMismatch = 13;
inline constexpr std::int32_t kBadFileName = 52;
inline constexpr std::int32_t kFileNotFound = 53;
inline constexpr std::int32_t kPermissionDenied = 70;
inline constexpr std::int32_t kPathFileAccess = 75;
inline constexpr std::int32_t kPathNotFound = 76;
inline constexpr std::int32_t kObjectNotSet = 91;
inline constexpr std::int32_t kKeyExists = 457;
}  // namespace vb

class AutomationError : public std::exception {
 public:
  AutomationError(std::int32_t number, std::u16string source, std::u16string description);
  ~AutomationError() override;

  std::int32_t number() const noexcept { return number_; }
  const std::u16string& source() const noexcept { return source_; }
  const std::u16string& description() const noexcept { return description_; }

  // "SOURCE: DESCRIPTION" in UTF-8.
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  std::int32_t number_;
  std::u16string source_;
  std::u16string description_;
  std::string what_;
};

[[noreturn]] void raise(std::int32_t number, std::u16string_view source,
                        std::u16string_view description);

// The runtime's own text for one of the numbers in common::vb ("Overflow", ...).
std::u16string_view vbErrorText(std::int32_t number);

// Raises a Visual Basic runtime error with its standard text.
[[noreturn]] void raiseVb(std::int32_t number, std::u16string_view source);

// "error 0x80040000 rxCompiler: empty subexpression", the one-line form the tools print.
std::u16string errorLine(const AutomationError& error);

}  // namespace common
