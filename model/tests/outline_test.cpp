// The outline of a project holds what it promises exactly as the whole
// model does, whatever its filters leave out.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/codepage.h"
#include "common/text.h"
#include "model/build_model.h"
#include "publish/qm_engine.h"
#include "vbide/loader.h"

namespace duzadediv6::model {
namespace {

// Each project is compared under every filter set in both documentation modes.
const char* const kProjects[] = {
    DUZ_ROOT "/examples/bookshelf/Bookshelf.vbp",
    DUZ_ROOT "/tools/duzadediv6/tests/fixtures/site/Site.vbp",
};

// Only name and type are compared; other parameter fields are not checked.
void ExpectSameParameters(const std::vector<Parameter>& outline,
                          const std::vector<Parameter>& whole) {
  ASSERT_EQ(outline.size(), whole.size());
  for (std::size_t i = 0; i < whole.size(); ++i) {
    EXPECT_EQ(outline[i].name, whole[i].name);
    EXPECT_EQ(outline[i].type, whole[i].type);
  }
}

// The controls of whole that keep wants, each with its parent among them.
std::vector<Control> KeptControls(const std::vector<Control>& whole,
                                  bool (*keep)(std::u16string_view)) {
  // placeOf maps a control's index in whole to its index in kept, or stays empty when the control
  // was dropped.
  std::vector<std::optional<std::size_t>> placeOf(whole.size());
  std::vector<Control> kept;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    if (!keep(whole[i].type)) continue;
    placeOf[i] = kept.size();
    kept.push_back(whole[i]);
    // A parent's place is set only if the parent came earlier and was kept; otherwise the kept
    // control has no parent. With whole = [Frame, Button (parent 0)] and only buttons kept, the
    // result is [Button (no parent)].
    kept.back().parent = whole[i].parent ? placeOf[*whole[i].parent] : std::nullopt;
  }
  return kept;
}

// Parents are compared as indexes into the kept list, so each child's link must point into the
// outline's own list.
void ExpectSameControls(const std::vector<Control>& outline, const std::vector<Control>& expected) {
  ASSERT_EQ(outline.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(common::toUtf8(expected[i].name));
    EXPECT_EQ(outline[i].name, expected[i].name);
    EXPECT_EQ(outline[i].type, expected[i].type);
    EXPECT_EQ(outline[i].index, expected[i].index);
    EXPECT_EQ(outline[i].parent, expected[i].parent);
  }
}

// takeApart is given for every text the outline's first function is asked about; keep decides
// which control types stay.
struct Filters {
  const char* what;
  bool takeApart;
  bool (*keep)(std::u16string_view type);
};

// All taken apart and kept, nothing taken apart or kept, and a mix where kept controls may sit
// inside dropped or kept containers.
const Filters kFilters[] = {
    {"everything", true, [](std::u16string_view) { return true; }},
    {"nothing", false, [](std::u16string_view) { return false; }},
    // Controls inside containers that are left out, and inside kept ones.
    {"buttons and frames", false,
     [](std::u16string_view type) {
       return type == u"VB.CommandButton" || type == u"VB.Frame" || type == u"VB.TextBox" ||
              type == u"Site.ctlGauge";
     }},
};

TEST(Outline, HoldsWhatItPromisesAsTheWholeModel) {
  for (const auto* file : kProjects) {
    for (const bool developer : {true, false}) {
      const auto project = vbide::LoadProject(file, common::CodePage::kDefault);
      QmEngine engine;
      engine.DeveloperDocs(developer);
      engine.WritesPages(false);
      engine.Execute(project);
      // The same breakdowns build both the whole model and the outline, so any difference comes
      // from the outline alone.
      const auto breakdowns = engine.AllBreakdowns();
      const auto whole = BuildProjectModel(*project, breakdowns, developer);
      for (const auto& filters : kFilters) {
        SCOPED_TRACE(std::string(file) + (developer ? " developer, " : " user, ") + filters.what);
        // The first function ignores its argument and gives takeApart; the second passes the
        // control type to the filter's keep.
        const Outline outline{[&](std::u16string_view) { return filters.takeApart; },
                              [&](std::u16string_view type) { return filters.keep(type); }};
        const auto made = BuildProjectOutline(*project, breakdowns, developer, outline);
        EXPECT_EQ(made.name, whole.name);
        EXPECT_EQ(made.description, whole.description);
        // The outline must carry no references at all, whatever the filters.
        EXPECT_TRUE(made.references.empty());
        // Components keep their count and order under every filter; each is compared with the
        // whole model's at the same index.
        ASSERT_EQ(made.components.size(), whole.components.size());
        for (std::size_t c = 0; c < whole.components.size(); ++c) {
          const auto& o = made.components[c];
          const auto& w = whole.components[c];
          SCOPED_TRACE(common::toUtf8(w.name));
          EXPECT_EQ(o.name, w.name);
          EXPECT_EQ(o.type, w.type);
          EXPECT_EQ(o.header.descShort, w.header.descShort);
          // Controls are the only list the filters cut; the expected list is whole's controls run
          // through the same keep.
          ExpectSameControls(o.controls, KeptControls(w.controls, filters.keep));
          // Interfaces, variables, constants, declares, procedures and event sources must keep
          // their counts whatever the filters.
          ASSERT_EQ(o.interfaces.size(), w.interfaces.size());
          ASSERT_EQ(o.variables.size(), w.variables.size());
          for (std::size_t i = 0; i < w.variables.size(); ++i) {
            EXPECT_EQ(o.variables[i].name, w.variables[i].name);
            EXPECT_EQ(o.variables[i].type, w.variables[i].type);
            EXPECT_EQ(o.variables[i].withEvents, w.variables[i].withEvents);
          }
          ASSERT_EQ(o.constants.size(), w.constants.size());
          ASSERT_EQ(o.declares.size(), w.declares.size());
          for (std::size_t i = 0; i < w.declares.size(); ++i) {
            EXPECT_EQ(o.declares[i].kind, w.declares[i].kind);
            EXPECT_EQ(o.declares[i].library, w.declares[i].library);
            EXPECT_EQ(o.declares[i].doc.descShort, w.declares[i].doc.descShort);
          }
          ASSERT_EQ(o.procedures.size(), w.procedures.size());
          for (std::size_t i = 0; i < w.procedures.size(); ++i) {
            const auto& op = o.procedures[i];
            const auto& wp = w.procedures[i];
            SCOPED_TRACE(common::toUtf8(wp.name));
            EXPECT_EQ(op.name, wp.name);
            EXPECT_EQ(op.kind, wp.kind);
            EXPECT_EQ(op.anchor, wp.anchor);
            EXPECT_EQ(op.category, wp.category);
            EXPECT_EQ(op.owner, wp.owner);
            EXPECT_EQ(op.doc.descShort, wp.doc.descShort);
            // Return types and parameters are compared only when taken apart; otherwise parameter
            // lists must be empty, and the return type is not checked.
            if (filters.takeApart) {
              EXPECT_EQ(op.returnType, wp.returnType);
              ExpectSameParameters(op.parameters, wp.parameters);
            } else {
              EXPECT_TRUE(op.parameters.empty());
            }
          }
          // Event sources are checked by count alone.
          ASSERT_EQ(o.eventSources.size(), w.eventSources.size());
        }
      }
    }
  }
}

}  // namespace
}  // namespace duzadediv6::model
