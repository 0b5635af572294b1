// A project as plain data: what a documentation run learned about it, with
// the lines of the files it came from. Built once by BuildProjectModel and
// read by everything that works beside the pages (the JSON document,
// checks); the start page reads a cheaper outline (BuildProjectOutline). Texts are as the pages show them; lines are 1-based in the
// component's file as on disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace duzadediv6::model {

// One "@param" tag, as the pages list it.
struct ParamTag {
  std::u16string name;
  std::u16string description;
};

// What a documentation block says about a procedure or a Declare statement.
struct Documentation {
  std::u16string descShort;
  std::u16string descLong;
  std::u16string returns;
  std::vector<ParamTag> paramTags;
};

// One parameter of a definition's parameter list.
struct Parameter {
  std::u16string name;
  std::u16string passing;  // "ByVal" or "ByRef", the latter also when not written
  std::u16string type;     // as written after "As"; from a type character; else "Variant"
  bool optional = false;
  bool paramArray = false;
  bool array = false;  // "Name()"
  std::optional<std::u16string> defaultValue;
  std::u16string description;  // of the "@param" tag of that name, if any
};

// What a Sub, Function, Property or Declare statement declares.
struct Signature {
  std::u16string keyword;  // "Sub", "Function", "Property Get", "Property Let", "Property Set"
  bool isStatic = false;
  std::vector<Parameter> parameters;
  std::u16string returnType;  // empty for a Sub or a Property Let or Set
};

// A model holds a record for every procedure of a project, so names from a
// fixed set are held as views of constants rather than as strings.
struct Procedure {
  std::u16string name;
  std::u16string_view kind;  // "sub", "function", "propertyGet", "propertyLet", "propertySet"
  std::u16string scope;  // the keyword it starts with, or empty
  bool isStatic = false;
  std::u16string anchor;         // of its detail block on the component's page
  std::u16string_view category;  // "general", "interface", "eventSource", "control"
  std::u16string owner;     // the interface, variable or control; empty for general
  std::u16string definition;
  std::u16string returnType;
  std::vector<Parameter> parameters;
  Documentation doc;
  std::int32_t startLine = 0;  // its first line, with the comments in front of it
  std::int32_t bodyLine = 0;   // its Sub, Function or Property statement
  std::int32_t endLine = 0;
};

struct Constant {
  std::u16string name;
  std::u16string value;
  std::u16string type;
  std::u16string scope;
  std::int32_t line = 0;
};

struct Variable {
  std::u16string name;
  std::u16string type;  // the As clause as written (" As Long"), or "Variant"
  std::u16string scope;
  bool withEvents = false;
  std::int32_t line = 0;
};

struct Declare {
  std::u16string name;
  std::u16string library;
  std::u16string alias;
  std::u16string definition;
  std::u16string scope;
  std::u16string kind;  // "sub" or "function"
  std::u16string returnType;
  std::vector<Parameter> parameters;
  Documentation doc;
  std::int32_t line = 0;
};

// An implemented interface or an event source ("WithEvents" variable).
struct NamedLine {
  std::u16string name;
  std::int32_t line = 0;
};

// The controls of a designer in a flat list, depth first: a container comes
// before the controls inside it, which name it as their parent.
struct Control {
  std::u16string name;
  std::u16string type;  // "VB.CommandButton"
  std::optional<std::int32_t> index;  // the element's index in a control array
  std::optional<std::size_t> parent;  // position of the container in the list
  std::int32_t line = 0;
};

struct Header {
  std::u16string descShort;
  std::u16string descLong;
  std::vector<std::u16string> authors;
  std::vector<std::u16string> revisions;
  std::vector<std::u16string> notes;
  std::u16string copyright;
  std::optional<std::int32_t> line;  // of its documentation block
};

struct Component {
  std::u16string name;
  std::u16string kind;  // "form", "mdiForm", "container", "module", "class", ...
  std::int32_t type = 0;  // the environment's component type code
  std::u16string file;
  std::optional<std::int32_t> instancing;  // classes only
  Header header;
  std::vector<Control> controls;
  std::vector<NamedLine> interfaces;
  std::vector<NamedLine> eventSources;
  std::vector<Constant> constants;
  std::vector<Variable> variables;
  std::vector<Declare> declares;
  std::vector<Procedure> procedures;  // in source order
};

struct Reference {
  std::u16string name;
  std::u16string description;
  std::int32_t major = 0;
  std::int32_t minor = 0;
  std::int32_t type = 0;
  bool builtIn = false;
  bool broken = false;
  std::u16string guid;
  std::u16string path;
};

struct Project {
  bool developer = true;  // the style: developer or user documentation
  std::u16string name;
  std::u16string description;
  std::int32_t type = 0;
  std::u16string fileName;
  std::u16string buildFileName;
  std::u16string helpFile;
  std::int32_t startMode = 0;
  std::u16string compatibleServer;
  std::vector<Reference> references;
  std::vector<Component> components;  // in project order
};

}  // namespace duzadediv6::model
