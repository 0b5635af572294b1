// Small project models for the tests of the site, built in code.
#pragma once

#include <string>
#include <utility>

#include "model/project_model.h"
#include "site/site.h"
#include "vbide/constants.h"

namespace duzadediv6::site::test {

// kind and category name constants, as the model's do.
inline model::Procedure Procedure(std::u16string name, std::u16string_view kind,
                                  std::u16string description = {},
                                  std::u16string_view category = u"general",
                                  std::u16string owner = {}) {
  model::Procedure p;
  // The anchor takes a _get, _let or _set suffix for property kinds, as in Title_get. It is built
  // before name is moved into p.name below, which would otherwise leave it reading a moved-from
  // string.
  p.anchor = name;
  if (kind == u"propertyGet") p.anchor += u"_get";
  if (kind == u"propertyLet") p.anchor += u"_let";
  if (kind == u"propertySet") p.anchor += u"_set";
  p.name = std::move(name);
  p.kind = kind;
  p.category = category;
  p.owner = std::move(owner);
  p.doc.descShort = std::move(description);
  return p;
}

inline model::Component Component(std::u16string name, std::int32_t type,
                                  std::u16string description = {}) {
  model::Component c;
  c.name = std::move(name);
  // type takes a vbide::ComponentType constant.
  c.type = type;
  c.header.descShort = std::move(description);
  return c;
}

inline SiteProject Project(std::u16string name, std::vector<model::Component> components) {
  SiteProject project;
  project.model.name = std::move(name);
  // Components keep the given order, and that order gives the positions the tests use to name a
  // component.
  project.model.components = std::move(components);
  return project;
}

inline model::Parameter Parameter(std::u16string name, std::u16string type) {
  model::Parameter p;
  p.name = std::move(name);
  p.type = std::move(type);
  return p;
}

}  // namespace duzadediv6::site::test
