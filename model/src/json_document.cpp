#include "model/json_document.h"

#include <nlohmann/json.hpp>

#include "json_pieces.h"
#include "json_text.h"

namespace duzadediv6::model {

namespace {

// Keys keep the order in which they are written, so a document reads like
// the pages: names first, details after.
using Json = nlohmann::ordered_json;

// An object written field by field. Its keys differ by construction, so they
// are appended without the look-up that inserting by key costs: a large
// project's document holds millions of fields.
class Object {
 public:
  explicit Object(std::size_t fields) : json_(Json::object()) {
    json_.get_ref<Json::object_t&>().reserve(fields);
  }
  Object& operator()(const char* key, Json value) {
    json_.get_ref<Json::object_t&>().emplace_back(key, std::move(value));
    return *this;
  }
  // Hands the object over; the builder is done with it.
  operator Json() { return std::move(json_); }

 private:
  Json json_;
};

Json Text(std::u16string_view text) { return JsonText(text); }

template <class T>
Json Optional(const std::optional<T>& value) {
  return value ? Json(*value) : Json(nullptr);
}

template <class Items, class Convert>
Json ListOf(const Items& items, Convert convert) {
  auto list = Json::array();
  auto& array = list.get_ref<Json::array_t&>();
  array.reserve(items.size());
  for (const auto& item : items) array.push_back(convert(item));
  return list;
}

Json Texts(const std::vector<std::u16string>& texts) {
  return ListOf(texts, [](const std::u16string& text) { return Text(text); });
}

Json ParameterJson(const Parameter& p) {
  return Object(8)("name", Text(p.name))("passing", Text(p.passing))("type", Text(p.type))(
      "optional", p.optional)("paramArray", p.paramArray)("array", p.array)(
      "default", p.defaultValue ? Text(*p.defaultValue) : Json(nullptr))(
      "description", Text(p.description));
}

Json ParamTagJson(const ParamTag& tag) {
  return Object(2)("name", Text(tag.name))("description", Text(tag.description));
}

// The documentation fields shared by procedures and Declare statements.
void AddDocumentation(Object& object, const Documentation& doc) {
  object("descShort", Text(doc.descShort))("descLong", Text(doc.descLong))(
      "returns", Text(doc.returns))("paramTags", ListOf(doc.paramTags, ParamTagJson));
}

Json ProcedureJson(const Procedure& p) {
  Object object(17);
  object("name", Text(p.name))("kind", Text(p.kind))("scope", Text(p.scope))(
      "static", p.isStatic)("anchor", Text(p.anchor))("category", Text(p.category))(
      "owner", p.owner.empty() ? Json(nullptr) : Text(p.owner))(
      "definition", Text(p.definition))("returnType", Text(p.returnType))(
      "parameters", ListOf(p.parameters, ParameterJson));
  AddDocumentation(object, p.doc);
  object("startLine", p.startLine)("bodyLine", p.bodyLine)("endLine", p.endLine);
  return object;
}

Json DeclareJson(const Declare& d) {
  Object object(13);
  object("name", Text(d.name))("kind", Text(d.kind))("scope", Text(d.scope))(
      "library", Text(d.library))("alias", Text(d.alias))("definition", Text(d.definition))(
      "returnType", Text(d.returnType))("parameters", ListOf(d.parameters, ParameterJson));
  AddDocumentation(object, d.doc);
  object("line", d.line);
  return object;
}

Json NamedLineJson(const NamedLine& item) {
  return Object(2)("name", Text(item.name))("line", item.line);
}

Json ControlJson(const Control& c) {
  return Object(5)("name", Text(c.name))("type", Text(c.type))("index", Optional(c.index))(
      "parent", Optional(c.parent))("line", c.line);
}

Json ConstantJson(const Constant& k) {
  return Object(5)("name", Text(k.name))("value", Text(k.value))("type", Text(k.type))(
      "scope", Text(k.scope))("line", k.line);
}

Json VariableJson(const Variable& v) {
  return Object(5)("name", Text(v.name))("type", Text(v.type))("scope", Text(v.scope))(
      "withEvents", v.withEvents)("line", v.line);
}

Json HeaderJson(const Header& h) {
  return Object(7)("descShort", Text(h.descShort))("descLong", Text(h.descLong))(
      "authors", Texts(h.authors))("revisions", Texts(h.revisions))("notes", Texts(h.notes))(
      "copyright", Text(h.copyright))("line", Optional(h.line));
}

Json ComponentJson(const Component& c) {
  return Object(13)("name", Text(c.name))("kind", Text(c.kind))("type", c.type)(
      "file", Text(c.file))("instancing", Optional(c.instancing))("header", HeaderJson(c.header))(
      "controls", ListOf(c.controls, ControlJson))(
      "interfaces", ListOf(c.interfaces, NamedLineJson))(
      "eventSources", ListOf(c.eventSources, NamedLineJson))(
      "constants", ListOf(c.constants, ConstantJson))(
      "variables", ListOf(c.variables, VariableJson))(
      "declares", ListOf(c.declares, DeclareJson))(
      "procedures", ListOf(c.procedures, ProcedureJson));
}

Json ReferenceJson(const Reference& r) {
  return Object(9)("name", Text(r.name))("description", Text(r.description))("major", r.major)(
      "minor", r.minor)("type", r.type)("builtIn", r.builtIn)("broken", r.broken)(
      "guid", Text(r.guid))("path", Text(r.path));
}

// "$schema", "formatVersion" and "style", which every document begins with,
// and its one further field.
Json DocumentJson(std::string_view schemaId, bool developer, const char* key, Json body) {
  return Object(4)("$schema", schemaId)("formatVersion", kFormatVersion)(
      "style", developer ? "developer" : "user")(key, std::move(body));
}

std::string Dump(const Json& document) {
  auto text = document.dump();
  text += '\n';
  return text;
}

}  // namespace

std::u16string ProjectDocumentName(std::u16string_view projectName) {
  return std::u16string(projectName) + u"_prj.json";
}

std::u16string GroupDocumentName(std::u16string_view groupName) {
  return std::u16string(groupName) + u"_grp.json";
}

DocumentFrame ProjectFrame(const Project& p) {
  auto text = Dump(DocumentJson(
      kProjectSchemaId, p.developer, "project",
      Object(10)("name", Text(p.name))("description", Text(p.description))("type", p.type)(
          "fileName", Text(p.fileName))("buildFileName", Text(p.buildFileName))(
          "helpFile", Text(p.helpFile))("startMode", p.startMode)(
          "compatibleServer", Text(p.compatibleServer))(
          "references", ListOf(p.references, ReferenceJson))("components", Json::array())));
  // The components are the last field of the project, itself the last field
  // of the document: the text ends with their empty list and two braces.
  constexpr std::string_view kEnd = "[]}}\n";
  return {text.substr(0, text.size() - kEnd.size() + 1), std::string(kEnd.substr(1))};
}

std::string ComponentText(const Component& component) { return ComponentJson(component).dump(); }

std::string ProjectJson(const Project& p) {
  auto [text, tail] = ProjectFrame(p);
  for (std::size_t i = 0; i < p.components.size(); ++i) {
    if (i > 0) text += ',';
    text += ComponentText(p.components[i]);
  }
  return text += tail;
}

std::string GroupJson(std::u16string_view name, std::u16string_view file, bool developer,
                      std::span<const GroupEntry> projects) {
  const auto entry = [](const GroupEntry& e) -> Json {
    return Object(3)("name", Text(e.name))("document", Text(e.document))(
        "projectFile", Text(e.projectFile));
  };
  return Dump(DocumentJson(kGroupSchemaId, developer, "group",
                           Object(3)("name", Text(name))("file", Text(file))(
                               "projects", ListOf(projects, entry))));
}

}  // namespace duzadediv6::model
