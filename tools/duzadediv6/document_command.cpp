#include "document_command.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "addin/settings.h"
#include "common/charset.h"
#include "common/codepage.h"
#include "common/error.h"
#include "common/text.h"
#include "console.h"
#include "exit_status.h"
#include "page_claims.h"
#include "project_checks.h"
#include "project_files.h"
#include "project_documents.h"
#include "publish/page_name.h"
#include "publish/qm_engine.h"
#include "site_files.h"
#include "site_job.h"
#include "vbide/loader.h"

namespace duzadediv6::cli {

namespace {

namespace fs = std::filesystem;

// The footer file as the pages will hold it: its bytes in the pages' code
// page, without the line end that ends the file.
std::u16string ReadFooterFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes;
  bool read = static_cast<bool>(in);
  if (read) {
    try {
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    } catch (const std::ios_base::failure&) {
      // A read error (a folder given as the file, a failing disk) surfaces
      // as this exception, not in the stream's state.
      read = false;
    }
  }
  if (!read)
    common::raise(common::vb::kFileNotFound, u"duzadediv6",
                  u"cannot read the footer file " + PathText(file));
  if (bytes.ends_with("\r\n"))
    bytes.resize(bytes.size() - 2);
  else if (bytes.ends_with('\n'))
    bytes.pop_back();
  return common::activeCodePage().decode(bytes);
}

fs::path OutputFolder(const DocumentOptions& options) {
  fs::path folder = options.out ? *options.out : fs::current_path();
  std::error_code error;
  fs::create_directories(folder, error);
  if (error || !fs::is_directory(folder))
    common::raise(common::vb::kPathNotFound, u"duzadediv6",
                  u"cannot create the output folder " + PathText(folder) +
                      (error ? u": " + common::fromUtf8(error.message()) : u""));
  return folder;
}

// The names of pages as their files are named: a double-byte code page's
// names are files of their real characters.
std::vector<std::u16string> FileNames(std::vector<std::u16string> pages) {
  for (auto& page : pages) page = common::activeCharset().unicodeOf(page);
  return pages;
}

// What a run that stopped on an error left unwritten: the page the error
// names and those after it, or all of them when it stopped before writing.
std::u16string UnwrittenText(const common::AutomationError& error,
                             const std::vector<std::u16string>& pages, bool writing) {
  constexpr std::size_t kNamesShown = 10;
  if (!writing) return u"the run stopped before any page of the project was written";
  const auto& description = error.description();
  const auto failed = std::find_if(pages.begin(), pages.end(), [&](const auto& page) {
    return description.ends_with(u"/" + page);
  });
  if (failed == pages.end())
    return u"the run stopped while writing pages; the pages not yet written, the project page "
           u"among them, were not written";
  const auto unwritten = std::span(failed, pages.end());
  std::u16string text = u"the run stopped at the page " + *failed + u"; these pages were not written: ";
  for (std::size_t i = 0; i < unwritten.size() && i < kNamesShown; ++i)
    text += (i ? u", " : u"") + unwritten[i];
  if (unwritten.size() > kNamesShown)
    text += u" and " + common::fromUtf8(std::to_string(unwritten.size() - kNamesShown)) + u" more";
  return text;
}

constexpr std::u16string_view kScanning = u"Scanning ";

// One run of the engine over one project, reporting to the console.
class ProjectRun {
 public:
  // dot draws the graph of the site made with the pages; null: no site.
  ProjectRun(Console& console, PageClaims& claims, site::DotDrawer* dot)
      : console_(console), claims_(claims), dot_(dot) {}

  // Documents the project; false when the run failed (the error was shown).
  bool Document(const std::shared_ptr<vbide::VBProject>& project, const DocumentOptions& options,
                const std::u16string& footer, const fs::path& folder) {
    QmEngine engine;
    engine.DeveloperDocs(options.developer);
    engine.WritesPages(options.formats.html);
    if (options.jobs) engine.Threads(*options.jobs);
    engine.FooterHTML(footer);
    engine.PublishPath(PathText(folder));
    const bool site = dot_ != nullptr;
    const auto startSite = [this, &project, &engine, &options] {
      siteJob_.Start(project, engine.AllBreakdowns(), engine.DeveloperDocs(), engine.Threads(),
                     !vbide::IsGroupFile(options.project), *dot_);
    };
    engine.OnStateChanged([this, site, &startSite](auto state, const auto& text) {
      // The engine writes pages once every component is broken down.
      if (site && state == 2 && !writing_) startSite();
      writing_ = writing_ || state == 2;
      console_.State(state, text);
    });
    engine.OnMajorEvent([this](const auto& text) {
      if (text.starts_with(kScanning)) scanning_ = text.substr(kScanning.size());
      console_.Major(text);
    });
    engine.OnMinorEvent([this](const auto& text) { console_.Minor(text); });
    engine.OnMessageBox([this](const auto& text, const auto& title) {
      console_.Message(u"duzadediv6: " + title + u": " + text);
      projectPageFailed_ = true;
    });
    engine.OnPageRefused([this](const auto& error) {
      console_.Message(ErrorText(error));
      pageRefused_ = true;
    });
    const auto owner = u"the project \"" + project->Name() + u"\" (" + project->FileName() + u")";
    engine.OnPageNameCheck([this, owner](const auto& pageName) { claims_.Claim(pageName, owner); });
    try {
      engine.Execute(project);
    } catch (const common::AutomationError& error) {
      // A breakdown's error says what went wrong, not in which component.
      const auto where = writing_ || scanning_.empty()
                             ? std::u16string()
                             : u" (while reading the component " + scanning_ + u")";
      console_.Message(ErrorText(error) + where);
      console_.Message(u"duzadediv6: " + UnwrittenText(error, FileNames(engine.PageNames()),
                                                       writing_));
      return false;
    }
    if (options.formats.html && !projectPageFailed_)
      PrintPath(folder / common::toUtf8(FileNames({PageFileName(project->Name(), u"prj")})[0]));
    if (options.formats.json) {
      try {
        const auto fileName = model::ProjectDocumentName(project->Name());
        claims_.Claim(fileName, owner);
        document_ = WriteProjectDocument(folder, *project, engine);
        PrintPath(folder / common::toUtf8(*document_));
      } catch (const common::AutomationError& error) {
        console_.Message(ErrorText(error));
        return false;
      }
    }
    if (options.Checks()) {
      try {
        checks_ = CheckProject(*project, engine, options.checkOptions.checks);
      } catch (const common::AutomationError& error) {
        console_.Message(ErrorText(error));
        return false;
      }
    }
    if (site) {
      try {
        if (!siteJob_.Started()) startSite();
        site_ = siteJob_.Finish(!projectPageFailed_);
      } catch (const common::AutomationError& error) {
        console_.Message(ErrorText(error));
        return false;
      }
    }
    return true;
  }

  // The file name of the project's JSON document, once it was written.
  const std::optional<std::u16string>& DocumentName() const { return document_; }

  // What the start page and the dependency graph show of the project, once
  // its pages were written, and the site when it was made with them.
  std::optional<SiteJob::Made>& Site() { return site_; }

  // What the documentation checks found, when they ran.
  std::optional<check::ProjectReport>& Checks() { return checks_; }

  // Whether a page that the run should have written is missing.
  bool Incomplete() const { return projectPageFailed_ || pageRefused_; }

 private:
  void PrintPath(const fs::path& path) {
    console_.ClearStatus();
    std::printf("%s\n", path.string().c_str());
    std::fflush(stdout);
  }

  Console& console_;
  PageClaims& claims_;
  site::DotDrawer* dot_;
  bool projectPageFailed_ = false;
  bool pageRefused_ = false;
  bool writing_ = false;  // the engine has begun to write pages
  std::u16string scanning_;  // the component last broken down
  std::optional<std::u16string> document_;
  SiteJob siteJob_;
  std::optional<SiteJob::Made> site_;
  std::optional<check::ProjectReport> checks_;
};

}  // namespace

int RunDocumentCommand(const DocumentOptions& options) {
  common::setActiveCodePage(options.codePage);
  Console console(Console::Detect(options.quiet, options.verbose));
  // Loading steps over what it cannot read (a missing or unreadable
  // component file), so every warning may mean a page left out.
  bool warned = false;
  const vbide::WarningHandler warnings = [&](const vbide::Warning& warning) {
    console.Message(u"duzadediv6: warning: " + warning.text());
    warned = true;
  };

  std::u16string footer;
  fs::path folder;
  std::vector<fs::path> projects;
  try {
    footer = options.footer       ? common::fromUtf8(*options.footer)
             : options.footerFile ? ReadFooterFile(*options.footerFile)
                                  : addin::StoredFooter();
    projects = ProjectFiles(options.project, options.codePage, warnings);
    folder = OutputFolder(options);
  } catch (const common::AutomationError& error) {
    console.Message(ErrorText(error));
    return kExitError;
  }
  // Started now, dot is ready when the graph is.
  std::optional<site::DotDrawer> dot;
  if (options.formats.html && !options.noSite) dot.emplace();

  PageClaims claims;
  bool failed = false;
  bool incomplete = false;
  std::vector<model::GroupEntry> documents;
  std::vector<site::SiteProject> sites;
  std::optional<site::Site> madeSite;  // of a run of one project
  std::vector<check::ProjectReport> checks;
  for (const auto& file : projects) {
    if (projects.size() > 1) console.Heading(u"Project " + PathText(file));
    try {
      const unsigned threads = options.jobs.value_or(std::thread::hardware_concurrency());
      const auto project = vbide::LoadProject(file, options.codePage, warnings, threads);
      ProjectRun run(console, claims, dot ? &*dot : nullptr);
      failed = !run.Document(project, options, footer, folder) || failed;
      incomplete = run.Incomplete() || incomplete;
      if (run.DocumentName())
        documents.push_back(
            model::GroupEntry{common::activeCharset().unicodeOf(project->Name()),
                                              *run.DocumentName(), project->FileName()});
      if (run.Site()) {
        sites.push_back(std::move(run.Site()->project));
        if (run.Site()->site) madeSite = std::move(run.Site()->site);
      }
      if (run.Checks()) checks.push_back(std::move(*run.Checks()));
    } catch (const common::AutomationError& error) {
      console.Message(ErrorText(error));
      failed = true;
    }
  }
  if (options.formats.json && vbide::IsGroupFile(options.project)) {
    try {
      const auto path = WriteGroupDocument(folder, options.project, options.developer, documents);
      console.ClearStatus();
      std::printf("%s\n", path.string().c_str());
    } catch (const common::AutomationError& error) {
      console.Message(ErrorText(error));
      failed = true;
    }
  }
  if (!sites.empty()) {
    const auto title = vbide::IsGroupFile(options.project) ? PathText(options.project.stem())
                                                            : sites.front().model.name;
    const auto site = madeSite ? std::move(*madeSite) : MakeSite(title, sites, *dot);
    switch (WriteSite(console, folder, site, options.quiet)) {
      case SiteOutcome::kWritten: break;
      case SiteOutcome::kGraphLeftOut: incomplete = true; break;
      case SiteOutcome::kFailed: failed = true; break;
    }
  }
  if (options.Checks()) {
    console.ClearStatus();
    if (!PrintChecks(checks, options.checkOptions, options.quiet, false, options.developer))
      failed = true;
  }
  return failed ? kExitError : (incomplete || warned) ? kExitIncomplete : kExitOk;
}

}  // namespace duzadediv6::cli
