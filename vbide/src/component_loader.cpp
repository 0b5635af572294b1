/*
 * Turns project-file settings into component entries and reads each entry's file into a component.
 * ComponentOfSetting matches a setting key against the table of component kinds and splits "Name;
 * file" values. ComponentReader::Load resolves the path, reads the bytes, decodes them through the
 * code page into a buffer reused from call to call, parses the source, and builds the name,
 * designer tree, properties and code module. Trouble finding or reading the file goes to the
 * project's sink and gives null; trouble inside the file goes to a sink named after that file.
 */
#include "component_loader.h"

#include <array>

#include "common/codepage.h"
#include "common/text.h"
#include "file_code_module.h"
#include "file_component.h"
#include "file_designer.h"
#include "file_text.h"
#include "instancing.h"
#include "path_resolver.h"
#include "procedure_table.h"
#include "setting_property.h"
#include "source_file.h"
#include "vb_syntax.h"
#include "vbide/constants.h"

namespace vbide {

namespace {

struct ComponentKey {
  std::u16string_view key;
  std::int32_t type;
  bool named;  // the value is "Name; file"
};

// Keys compare without regard to case; named marks the two keys whose value may carry a component
// name before a semicolon. No key gives VBMDIForm: a Form entry becomes one only once its file is
// read.
constexpr std::array kComponentKeys{
    ComponentKey{u"Form", ComponentType::VBForm, false},
    ComponentKey{u"Module", ComponentType::StdModule, true},
    ComponentKey{u"Class", ComponentType::ClassModule, true},
    ComponentKey{u"UserControl", ComponentType::UserControl, false},
    ComponentKey{u"PropertyPage", ComponentType::PropPage, false},
    ComponentKey{u"UserDocument", ComponentType::DocObject, false},
    ComponentKey{u"Designer", ComponentType::ActiveXDesigner, false},
    ComponentKey{u"RelatedDoc", ComponentType::RelatedDocument, false},
    ComponentKey{u"ResFile32", ComponentType::ResFile, false},
};

// Types whose files open with an object description; for these Load always builds a designer, with
// an empty root node when the file has none.
bool HasDesigner(std::int32_t type) {
  switch (type) {
    case ComponentType::VBForm:
    case ComponentType::VBMDIForm:
    case ComponentType::PropPage:
    case ComponentType::UserControl:
    case ComponentType::DocObject:
    case ComponentType::ActiveXDesigner:
      return true;
    default:
      return false;
  }
}

// The last part of a path as written, e.g. "Project1.RES".
std::u16string LastPart(std::u16string_view path) {
  // Backslash and slash both count as separators, so "forms/Main.frm" and "forms\Main.frm" both
  // give "Main.frm".
  auto slash = path.find_last_of(u"\\/");
  return std::u16string(slash == std::u16string_view::npos ? path : path.substr(slash + 1));
}

std::u16string Stem(std::u16string_view path) {
  auto name = LastPart(path);
  auto dot = name.rfind(u'.');
  // A name with no dot, or whose last dot leads (".frm"), stays whole; "Main.Form.frm" gives
  // "Main.Form", since only the last dot is cut.
  return dot == std::u16string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::u16string ComponentName(const SourceFile& file, const ComponentEntry& entry,
                             const WarningSink& warn) {
  if (const auto* name = file.attribute(u"VB_Name")) {
    if (auto text = name->get<std::u16string>(); text && !text->empty()) return *text;
  }
  auto fallback = entry.declaredName.empty() ? Stem(entry.path) : entry.declaredName;
  warn(0, u"no Attribute VB_Name; the component is named '" + fallback + u"'");
  return fallback;
}

// The code module over the file's bytes; text holds them decoded, one
// character for each byte, and the code lines view it.
std::shared_ptr<CodeModule> MakeCodeModule(const SourceFile& file, std::string bytes,
                                           std::size_t textStart, std::u16string_view text,
                                           const common::CodePage& codePage,
                                           const WarningSink& warn) {
  const auto& fileLines = file.fileLines;
  // Procedure warnings come with 1-based code-line numbers; fileLines maps each back to its line
  // in the file so the warning points at the text.
  auto table = ScanProcedures(file.codeLines, [&](std::int32_t line, std::u16string message) {
    warn(fileLines[static_cast<std::size_t>(line - 1)], std::move(message));
  });
  std::vector<std::size_t> starts;
  starts.reserve(file.codeLines.size());
  // Each code line views text, which holds one character for each byte of the source after its
  // byte order mark, so its offset in text plus textStart is its offset in bytes.
  for (const auto line : file.codeLines)
    starts.push_back(textStart + static_cast<std::size_t>(line.data() - text.data()));
  // The module keeps the raw bytes and line starts rather than views of text, since text is the
  // reader's buffer and the next Load overwrites it.
  return std::make_shared<FileCodeModule>(CodeText(std::move(bytes), std::move(starts), codePage),
                                          std::move(table), LineMap(fileLines));
}

std::shared_ptr<Collection<Property>> ComponentProperties(const ComponentData& data,
                                                          const SourceFile& file,
                                                          const DesignerTree* tree) {
  std::vector<Setting> settings;
  // A class module's properties begin with Instancing from ClassInstancing, then the settings of
  // its block, leaving out MultiUse.
  if (data.type == ComponentType::ClassModule) {
    settings.push_back(Setting{u"Instancing", common::Variant(ClassInstancing(file))});
    for (const auto& setting : file.classSettings)
      if (!common::equalsIgnoreCase(setting.name, u"MultiUse")) settings.push_back(setting);
  }
  // A designer's properties are the settings of nodes[0], the object the file describes; settings
  // of nested controls are not added.
  if (tree) settings.insert(settings.end(), tree->nodes[0].settings.begin(), tree->nodes[0].settings.end());
  return MakeProperties(data.name, settings);
}

}  // namespace

// The first key matching without regard to case gives the entry; the value is unquoted and, for
// Module and Class only, split at the first semicolon, e.g. "Module=Util; util.bas" gives
// declaredName "Util" and path "util.bas". Without a semicolon the whole value is the path and
// declaredName stays empty.
std::optional<ComponentEntry> ComponentOfSetting(const SettingLine& setting) {
  for (const auto& key : kComponentKeys) {
    if (!common::equalsIgnoreCase(setting.key, key.key)) continue;
    ComponentEntry entry{key.type, {}, Unquote(setting.value), setting.line};
    auto semicolon = entry.path.find(u';');
    if (key.named && semicolon != std::u16string::npos) {
      entry.declaredName = std::u16string(Trim(std::u16string_view(entry.path).substr(0, semicolon)));
      entry.path = std::u16string(Trim(std::u16string_view(entry.path).substr(semicolon + 1)));
    }
    return entry;
  }
  return std::nullopt;
}

// codePage_ is taken from names_, which is declared before it and so is set first; an unknown code
// page raises here.
ComponentReader::ComponentReader(std::filesystem::path folder, int codePage)
    : folder_(std::move(folder)),
      names_(common::Charset::get(codePage)),
      codePage_(names_.content()) {}

std::shared_ptr<VBComponent> ComponentReader::Load(const ComponentEntry& entry,
                                                   const WarningSink& projectWarn,
                                                   const WarningHandler& handler) {
  auto resolved = ResolveProjectPath(folder_, entry.path, names_);
  // Set before any early return, so FoundWith always describes this call, failed ones included.
  foundWith_ = resolved ? resolved->foundWith : 0;
  if (!resolved || !resolved->found) {
    projectWarn(entry.line, u"file not found: " + entry.path);
    return nullptr;
  }
  ComponentData data;
  data.type = entry.type;
  data.fileName = PathText(resolved->path);
  // These two types are probed rather than read in full; a missing or unreadable one still gives
  // null.
  const bool opaque =
      entry.type == ComponentType::ResFile || entry.type == ComponentType::RelatedDocument;
  auto bytes = opaque ? ProbeFile(resolved->path) : ReadFileBytes(resolved->path);
  if (bytes.status != ReadStatus::Ok) {
    projectWarn(entry.line, u"cannot read the file " + data.fileName + u" (" + bytes.problem + u")");
    return nullptr;
  }
  if (opaque) {
    // Resource files and related documents are listed, never read.
    data.name = LastPart(entry.path);
    data.properties = MakeProperties(data.name, {});
    return std::make_shared<FileComponent>(std::move(data));
  }
  // Binary content is refused before anything is decoded or parsed.
  if (HoldsBinary(bytes.bytes)) {
    projectWarn(entry.line, u"not a Visual Basic source file: " + data.fileName);
    return nullptr;
  }

  const WarningSink warn(handler, data.fileName);
  const auto source = WithoutByteOrderMark(bytes.bytes);
  // Resizing keeps the buffer's storage from earlier Loads; each byte maps to exactly one
  // character, so text_ and source have equal lengths.
  text_.resize(source.size());
  for (std::size_t i = 0; i < source.size(); ++i)
    text_[i] = codePage_.toChar(static_cast<unsigned char>(source[i]));
  auto file = ParseSourceFile(SplitLines(text_), warn);
  data.name = ComponentName(file, entry, warn);

  std::shared_ptr<const DesignerTree> tree;
  if (HasDesigner(entry.type)) {
    if (!file.designer) {
      warn(0, u"no object description (Begin ... End) for the designer");
      // A tree with one empty node keeps nodes[0] valid for the class-name test and the properties
      // below.
      file.designer = DesignerTree{{DesignerNode{}}};
    }
    tree = std::make_shared<const DesignerTree>(std::move(*file.designer));
    // A Form entry whose root class is VB.MDIForm, in any case, becomes VBMDIForm in the
    // component's data; the entry itself keeps its type.
    if (entry.type == ComponentType::VBForm &&
        common::equalsIgnoreCase(tree->nodes[0].className, u"VB.MDIForm"))
      data.type = ComponentType::VBMDIForm;
    data.designer = std::make_shared<FileDesigner>(tree);
  }
  data.properties = ComponentProperties(data, file, tree.get());
  // Bytes minus source is the length of the dropped byte order mark, 0 when there was none.
  const auto textStart = bytes.bytes.size() - source.size();
  data.codeModule = MakeCodeModule(file, std::move(bytes.bytes), textStart, text_, codePage_, warn);
  return std::make_shared<FileComponent>(std::move(data));
}

}  // namespace vbide
