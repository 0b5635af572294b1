/*
 * Builds a project's site model, and for a one-project run the whole site, either deferred until
 * Finish on a one-thread run or on a thread aside; Start must come before Finish, which can take
 * the result once.
 */
#include "site_job.h"

#include "common/run_aside.h"
#include "source/qm_globals.h"

namespace duzadediv6::cli {

namespace {

SiteJob::Made MakeSiteParts(const vbide::VBProject& project, const BreakdownList& breakdowns,
                            bool developer, unsigned threads, bool wholeSite,
                            site::DotDrawer& dot) {
  // projectPage starts true here; Finish sets the real value.
  SiteJob::Made made{site::SiteProject{site::SiteModel(project, breakdowns, developer, threads), true},
                     std::nullopt};
  if (wholeSite) made.site = MakeSite(made.project.model.name, {&made.project, 1}, dot);
  return made;
}

}  // namespace

void SiteJob::Start(std::shared_ptr<vbide::VBProject> project, BreakdownList breakdowns,
                     bool developer, unsigned threads, bool wholeSite, site::DotDrawer& dot) {
  // With one thread the work is deferred, so Finish's get() runs it on the calling thread.
  if (threads <= 1) {
    made_ = std::async(std::launch::deferred, [=, &dot] {
      return MakeSiteParts(*project, breakdowns, developer, 1, wholeSite, dot);
    });
    return;
  }
  made_ = common::RunAside([=, &dot] {
    CompilePatterns();  // this thread's own set, for the texts of the model
    // The aside thread counts as one of the run's threads, so the model gets the rest.
    return MakeSiteParts(*project, breakdowns, developer, threads - 1, wholeSite, dot);
  });
}

SiteJob::Made SiteJob::Finish(bool projectPage) {
  auto made = made_.get();
  made.project.projectPage = projectPage;
  if (!projectPage) made.site.reset();
  return made;
}

site::Site MakeSite(std::u16string_view title, std::span<const site::SiteProject> projects,
                    site::DotDrawer& dot) {
  return site::BuildSite(title, projects,
                         [&dot](std::string_view graph) { return dot.Draw(graph); });
}

}  // namespace duzadediv6::cli
