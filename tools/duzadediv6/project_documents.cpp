/*
 * Writes the JSON document of a project or of a project group into the output folder, refusing
 * first a file name that fails the page name check so nothing is written outside the folder.
 */
#include "project_documents.h"

#include "common/charset.h"
#include "common/error.h"
#include "common/text.h"
#include "model/project_document.h"
#include "publish/output_file.h"
#include "publish/page_name.h"

namespace duzadediv6::cli {

namespace {

namespace fs = std::filesystem;

std::u16string PathText(const fs::path& path) { return common::fromUtf8(path.string()); }

// The document's path in folder; a name that would lead out of it is refused
// as a page name would be.
std::u16string DocumentPath(const fs::path& folder, std::u16string_view name,
                            const std::u16string& fileName) {
  // A non-empty text from PageNameProblem is the reason and ends the raised message.
  if (const auto problem = PageNameProblem(name); !problem.empty())
    common::raise(common::vb::kBadFileName, u"duzadediv6",
                  u"no JSON document can be written for \"" + std::u16string(name) +
                      u"\": its file name \"" + fileName + u"\" " + problem);
  return PathText(folder / common::toUtf8(fileName));
}

}  // namespace

std::u16string WriteProjectDocument(const fs::path& folder, const vbide::VBProject& project,
                                    const QmEngine& engine) {
  const auto name = project.Name();
  // A double-byte code page's names are files of their real characters.
  const auto fileName = common::activeCharset().unicodeOf(model::ProjectDocumentName(name));
  // WriteProjectJson hands its bytes to the file piece by piece and Close ends it; the value
  // returned is the bare file name, not the path.
  OutputFile file(DocumentPath(folder, name, fileName));
  model::WriteProjectJson(project, engine.AllBreakdowns(), engine.DeveloperDocs(), engine.Threads(),
                          [&file](std::string_view bytes) { file.Write(bytes); });
  file.Close();
  return fileName;
}

fs::path WriteGroupDocument(const fs::path& folder, const fs::path& groupFile, bool developer,
                            std::span<const model::GroupEntry> projects) {
  const auto name = PathText(groupFile.stem());
  const auto path = DocumentPath(folder, name, model::GroupDocumentName(name));
  // The group document records the group file's absolute, normalized path, and its own name comes
  // from the group file's stem, so X.vbg gives the name X.
  WriteOutputFile(path, model::GroupJson(name, PathText(fs::absolute(groupFile).lexically_normal()),
                                         developer, projects));
  return fs::path(common::toUtf8(path));
}

}  // namespace duzadediv6::cli
