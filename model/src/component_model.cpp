/*
 * Builds the model of one component from its breakdown. The name and kind come from the component,
 * the header and declarations from the header record, the procedures from the property, function
 * and sub records, and then the event sources. File lines come from DeclarationLines for places in
 * the declarations section and from the code module for procedures. The developer flag widens what
 * is kept to private variables, constants, Declare statements and controls. An Outline keeps short
 * descriptions and drops definitions and procedure lines. BuildComponentModel fixes the order of
 * the steps, because event sources are chosen from the variables and procedures already added.
 */
#include "component_model.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/error.h"
#include "common/text.h"
#include "controls_model.h"
#include "declaration_lines.h"
#include "signature.h"
#include "source/qm_globals.h"
#include "vbide/constants.h"

namespace duzadediv6::model {

namespace {

constexpr std::u16string_view kSource = kErrorSource;

// Maps a component type constant to the kind text written into the model; any type not listed
// becomes "other".
std::u16string KindOfComponent(std::int32_t type) {
  using namespace vbide::ComponentType;
  switch (type) {
    case StdModule: return u"module";
    case ClassModule: return u"class";
    case MSForm: return u"msForm";
    case VBForm: return u"form";
    case VBMDIForm: return u"mdiForm";
    case PropPage: return u"propertyPage";
    case UserControl: return u"userControl";
    case DocObject: return u"userDocument";
    case ActiveXDesigner: return u"designer";
    default: return u"other";
  }
}

// A property's kind comes from its procedure kind. For the rest, the signature's keyword decides,
// and only when the keyword is neither Sub nor Function does the list the record came from decide.
std::u16string_view KindOfProcedure(std::int32_t procKind, std::u16string_view keyword,
                                    bool filedAsSub) {
  switch (procKind) {
    case vbide::ProcKind::Let: return u"propertyLet";
    case vbide::ProcKind::Set: return u"propertySet";
    case vbide::ProcKind::Get: return u"propertyGet";
    default:
      if (keyword == u"Sub") return u"sub";
      if (keyword == u"Function") return u"function";
      return filedAsSub ? u"sub" : u"function";
  }
}

// Maps the record's base type to a category; ProcedureOf gives "general" procedures no owner.
std::u16string_view CategoryOf(std::u16string_view baseType) {
  if (baseType == u"impl") return u"interface";
  if (baseType == u"with") return u"eventSource";
  if (baseType == u"ctrl") return u"control";
  return u"general";
}

template <class Numbered>
std::vector<std::u16string> ListOf(std::int16_t count, Numbered entry) {
  std::vector<std::u16string> list;
  for (std::int16_t i = 1; i <= count; ++i) list.push_back(entry(i));
  return list;
}

// The documentation of a procedure or Declare statement, and the parameters
// of its definition, each with the description of its "@param" tag.
template <class Record>
Documentation DocumentationOf(const Record& record, std::vector<Parameter>& parameters) {
  Documentation doc{record.DescShort(), record.DescLong(), record.Returns(), {}};
  // The tags keep the record's order and may name parameters that the definition lacks.
  for (std::int16_t i = 1; i <= record.ParamCount(); ++i)
    doc.paramTags.push_back(ParamTag{record.Param(i).PName(), record.Param(i).PDesc()});
  // Each parameter takes the description of the first tag whose name matches, ignoring case; a
  // parameter without a tag keeps the description it had.
  for (auto& parameter : parameters) {
    const auto tag = std::find_if(doc.paramTags.begin(), doc.paramTags.end(), [&](const ParamTag& t) {
      return common::equalsIgnoreCase(t.name, parameter.name);
    });
    if (tag != doc.paramTags.end()) parameter.description = tag->description;
  }
  return doc;
}

Header HeaderOf(const QmHeaderDef& h, const DeclarationLines& lines, bool outline) {
  Header header;
  header.descShort = h.DescShort();
  // The outline keeps only the short description.
  if (outline) return header;
  header.descLong = h.DescLong();
  header.authors = ListOf(h.AuthorsCount(), [&](std::int16_t i) { return h.Author(i); });
  // The page unescapes each revision once more; the model holds what it shows.
  header.revisions =
      ListOf(h.RevisedCount(), [&](std::int16_t i) { return UnescapeAt(h.Revised(i)); });
  header.notes = ListOf(h.NotesCount(), [&](std::int16_t i) { return h.Notes(i); });
  header.copyright = h.Copyright();
  // The line is set only when the header records a block place; otherwise it stays unset and is
  // written as null.
  if (h.Places().block != HeaderPlaces::kNone) header.line = lines.FileLine(h.Places().block);
  return header;
}

// The places must be one for each entry; anything else is a fault of the header.
void CheckPlaces(std::size_t places, std::int32_t entries) {
  // Raises on a count mismatch, for example three constants with two places, before
  // AddDeclarations indexes the places by entry position.
  if (places != static_cast<std::size_t>(entries))
    common::raise(common::vb::kInvalidProcedureCall, kSource,
                  u"the declarations and their places do not match");
}

void AddDeclarations(Component& component, const QmHeaderDef& h, const DeclarationLines& lines,
                     bool developer, bool outline) {
  const auto& places = h.Places();
  // All four checks run before any indexing, so every places[i++] below stays in range.
  CheckPlaces(places.interfaces.size(), h.HImplemented().count());
  CheckPlaces(places.constants.size(), h.HConstants().count());
  CheckPlaces(places.declares.size(), h.HDeclares().count());
  CheckPlaces(places.variables.size(), h.HVariables().count());

  std::size_t i = 0;
  // Interfaces are listed in both styles.
  for (const auto& name : h.HImplemented())
    component.interfaces.push_back(NamedLine{name, lines.FileLine(places.interfaces[i++])});

  i = 0;
  for (const auto& v : h.HVariables()) {
    // The line is worked out for every variable, so i stays in step with the places even for
    // variables that are left out.
    const auto line = lines.FileLine(places.variables[i++]);
    // The user style keeps only public variables.
    if (developer || v.VScope() == u"Public")
      component.variables.push_back(Variable{v.VName(), v.VType(), v.VScope(), v.VEvents(), line});
  }
  // Constants and Declare statements are kept only in the developer style.
  if (!developer) return;

  i = 0;
  for (const auto& c : h.HConstants())
    component.constants.push_back(
        Constant{c.CName(), c.CValue(), c.CType(), c.CScope(), lines.FileLine(places.constants[i++])});
  i = 0;
  for (const auto& d : h.HDeclares()) {
    Declare routine;
    routine.name = d.Name();
    routine.library = d.LibName();
    routine.alias = d.AliasName();
    routine.scope = d.Expose();
    // The outline reads only the keyword, not the whole signature, and keeps only the short
    // description.
    if (outline) {
      routine.kind = SignatureKeyword(d.ProcDef()) == u"Sub" ? u"sub" : u"function";
      routine.doc.descShort = d.DescShort();
    } else {
      auto signature = ParseSignature(d.ProcDef());
      routine.kind = signature.keyword == u"Sub" ? u"sub" : u"function";
      routine.returnType = std::move(signature.returnType);
      routine.parameters = std::move(signature.parameters);
      routine.definition = d.ProcDef();
      routine.doc = DocumentationOf(d, routine.parameters);
    }
    routine.line = lines.FileLine(places.declares[i++]);
    component.declares.push_back(std::move(routine));
  }
}

// The event sources, each at the line of its first WithEvents variable of
// that name. User documentation shows a source with a public variable or with
// handlers on the page. The lookups go through indexes: a long declarations
// section holds thousands of sources and variables.
void AddEventSources(Component& component, const QmHeaderDef& h, const DeclarationLines& lines,
                     bool developer) {
  const auto& places = h.Places();
  // The string_view keys point into the header's strings, which outlive this function. try_emplace
  // keeps the first place of a name that appears twice.
  std::unordered_map<std::u16string_view, std::size_t> firstPlace;
  std::size_t i = 0;
  for (const auto& v : h.HVariables()) {
    const auto place = places.variables[i++];
    if (v.VEvents()) firstPlace.try_emplace(v.VName(), place);
  }
  std::unordered_set<std::u16string_view> shownNames;
  // In the user style, a source is shown when a kept (public) WithEvents variable or an
  // eventSource procedure names it. This needs AddDeclarations and ProceduresOf to have run first.
  if (!developer) {
    for (const auto& v : component.variables)
      if (v.withEvents) shownNames.insert(v.name);
    for (const auto& p : component.procedures)
      if (p.category == u"eventSource") shownNames.insert(p.owner);
  }
  for (const auto& name : h.HWithEvents()) {
    if (!developer && !shownNames.contains(name)) continue;
    const auto place = firstPlace.find(name);
    const std::int32_t line = place == firstPlace.end() ? 0 : lines.FileLine(place->second);
    component.eventSources.push_back(NamedLine{name, line});
  }
}

// The whole procedure, or its outline when outline is given.
Procedure ProcedureOf(const QmProcDef& p, bool filedAsSub, const vbide::CodeModule& code,
                      const Outline* outline) {
  Signature signature;
  // Without an outline, every definition is parsed. With one, only the definitions that takeApart
  // accepts are parsed; the rest get just their keyword, so their parameters and return type stay
  // empty.
  if (!outline || outline->takeApart(p.ProcDefinition()))
    signature = ParseSignature(p.ProcDefinition());
  else
    signature.keyword = SignatureKeyword(p.ProcDefinition());
  Procedure procedure;
  procedure.name = p.PName();
  procedure.kind = KindOfProcedure(p.PExtType(), signature.keyword, filedAsSub);
  procedure.scope = p.Expose();
  procedure.isStatic = signature.isStatic;
  procedure.anchor = p.PLinkTo();
  procedure.category = CategoryOf(p.BaseType());
  // The owner is the base name only for interface, event source and control procedures; a general
  // procedure gets an empty owner.
  procedure.owner = procedure.category == u"general" ? std::u16string() : p.BaseName();
  procedure.returnType = std::move(signature.returnType);
  procedure.parameters = std::move(signature.parameters);
  if (outline) {
    procedure.doc.descShort = p.DescShort();
    return procedure;
  }
  procedure.definition = p.ProcDefinition();
  procedure.doc = DocumentationOf(p, procedure.parameters);
  // The procedure's last line. With start 10 and 5 lines it is 14; a count of 0 counts as 1,
  // giving 10. The result never passes the module's line count.
  const auto last = std::min(code.CountOfLines(), p.PStartLine() + std::max(p.PCountLines(), 1) - 1);
  procedure.startLine = code.FileLine(p.PStartLine());
  procedure.bodyLine = code.FileLine(p.PBodyLine());
  procedure.endLine = code.FileLine(last);
  return procedure;
}

std::vector<Procedure> ProceduresOf(const QmBreakDown& breakdown, const vbide::CodeModule& code,
                                    const Outline* outline) {
  struct Entry {
    const QmProcDef* record;
    bool filedAsSub;
  };
  std::vector<Entry> entries;
  // Subs are flagged so that KindOfProcedure can fall back on the list a record came from.
  for (const auto& p : breakdown.Properties()) entries.push_back(Entry{&p, false});
  for (const auto& p : breakdown.Functions()) entries.push_back(Entry{&p, false});
  for (const auto& p : breakdown.Subroutines()) entries.push_back(Entry{&p, true});
  // Orders the procedures by start line; stable_sort keeps records with equal start lines in the
  // order properties, functions, subs.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.record->PStartLine() < b.record->PStartLine();
  });
  std::vector<Procedure> procedures;
  procedures.reserve(entries.size());
  for (const auto& entry : entries)
    procedures.push_back(ProcedureOf(*entry.record, entry.filedAsSub, code, outline));
  return procedures;
}

std::optional<std::int32_t> InstancingOf(const vbide::VBComponent& component) {
  // Only class modules have an instancing; every other type gets none.
  if (component.Type() != vbide::ComponentType::ClassModule) return std::nullopt;
  try {
    return component.Properties()->Item(u"Instancing")->Value().toLong(kSource);
  } catch (const common::AutomationError&) {
    // As the engine reads it: a class whose instancing cannot be read is private.
    return vbide::Instancing::Private;
  }
}

}  // namespace

Component BuildComponentModel(const QmBreakDown& breakdown, bool developer,
                              const Outline* outline) {
  const auto& vbc = breakdown.Component();
  // A breakdown without a component, or whose component has no code module, raises "object not
  // set".
  const auto code = vbc ? vbc->CodeModule() : nullptr;
  if (!code) common::raiseVb(common::vb::kObjectNotSet, kSource);
  const auto& h = breakdown.Header();
  // Built once and shared by the header, declarations and event sources, all of which look up
  // places in the same section.
  const DeclarationLines lines(h.Definition(), *code);

  Component component;
  component.name = vbc->Name();
  component.type = vbc->Type();
  component.kind = KindOfComponent(component.type);
  component.file = vbc->FileNames(1);
  component.instancing = InstancingOf(*vbc);
  component.header = HeaderOf(h, lines, outline != nullptr);
  // Controls are read only in the developer style; an outline filters them by type through
  // keepControl.
  if (developer) component.controls = ControlsOf(*vbc, outline ? &outline->keepControl : nullptr);
  AddDeclarations(component, h, lines, developer, outline != nullptr);
  component.procedures = ProceduresOf(breakdown, *code, outline);
  // Must come after AddDeclarations and ProceduresOf, whose results it reads in the user style.
  AddEventSources(component, h, lines, developer);
  return component;
}

}  // namespace duzadediv6::model
