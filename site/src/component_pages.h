// The kinds of component as the project page groups them, and the file
// name and the link of each component's page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <vector>

#include "model/project_model.h"
#include "site/site.h"

namespace duzadediv6::site {

struct ComponentKind {
  std::u16string_view heading;   // "Code Modules"
  std::u16string_view singular;  // "Module"
  std::string_view id;           // "module": in class names of the pages and the graph
  std::string_view fill;         // colours of the kind, on the pages and in the graph
  std::string_view stroke;
  std::string_view shape;        // of its nodes in the graph
};

// In the order of the project page: forms, modules, classes, controls,
// property pages, documents.
std::span<const ComponentKind> ComponentKinds();

// The position in ComponentKinds() of a component type; nullopt for a type
// that gets no page.
std::optional<std::size_t> KindOf(std::int32_t componentType);

// The file name of the component's page, as the run wrote it.
std::u16string PageOf(const model::Component& component);

// The link to a file of the output folder, and to an anchor on it when
// anchor is not empty; percent-encoded, so it can stand in any attribute.
std::string Href(std::u16string_view fileName, std::u16string_view anchor = {});

// The links to the pages of the projects' components, made once for all
// the links of a site.
class PageLinks {
 public:
  explicit PageLinks(std::span<const SiteProject> projects);

  const std::string& Page(std::size_t project, std::size_t component) const {
    return pages_[project][component];
  }
  // Appends the link to an anchor on the page, or to the page when anchor
  // is empty.
  void Append(std::string& out, std::size_t project, std::size_t component,
              std::u16string_view anchor) const;

 private:
  std::vector<std::vector<std::string>> pages_;
};

}  // namespace duzadediv6::site
