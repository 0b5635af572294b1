/*
 * Turns a VB project and the breakdowns of its components into the model that the JSON documents
 * are written from. ComponentBreakdowns matches the breakdowns to the project's components and
 * puts them in the project's order. Each builder decodes the project's own texts, and each
 * component's texts, with the active charset. BuildProjectModel builds every component on the
 * calling thread. ForEachComponentModel hands each component's model to a taker instead of holding
 * them all, and BuildProjectOutline builds a lighter project whose components are filled in place
 * across threads through OnThreads.
 */
#include "model/build_model.h"

#include <unordered_map>
#include <vector>

#include "component_model.h"
#include "model_parts.h"
#include "ordered_pieces.h"
#include "source/qm_globals.h"
#include "source_texts.h"
#include "vbide/collection.h"
#include "vbide/component.h"
#include "vbide/reference.h"

namespace duzadediv6::model {

namespace {

// One entry per reference, in the order of the project's collection, copied field by field.
std::vector<Reference> ReferencesOf(const vbide::VBProject& project) {
  std::vector<Reference> references;
  for (const auto& r : *project.References())
    references.push_back(Reference{r->Name(), r->Description(), r->Major(), r->Minor(), r->Type(),
                                   r->BuiltIn(), r->IsBroken(), r->Guid(), r->FullPath()});
  return references;
}

}  // namespace

Project ProjectWithoutComponents(const vbide::VBProject& project, bool developer) {
  Project model;
  model.developer = developer;
  model.name = project.Name();
  model.description = project.Description();
  model.type = project.Type();
  model.fileName = project.FileName();
  model.buildFileName = project.BuildFileName();
  model.helpFile = project.HelpFile();
  model.startMode = project.StartMode();
  model.compatibleServer = project.CompatibleOLEServer();
  // Only the developer style reads the references.
  if (developer) model.references = ReferencesOf(project);
  DecodeSourceTexts(model, common::activeCharset());
  return model;
}

std::vector<const QmBreakDown*> ComponentBreakdowns(
    const vbide::VBProject& project, std::span<const std::shared_ptr<QmBreakDown>> breakdowns) {
  // Keyed by the component object, so a breakdown is matched by identity, not by name. Null
  // breakdowns and breakdowns without a component are skipped, and when two breakdowns share a
  // component, emplace keeps the first.
  std::unordered_map<const vbide::VBComponent*, const QmBreakDown*> byComponent;
  for (const auto& breakdown : breakdowns)
    if (breakdown && breakdown->Component())
      byComponent.emplace(breakdown->Component().get(), breakdown.get());
  std::vector<const QmBreakDown*> inProjectOrder;
  // Walking the project's collection gives the result the project's order, whatever order the
  // breakdowns came in. A component without a breakdown gets no entry, so the result can be
  // shorter than either input.
  for (const auto& component : *project.VBComponents()) {
    const auto found = byComponent.find(component.get());
    if (found != byComponent.end()) inProjectOrder.push_back(found->second);
  }
  return inProjectOrder;
}

Component ComponentModel(const QmBreakDown& breakdown, bool developer) {
  auto component = BuildComponentModel(breakdown, developer);
  DecodeSourceTexts(component, common::activeCharset());
  return component;
}

Project BuildProjectModel(const vbide::VBProject& project,
                          std::span<const std::shared_ptr<QmBreakDown>> breakdowns, bool developer) {
  auto model = ProjectWithoutComponents(project, developer);
  const auto components = ComponentBreakdowns(project, breakdowns);
  // Reserved to the matched count, which can be fewer than the project's components.
  model.components.reserve(components.size());
  for (const auto* breakdown : components)
    model.components.push_back(ComponentModel(*breakdown, developer));
  return model;
}

namespace {

// Calls make with each position from 0 to count - 1, on threads threads
// (the calling thread among them), each position once, through the pieces'
// maker with nothing to hand over. The first error in position order
// reaches the caller.
void OnThreads(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& make) {
  MakeInOrder(count, threads,
              PieceWork{
                  // A header's revisions are unescaped with the thread's own patterns.
                  .prepareHelper = CompilePatterns,
                  .make =
                      [&](std::size_t i, unsigned) {
                        make(i);
                        return std::string();
                      },
                  .take = [](std::size_t, std::string) {},
              });
}

}  // namespace

void ForEachComponentModel(const vbide::VBProject& project,
                           std::span<const std::shared_ptr<QmBreakDown>> breakdowns,
                           bool developer, unsigned threads, const ComponentModelTaker& take) {
  const auto components = ComponentBreakdowns(project, breakdowns);
  // The index passed to take is the position in the project order from ComponentBreakdowns, not in
  // breakdowns. Take may run on any of the threads.
  OnThreads(components.size(), threads, [&](std::size_t i) {
    take(i, ComponentModel(*components[i], developer), *components[i]->Component());
  });
}

Project BuildProjectOutline(const vbide::VBProject& project,
                            std::span<const std::shared_ptr<QmBreakDown>> breakdowns, bool developer,
                            const Outline& outline, unsigned threads) {
  // Unlike ProjectWithoutComponents, only the name, description and type are filled, and no
  // references are read.
  Project model;
  model.developer = developer;
  model.name = project.Name();
  model.description = project.Description();
  model.type = project.Type();
  DecodeSourceTexts(model, common::activeCharset());  // before the components, decoded one by one
  const auto components = ComponentBreakdowns(project, breakdowns);
  // Sized up front so that each thread writes only its own slot i; the vector is not resized while
  // the threads run.
  model.components.resize(components.size());
  OnThreads(components.size(), threads, [&](std::size_t i) {
    auto component = BuildComponentModel(*components[i], developer, &outline);
    DecodeSourceTexts(component, common::activeCharset());
    model.components[i] = std::move(component);
  });
  return model;
}

}  // namespace duzadediv6::model
