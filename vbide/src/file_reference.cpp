/*
 * Turns the value of a project file's Reference= line into ReferenceData. ParseReference trims the
 * value, checks its "*\" prefix and passes the rest by its kind letter to ParseTypeLibrary, which
 * needs five '#'-separated fields, or to ParseProjectReference, which resolves the path and asks
 * readProject for the other project's identity. A library's name comes from KnownLibraryName when
 * its GUID is known, otherwise from the file's base name.
 */
#include "file_reference.h"

#include <charconv>

#include "common/text.h"
#include "file_text.h"
#include "path_resolver.h"
#include "type_library_names.h"
#include "vb_syntax.h"
#include "vbide/constants.h"

namespace vbide {

namespace {

// Reads a hexadecimal version part, such as "1a" giving 26; nullopt for empty text, a non-ASCII or
// non-hex character, trailing text, or a value above 0xFFFF.
std::optional<std::int32_t> ParseHex(std::u16string_view text) {
  std::string ascii;
  for (char16_t c : text) {
    if (c > 0x7F) return std::nullopt;
    ascii += static_cast<char>(c);
  }
  std::uint32_t value = 0;
  auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value, 16);
  if (ascii.empty() || ec != std::errc() || end != ascii.data() + ascii.size() || value > 0xFFFF)
    return std::nullopt;
  return static_cast<std::int32_t>(value);
}

// The base name of a library path such as "..\system32\scrrun.dll" or
// "C:\WINDOWS\system32\msvbvm60.dll\3" (a type library resource number).
std::u16string LibraryBaseName(std::u16string_view path) {
  std::vector<std::u16string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= path.size(); ++i) {
    if (i < path.size() && path[i] != u'\\' && path[i] != u'/') continue;
    if (i > start) parts.push_back(path.substr(start, i - start));
    start = i + 1;
  }
  if (parts.empty()) return {};
  auto isNumber = [](std::u16string_view part) {
    for (char16_t c : part)
      if (c < u'0' || c > u'9') return false;
    return true;
  };
  auto name = parts.back();
  // A trailing all-digit part is a resource number, so the part before it names the file:
  // "x\lib.dll\3" gives "lib".
  if (parts.size() > 1 && isNumber(name)) name = parts[parts.size() - 2];
  auto dot = name.rfind(u'.');
  // Drops only the last extension: "a.b.dll" gives "a.b", while ".dll", whose last dot leads, is
  // kept whole.
  return std::u16string(dot == std::u16string_view::npos || dot == 0 ? name : name.substr(0, dot));
}

// Cuts at no more than count-1 '#' signs, so the last field keeps any further ones: "a#b#c" with
// count 2 gives "a" and "b#c"; fewer signs give fewer fields.
std::vector<std::u16string_view> SplitFields(std::u16string_view text, std::size_t count) {
  std::vector<std::u16string_view> fields;
  while (fields.size() + 1 < count) {
    auto hash = text.find(u'#');
    if (hash == std::u16string_view::npos) break;
    fields.push_back(text.substr(0, hash));
    text.remove_prefix(hash + 1);
  }
  fields.push_back(text);
  return fields;
}

std::optional<ReferenceData> ParseTypeLibrary(std::u16string_view text, const common::Charset& names) {
  auto fields = SplitFields(text, 5);
  if (fields.size() != 5) return std::nullopt;
  auto version = fields[1];
  auto dot = version.find(u'.');
  if (dot == std::u16string_view::npos) return std::nullopt;
  auto major = ParseHex(version.substr(0, dot));
  auto minor = ParseHex(version.substr(dot + 1));
  if (!major || !minor || fields[0].empty()) return std::nullopt;
  ReferenceData data;
  data.guid = std::u16string(fields[0]);
  data.major = *major;
  data.minor = *minor;
  data.type = ReferenceKind::TypeLib;
  data.fullPath = names.unicodeOf(fields[3]);
  data.description = std::u16string(fields[4]);
  auto known = KnownLibraryName(data.guid);
  data.name = known ? *known : LibraryBaseName(fields[3]);
  return data;
}

ReferenceData ParseProjectReference(std::u16string_view path, const std::filesystem::path& folder,
                                    const ProjectReader& readProject, const common::Charset& names) {
  ReferenceData data;
  data.type = ReferenceKind::Project;
  data.name = LibraryBaseName(path);
  data.fullPath = names.unicodeOf(path);
  auto resolved = ResolveProjectPath(folder, path, names);
  // A Windows-absolute path makes the resolver return nullopt, so such a reference is broken and
  // keeps its base name and its path as written.
  data.isBroken = !resolved || !resolved->found;
  if (data.isBroken) return data;
  data.fullPath = PathText(resolved->path);
  // Without a reader, or when it yields nothing, the base name stands; an empty name read from the
  // project leaves it too.
  if (auto identity = readProject ? readProject(resolved->path) : std::nullopt) {
    if (!identity->name.empty()) data.name = identity->name;
    data.description = identity->description;
  }
  return data;
}

}  // namespace

// All three are version 6.0 type libraries with builtIn set and no path.
std::vector<ReferenceData> BuiltInReferences() {
  auto builtIn = [](std::u16string_view name, std::u16string_view description,
                    std::u16string_view guid) {
    ReferenceData data;
    data.name = name;
    data.description = description;
    data.major = 6;
    data.minor = 0;
    data.type = ReferenceKind::TypeLib;
    data.builtIn = true;
    data.guid = guid;
    return data;
  };
  return {builtIn(u"VBA", u"Visual Basic For Applications",
                  u"{000204EF-0000-0000-C000-000000000046}"),
          builtIn(u"VBRUN", u"Visual Basic runtime objects and procedures",
                  u"{EA544A21-C82D-11D1-A3E4-00A0C90AEA82}"),
          builtIn(u"VB", u"Visual Basic objects and procedures",
                  u"{FCFB3D2E-A0FA-1068-A738-08002B3371B5}")};
}

std::optional<ReferenceData> ParseReference(std::u16string_view value,
                                            const std::filesystem::path& folder,
                                            const ProjectReader& readProject,
                                            const common::Charset& names) {
  value = Trim(value);
  // A shorter value or another prefix gives nullopt. The kind letter matches in either case, and
  // "*\A" followed by nothing but blanks is rejected.
  if (value.size() < 3 || value[0] != u'*' || value[1] != u'\\') return std::nullopt;
  const auto kind = value[2];
  auto rest = value.substr(3);
  if (kind == u'G' || kind == u'g') return ParseTypeLibrary(rest, names);
  if ((kind == u'A' || kind == u'a') && !Trim(rest).empty())
    return ParseProjectReference(rest, folder, readProject, names);
  return std::nullopt;
}

}  // namespace vbide
