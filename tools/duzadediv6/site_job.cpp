#include "site_job.h"

#include "common/run_aside.h"
#include "site/graphviz.h"
#include "source/qm_globals.h"

namespace duzadediv6::cli {

namespace {

SiteJob::Made MakeSiteParts(const vbide::VBProject& project, const BreakdownList& breakdowns,
                            bool developer, unsigned threads, bool wholeSite) {
  SiteJob::Made made{site::SiteProject{site::SiteModel(project, breakdowns, developer, threads), true},
                     std::nullopt};
  if (wholeSite) made.site = MakeSite(made.project.model.name, {&made.project, 1});
  return made;
}

}  // namespace

void SiteJob::Start(std::shared_ptr<vbide::VBProject> project, BreakdownList breakdowns,
                    bool developer, unsigned threads, bool wholeSite) {
  if (threads <= 1) {
    made_ = std::async(std::launch::deferred, [=] {
      return MakeSiteParts(*project, breakdowns, developer, 1, wholeSite);
    });
    return;
  }
  made_ = common::RunAside([=] {
    CompilePatterns();  // this thread's own set, for the texts of the model
    return MakeSiteParts(*project, breakdowns, developer, threads - 1, wholeSite);
  });
}

SiteJob::Made SiteJob::Finish(bool projectPage) {
  auto made = made_.get();
  made.project.projectPage = projectPage;
  if (!projectPage) made.site.reset();
  return made;
}

site::Site MakeSite(std::u16string_view title, std::span<const site::SiteProject> projects) {
  return site::BuildSite(title, projects,
                         [](std::string_view dot) { return site::RenderWithDot(dot); });
}

}  // namespace duzadediv6::cli
