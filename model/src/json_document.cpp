/*
 * Writes the project and group JSON documents from the model. Each Fill function writes one model
 * type through Fields in a fixed key order and nests other types through Object and List.
 * DocumentText wraps a body in the common header fields and dumps it as compact text. ProjectFrame
 * splits a project document at its empty component list. ProjectJson, or a caller with
 * ComponentWriter, can then splice in the components one by one without holding them all in one
 * tree.
 */
#include "model/json_document.h"

#include <nlohmann/json.hpp>

#include "json_fields.h"
#include "json_pieces.h"

namespace duzadediv6::model {

namespace {

void FillParameter(Json& value, const Parameter& p) {
  // The count matches the number of fields written below, so Fields reserves exactly that room.
  Fields(value, 8)
      .Text("name", p.name)
      .Text("passing", p.passing)
      .Text("type", p.type)
      .Flag("optional", p.optional)
      .Flag("paramArray", p.paramArray)
      .Flag("array", p.array)
      .OptionalText("default", p.defaultValue)
      .Text("description", p.description);
}

void FillParamTag(Json& value, const ParamTag& tag) {
  Fields(value, 2).Text("name", tag.name).Text("description", tag.description);
}

// The documentation fields shared by procedures and Declare statements.
void AddDocumentation(Fields& fields, const Documentation& doc) {
  fields.Text("descShort", doc.descShort)
      .Text("descLong", doc.descLong)
      .Text("returns", doc.returns)
      .List("paramTags", doc.paramTags, FillParamTag);
}

void FillProcedure(Json& value, const Procedure& p) {
  // Seventeen fields: ten here, four from AddDocumentation and three lines. An empty owner is
  // written as null.
  Fields fields(value, 17);
  fields.Text("name", p.name)
      .Text("kind", p.kind)
      .Text("scope", p.scope)
      .Flag("static", p.isStatic)
      .Text("anchor", p.anchor)
      .Text("category", p.category)
      .TextOrNull("owner", p.owner)
      .Text("definition", p.definition)
      .Text("returnType", p.returnType)
      .List("parameters", p.parameters, FillParameter);
  AddDocumentation(fields, p.doc);
  fields.Number("startLine", p.startLine)
      .Number("bodyLine", p.bodyLine)
      .Number("endLine", p.endLine);
}

void FillDeclare(Json& value, const Declare& d) {
  // Thirteen fields: eight here, four from AddDocumentation and the line.
  Fields fields(value, 13);
  fields.Text("name", d.name)
      .Text("kind", d.kind)
      .Text("scope", d.scope)
      .Text("library", d.library)
      .Text("alias", d.alias)
      .Text("definition", d.definition)
      .Text("returnType", d.returnType)
      .List("parameters", d.parameters, FillParameter);
  AddDocumentation(fields, d.doc);
  fields.Number("line", d.line);
}

void FillNamedLine(Json& value, const NamedLine& item) {
  Fields(value, 2).Text("name", item.name).Number("line", item.line);
}

// Index and parent are null when unset; parent is the position of the container in the component's
// control list.
void FillControl(Json& value, const Control& c) {
  Fields(value, 5)
      .Text("name", c.name)
      .Text("type", c.type)
      .OptionalNumber("index", c.index)
      .OptionalNumber("parent", c.parent)
      .Number("line", c.line);
}

void FillConstant(Json& value, const Constant& k) {
  Fields(value, 5)
      .Text("name", k.name)
      .Text("value", k.value)
      .Text("type", k.type)
      .Text("scope", k.scope)
      .Number("line", k.line);
}

void FillVariable(Json& value, const Variable& v) {
  Fields(value, 5)
      .Text("name", v.name)
      .Text("type", v.type)
      .Text("scope", v.scope)
      .Flag("withEvents", v.withEvents)
      .Number("line", v.line);
}

// Authors, revisions and notes are written with Fields::SetText, so each item is a JSON string.
void FillHeader(Json& value, const Header& h) {
  Fields(value, 7)
      .Text("descShort", h.descShort)
      .Text("descLong", h.descLong)
      .List("authors", h.authors, Fields::SetText)
      .List("revisions", h.revisions, Fields::SetText)
      .List("notes", h.notes, Fields::SetText)
      .Text("copyright", h.copyright)
      .OptionalNumber("line", h.line);
}

void FillComponent(Json& value, const Component& c) {
  Fields(value, 13)
      .Text("name", c.name)
      .Text("kind", c.kind)
      .Number("type", c.type)
      .Text("file", c.file)
      .OptionalNumber("instancing", c.instancing)
      .Object("header", c.header, FillHeader)
      .List("controls", c.controls, FillControl)
      .List("interfaces", c.interfaces, FillNamedLine)
      .List("eventSources", c.eventSources, FillNamedLine)
      .List("constants", c.constants, FillConstant)
      .List("variables", c.variables, FillVariable)
      .List("declares", c.declares, FillDeclare)
      .List("procedures", c.procedures, FillProcedure);
}

void FillReference(Json& value, const Reference& r) {
  Fields(value, 9)
      .Text("name", r.name)
      .Text("description", r.description)
      .Number("major", r.major)
      .Number("minor", r.minor)
      .Number("type", r.type)
      .Flag("builtIn", r.builtIn)
      .Flag("broken", r.broken)
      .Text("guid", r.guid)
      .Text("path", r.path);
}

// A document: "$schema", "formatVersion" and "style", which every document
// begins with, and its one further field, which fill(Json&, const Body&) writes.
template <class Body, class Fill>
std::string DocumentText(std::string_view schemaId, bool developer, const char* key,
                         const Body& body, Fill fill) {
  Json document;
  Fields(document, 4)
      .Ascii("$schema", schemaId)
      .Ascii("formatVersion", kFormatVersion)
      .Ascii("style", developer ? "developer" : "user")
      .Object(key, body, fill);
  // dump() without an indent gives compact text, which ProjectFrame's match on the text's end
  // relies on. Every document ends with a newline.
  auto text = document.dump();
  text += '\n';
  return text;
}

}  // namespace

std::u16string ProjectDocumentName(std::u16string_view projectName) {
  // The project document's file name is the project name with "_prj.json" appended.
  return std::u16string(projectName) + u"_prj.json";
}

std::u16string GroupDocumentName(std::u16string_view groupName) {
  return std::u16string(groupName) + u"_grp.json";
}

DocumentFrame ProjectFrame(const Project& project) {
  // The project's own fields. The components are always written as an empty list, and the frame is
  // cut at that list.
  const auto fill = [](Json& value, const Project& p) {
    Fields(value, 10)
        .Text("name", p.name)
        .Text("description", p.description)
        .Number("type", p.type)
        .Text("fileName", p.fileName)
        .Text("buildFileName", p.buildFileName)
        .Text("helpFile", p.helpFile)
        .Number("startMode", p.startMode)
        .Text("compatibleServer", p.compatibleServer)
        .List("references", p.references, FillReference)
        .List("components", std::span<const Component>(), FillComponent);
  };
  auto text = DocumentText(kProjectSchemaId, project.developer, "project", project, fill);
  // The components are the last field of the project, itself the last field
  // of the document: the text ends with their empty list and two braces.
  constexpr std::string_view kEnd = "[]}}\n";
  // The head keeps the "[" and the tail gets "]}}\n", so components written between them complete
  // the list. A text ending "...[]}}\n" splits into "...[" and "]}}\n".
  return {text.substr(0, text.size() - kEnd.size() + 1), std::string(kEnd.substr(1))};
}

std::string ComponentWriter::Text(const Component& component) {
  // The same tree is refilled for each component, so objects and string room from the previous
  // component are reused.
  FillComponent(tree_, component);
  return tree_.dump();
}

std::string ProjectJson(const Project& p) {
  auto [text, tail] = ProjectFrame(p);
  ComponentWriter writer;
  for (std::size_t i = 0; i < p.components.size(); ++i) {
    // A comma goes before every component but the first; with no components, the text is the frame
    // unchanged.
    if (i > 0) text += ',';
    text += writer.Text(p.components[i]);
  }
  return text += tail;
}

std::string GroupJson(std::u16string_view name, std::u16string_view file, bool developer,
                      std::span<const GroupEntry> projects) {
  const auto entry = [](Json& value, const GroupEntry& e) {
    Fields(value, 3)
        .Text("name", e.name)
        .Text("document", e.document)
        .Text("projectFile", e.projectFile);
  };
  // The group body holds its name and file, and one entry per project in the order given.
  const auto group = [&](Json& value, std::span<const GroupEntry> entries) {
    Fields(value, 3).Text("name", name).Text("file", file).List("projects", entries, entry);
  };
  return DocumentText(kGroupSchemaId, developer, "group", projects, group);
}

}  // namespace duzadediv6::model
