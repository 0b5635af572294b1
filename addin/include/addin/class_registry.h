// The class registration store: keys named by backslash-separated paths
// under the class root ("Duzadediv6.Connect\Clsid", "CLSID\{...}"), each with
// a default text value. It is the file classes.ini of the configuration
// folder, one section per key, the default value under the entry "@".
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace addin {

class ClassRegistry {
 public:
  // The store of the user's configuration folder.
  ClassRegistry();
  explicit ClassRegistry(std::filesystem::path file);

  const std::filesystem::path& Path() const noexcept { return file_; }

  // Whether the key exists; false too when the store cannot be read.
  bool KeyExists(std::u16string_view key) const;
  // The default value of an existing key; nothing when the key is missing,
  // has no default value or the store cannot be read.
  std::optional<std::u16string> DefaultValue(std::u16string_view key) const;
  // Sets the default value of a key that exists; false when it does not or
  // the store cannot be written.
  bool SetDefaultValue(std::u16string_view key, std::u16string_view value) const;
  // Creates the key when missing and sets its default value; raises 75 when
  // the store cannot be written.
  void CreateKey(std::u16string_view key, std::u16string_view value) const;

 private:
  std::filesystem::path file_;
};

}  // namespace addin
