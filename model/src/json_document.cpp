#include "model/json_document.h"

#include <nlohmann/json.hpp>

#include "json_text.h"

namespace duzadediv6::model {

namespace {

// Keys keep the order in which they are written, so a document reads like
// the pages: names first, details after.
using Json = nlohmann::ordered_json;

Json Text(std::u16string_view text) { return JsonText(text); }

template <class T>
Json Optional(const std::optional<T>& value) {
  return value ? Json(*value) : Json(nullptr);
}

Json Texts(const std::vector<std::u16string>& texts) {
  auto list = Json::array();
  for (const auto& text : texts) list.push_back(Text(text));
  return list;
}

template <class T, class Convert>
Json ListOf(const std::vector<T>& items, Convert convert) {
  auto list = Json::array();
  for (const auto& item : items) list.push_back(convert(item));
  return list;
}

Json ParameterJson(const Parameter& p) {
  return Json{{"name", Text(p.name)},
              {"passing", Text(p.passing)},
              {"type", Text(p.type)},
              {"optional", p.optional},
              {"paramArray", p.paramArray},
              {"array", p.array},
              {"default", p.defaultValue ? Text(*p.defaultValue) : Json(nullptr)},
              {"description", Text(p.description)}};
}

// The documentation fields shared by procedures and Declare statements.
void AddDocumentation(Json& object, const Documentation& doc) {
  object["descShort"] = Text(doc.descShort);
  object["descLong"] = Text(doc.descLong);
  object["returns"] = Text(doc.returns);
  object["paramTags"] = ListOf(doc.paramTags, [](const ParamTag& tag) {
    return Json{{"name", Text(tag.name)}, {"description", Text(tag.description)}};
  });
}

Json ProcedureJson(const Procedure& p) {
  Json object{{"name", Text(p.name)},
              {"kind", Text(p.kind)},
              {"scope", Text(p.scope)},
              {"static", p.isStatic},
              {"anchor", Text(p.anchor)},
              {"category", Text(p.category)},
              {"owner", p.owner.empty() ? Json(nullptr) : Text(p.owner)},
              {"definition", Text(p.definition)},
              {"returnType", Text(p.returnType)},
              {"parameters", ListOf(p.parameters, ParameterJson)}};
  AddDocumentation(object, p.doc);
  object["startLine"] = p.startLine;
  object["bodyLine"] = p.bodyLine;
  object["endLine"] = p.endLine;
  return object;
}

Json DeclareJson(const Declare& d) {
  Json object{{"name", Text(d.name)},
              {"kind", Text(d.kind)},
              {"scope", Text(d.scope)},
              {"library", Text(d.library)},
              {"alias", Text(d.alias)},
              {"definition", Text(d.definition)},
              {"returnType", Text(d.returnType)},
              {"parameters", ListOf(d.parameters, ParameterJson)}};
  AddDocumentation(object, d.doc);
  object["line"] = d.line;
  return object;
}

Json NamedLineJson(const NamedLine& item) {
  return Json{{"name", Text(item.name)}, {"line", item.line}};
}

Json HeaderJson(const Header& h) {
  return Json{{"descShort", Text(h.descShort)}, {"descLong", Text(h.descLong)},
              {"authors", Texts(h.authors)},    {"revisions", Texts(h.revisions)},
              {"notes", Texts(h.notes)},        {"copyright", Text(h.copyright)},
              {"line", Optional(h.line)}};
}

Json ComponentJson(const Component& c) {
  return Json{
      {"name", Text(c.name)},
      {"kind", Text(c.kind)},
      {"type", c.type},
      {"file", Text(c.file)},
      {"instancing", Optional(c.instancing)},
      {"header", HeaderJson(c.header)},
      {"controls", ListOf(c.controls,
                          [](const Control& control) {
                            return Json{{"name", Text(control.name)},
                                        {"type", Text(control.type)},
                                        {"index", Optional(control.index)},
                                        {"parent", Optional(control.parent)},
                                        {"line", control.line}};
                          })},
      {"interfaces", ListOf(c.interfaces, NamedLineJson)},
      {"eventSources", ListOf(c.eventSources, NamedLineJson)},
      {"constants", ListOf(c.constants,
                           [](const Constant& k) {
                             return Json{{"name", Text(k.name)},   {"value", Text(k.value)},
                                         {"type", Text(k.type)},   {"scope", Text(k.scope)},
                                         {"line", k.line}};
                           })},
      {"variables", ListOf(c.variables,
                           [](const Variable& v) {
                             return Json{{"name", Text(v.name)},
                                         {"type", Text(v.type)},
                                         {"scope", Text(v.scope)},
                                         {"withEvents", v.withEvents},
                                         {"line", v.line}};
                           })},
      {"declares", ListOf(c.declares, DeclareJson)},
      {"procedures", ListOf(c.procedures, ProcedureJson)}};
}

Json ReferenceJson(const Reference& r) {
  return Json{{"name", Text(r.name)},   {"description", Text(r.description)},
              {"major", r.major},       {"minor", r.minor},
              {"type", r.type},         {"builtIn", r.builtIn},
              {"broken", r.broken},     {"guid", Text(r.guid)},
              {"path", Text(r.path)}};
}

// "$schema", "formatVersion" and "style", which every document begins with.
Json Preamble(std::string_view schemaId, bool developer) {
  return Json{{"$schema", schemaId},
              {"formatVersion", kFormatVersion},
              {"style", developer ? "developer" : "user"}};
}

std::string Dump(const Json& document) { return document.dump(1, '\t') + '\n'; }

}  // namespace

std::u16string ProjectDocumentName(std::u16string_view projectName) {
  return std::u16string(projectName) + u"_prj.json";
}

std::u16string GroupDocumentName(std::u16string_view groupName) {
  return std::u16string(groupName) + u"_grp.json";
}

std::string ProjectJson(const Project& p) {
  auto document = Preamble(kProjectSchemaId, p.developer);
  document["project"] = Json{{"name", Text(p.name)},
                             {"description", Text(p.description)},
                             {"type", p.type},
                             {"fileName", Text(p.fileName)},
                             {"buildFileName", Text(p.buildFileName)},
                             {"helpFile", Text(p.helpFile)},
                             {"startMode", p.startMode},
                             {"compatibleServer", Text(p.compatibleServer)},
                             {"references", ListOf(p.references, ReferenceJson)},
                             {"components", ListOf(p.components, ComponentJson)}};
  return Dump(document);
}

std::string GroupJson(std::u16string_view name, std::u16string_view file, bool developer,
                      std::span<const GroupEntry> projects) {
  auto document = Preamble(kGroupSchemaId, developer);
  auto list = Json::array();
  for (const auto& entry : projects)
    list.push_back(Json{{"name", Text(entry.name)},
                        {"document", Text(entry.document)},
                        {"projectFile", Text(entry.projectFile)}});
  document["group"] = Json{{"name", Text(name)}, {"file", Text(file)}, {"projects", std::move(list)}};
  return Dump(document);
}

}  // namespace duzadediv6::model
