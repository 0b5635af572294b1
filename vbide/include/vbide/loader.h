// Loading projects and project groups from their files on disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/charset.h"
#include "vbide/project.h"
#include "vbide/vbe.h"

namespace vbide {

// Something in the files that loading stepped over: a missing component, a
// line that could not be understood.
struct Warning {
  std::u16string file;     // absolute path of the file concerned
  std::int32_t line = 0;   // 1-based line in that file; 0 for the file as a whole
  std::u16string message;

  // "FILE:LINE: MESSAGE", or "FILE: MESSAGE" without a line.
  std::u16string text() const;
};

using WarningHandler = std::function<void(const Warning&)>;

// Loads a project file (.vbp) and every component it lists. Paths inside the
// project are resolved against its folder without regard to case. Texts are
// decoded from codePage, one character a byte; for a double-byte code page
// (932, 936, 949, 950) they are read with the default table, and the code
// page reads only the names of the files (see common/charset.h). A project
// file that is missing or cannot be read raises 53 or 75 (with the path in
// the description), one that holds binary content raises 321; problems
// inside it or its components go to warnings (which may be empty) and
// loading goes on. With more than one thread the
// component files are read side by side; the project and the warnings, in
// their order, are the same for any number.
std::shared_ptr<VBProject> LoadProject(const std::filesystem::path& path,
                                       int codePage = common::activeCharset().number(),
                                       const WarningHandler& warnings = {}, unsigned threads = 1);

// The projects of a project group (.vbg), in the group's order.
struct ProjectGroup {
  std::vector<std::filesystem::path> projects;  // absolute paths of the project files
  std::int32_t startup = -1;                    // index of the startup project, or -1
};

// Whether path names a project group file (.vbg, any case).
bool IsGroupFile(const std::filesystem::path& path);

// Reads a project group file. Errors as for LoadProject; a listed project
// whose file does not exist, or that is a group file, is a warning and is left
// out. A project listed twice is listed once, where it is first named.
ProjectGroup ReadProjectGroup(const std::filesystem::path& path,
                              int codePage = common::activeCharset().number(),
                              const WarningHandler& warnings = {});

// An environment holding one project (path names a .vbp) or every project
// of a group (path names a .vbg), the startup project being the active one.
std::shared_ptr<VBE> LoadEnvironment(const std::filesystem::path& path,
                                     int codePage = common::activeCharset().number(),
                                     const WarningHandler& warnings = {});

}  // namespace vbide
