/*
 * Streams a project's JSON document to a sink: the frame's head, then each component's object with
 * commas between them, then the tail. Component objects are made on several threads through
 * MakeInOrder, each thread with its own ComponentWriter. The sink receives them on the calling
 * thread in project order.
 */
#include "model/project_document.h"

#include <algorithm>
#include <vector>

#include "json_pieces.h"
#include "model_parts.h"
#include "ordered_pieces.h"
#include "source/qm_globals.h"

namespace duzadediv6::model {

void WriteProjectJson(const vbide::VBProject& project,
                      std::span<const std::shared_ptr<QmBreakDown>> breakdowns, bool developer,
                      unsigned threads, const DocumentSink& sink) {
  const auto frame = ProjectFrame(ProjectWithoutComponents(project, developer));
  const auto components = ComponentBreakdowns(project, breakdowns);
  // Without this, 0 threads would leave writers empty while MakeInOrder still makes pieces as
  // thread 0.
  threads = std::max(1u, threads);
  // Each writer is indexed by the thread number that make receives (0 to threads - 1), so no two
  // threads share a writer's reused tree.
  std::vector<ComponentWriter> writers(threads);
  sink(frame.head);
  MakeInOrder(components.size(), threads,
              PieceWork{
                  // A header's revisions are unescaped with the thread's patterns.
                  .prepareHelper = CompilePatterns,
                  .make =
                      [&](std::size_t i, unsigned thread) {
                        return writers[thread].Text(ComponentModel(*components[i], developer));
                      },
                  .take =
                      [&](std::size_t i, std::string text) {
                        // A comma goes before every piece but the first, so components a, b, c
                        // give a,b,c with none trailing.
                        if (i > 0) sink(",");
                        sink(text);
                      },
              });
  sink(frame.tail);
}

}  // namespace duzadediv6::model
