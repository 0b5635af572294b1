// References as project files write them, and the three libraries that
// every project refers to without saying so.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/charset.h"
#include "vbide/reference.h"

namespace vbide {

struct ReferenceData {
  std::u16string name;
  std::u16string description;
  std::int32_t major = 0;
  std::int32_t minor = 0;
  std::int32_t type = 0;
  bool builtIn = false;
  bool isBroken = false;
  std::u16string guid;
  std::u16string fullPath;  // the file's path in its real characters
};

class FileReference final : public Reference {
 public:
  explicit FileReference(ReferenceData data) : data_(std::move(data)) {}

  std::u16string Name() const override { return data_.name; }
  std::u16string Description() const override { return data_.description; }
  std::int32_t Major() const override { return data_.major; }
  std::int32_t Minor() const override { return data_.minor; }
  std::int32_t Type() const override { return data_.type; }
  bool BuiltIn() const override { return data_.builtIn; }
  bool IsBroken() const override { return data_.isBroken; }
  std::u16string Guid() const override { return data_.guid; }
  std::u16string FullPath() const override { return data_.fullPath; }

 private:
  ReferenceData data_;
};

// Visual Basic For Applications, the runtime objects and the environment's
// own objects, in the order the environment lists them.
std::vector<ReferenceData> BuiltInReferences();

// Name and description of another project, read from its project file.
struct ProjectIdentity {
  std::u16string name;
  std::u16string description;
};
using ProjectReader = std::function<std::optional<ProjectIdentity>(const std::filesystem::path&)>;

// Reads the value of a "Reference=" line: "*\G{guid}#major.minor#lcid#path#description"
// for a type library (version in hexadecimal) or "*\Apath" for a project,
// relative to folder, its file names read with names. nullopt when the value
// has neither shape.
std::optional<ReferenceData> ParseReference(std::u16string_view value,
                                            const std::filesystem::path& folder,
                                            const ProjectReader& readProject,
                                            const common::Charset& names = common::activeCharset());

}  // namespace vbide
