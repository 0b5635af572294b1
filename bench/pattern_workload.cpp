// The pattern workload: every source pattern runs FindFirst/FindNext over a
// whole generated project, and its PCRE2 (with JIT) and std::regex
// equivalents run over the same text, each searching again from the end of
// its last match the way FindNext does. Prints CPU times (the minimum of
// several runs), match counts and whether the matches agree.
//
// Every engine and pattern runs in a child process of its own, so a search
// that takes pathological time is stopped at the cap and a search that runs
// out of stack is reported instead of ending the benchmark.
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

// PCRE2 works on 16-bit code units here, so it searches the same decoded UTF-16 text as this
// library and its offsets compare directly with this library's.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
// Without the valgrind header both callgrind macros expand to nothing, so --callgrind then changes
// only whether the work runs in-process.
#define CALLGRIND_DUMP_STATS_AT(label)
#endif

#include "common/codepage.h"
#include "common/text.h"
#include "duvidiv/duvidiv.h"
#include "equivalents.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

// Duvidiv and Plain both run this library. Per Searcher, they differ only in the fast-path
// setting, which is on for Duvidiv and off for Plain.
enum class Engine { Duvidiv, Plain, Pcre2Jit, StdRegex };
// The default engine list and its column order.
constexpr Engine kEngines[] = {Engine::Duvidiv, Engine::Plain, Engine::Pcre2Jit, Engine::StdRegex};

const char* EngineName(Engine e) {
  switch (e) {
    case Engine::Duvidiv: return "duvidiv";
    case Engine::Plain: return "plain";
    case Engine::Pcre2Jit: return "pcre2-jit";
    case Engine::StdRegex: return "std::regex";
  }
  return "";
}

// The defaults here are the ones Usage prints.
struct Options {
  std::vector<std::string> inputs;
  std::vector<Engine> engines{std::begin(kEngines), std::end(kEngines)};
  int reps = 5;
  double budget = 3;  // seconds of repetitions per engine and pattern, after the first
  double cap = 20;    // seconds one run may take before it is stopped
  // When not empty, only patterns whose UTF-8 name contains this text are run.
  std::string only;
  bool inProcess = false;
  bool callgrind = false;
  bool listEquivalents = false;
  std::optional<Engine> diff;  // show where this engine's matches differ from this library's
};

// The text the patterns search: the component files one after the other.
struct Subject {
  std::string bytes;     // Windows-1252, for std::regex
  std::u16string text;   // decoded, for this library and PCRE2
  std::size_t files = 0;
};

// A count plus an order-sensitive hash lets results that come back from a child process as one
// text line be compared, without sending every match.
struct Matches {
  std::int64_t count = 0;
  std::uint64_t hash = 1469598103934665603ull;  // of every match's start and end
  std::vector<std::pair<std::size_t, std::size_t>>* list = nullptr;  // every match, when wanted

  // Each start and end is xored into the hash and then multiplied. The same pairs in another order
  // or at other offsets almost always give another hash.
  void Add(std::size_t start, std::size_t end) {
    count++;
    if (list) list->emplace_back(start, end);
    for (std::uint64_t v : {std::uint64_t(start), std::uint64_t(end)}) {
      hash ^= v;
      hash *= 1099511628211ull;
    }
  }
};

// The search loop of FindFirst/FindNext on top of a function that finds the
// leftmost match at or after a position: stop after a match that reaches the
// end of the text, and go on one character after an empty match.
template <typename Find>
Matches SearchAll(std::size_t length, std::vector<std::pair<std::size_t, std::size_t>>* list,
                  Find find) {
  Matches m;
  m.list = list;
  // An empty subject gives no matches and find is never called.
  if (length == 0) return m;
  std::size_t pos = 0;
  while (pos <= length) {
    std::size_t start = 0, end = 0;
    if (!find(pos, start, end)) break;
    m.Add(start, end);
    // A match that reaches the end stops the loop, so an empty match at the end is not reported a
    // second time.
    if (end >= length) break;
    // An empty match at 7 resumes at 8, while a match from 3 to 7 resumes at 7. The position
    // therefore always moves forward, and it may reach length when the last match was empty just
    // before the end.
    pos = end > start ? end : start + 1;
  }
  return m;
}

// Only this thread's CPU time is counted, so waiting, other processes and other threads do not add
// to a run.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct Run {
  Matches matches;
  double seconds = 0;
};

// Compiles one pattern for one engine and returns a function that searches
// the whole subject once.
class Searcher {
 public:
  Searcher(Engine engine, const Equivalent& eq, const Subject& subject)
      : engine_(engine), subject_(subject) {
    switch (engine) {
      case Engine::Duvidiv:
      case Engine::Plain:
        // The fast-path setting is in force while the regex is made and given its pattern, then
        // set back to true. Later Searchers therefore start from the default.
        duvidiv::UseFastPaths(engine == Engine::Duvidiv);
        regex_ = duvidiv::NewRegex();
        regex_->Pattern(eq.text);
        duvidiv::UseFastPaths(true);
        break;
      case Engine::Pcre2Jit: CompilePcre2(eq.pcre2); break;
      case Engine::StdRegex:
        // Multiline makes ^ and $ match at line breaks, which the ECMAScript equivalents are
        // written to rely on.
        std_ = std::regex(eq.ecma, std::regex::ECMAScript | std::regex::multiline);
        break;
    }
  }
  // Only the PCRE2 engine allocates these; for the other engines they stay null and nothing is
  // freed.
  ~Searcher() {
    if (data_) pcre2_match_data_free(data_);
    if (mcontext_) pcre2_match_context_free(mcontext_);
    if (stack_) pcre2_jit_stack_free(stack_);
    if (code_) pcre2_code_free(code_);
  }
  Searcher(const Searcher&) = delete;
  Searcher& operator=(const Searcher&) = delete;

  // Each call searches the whole subject from the beginning, so every repetition does the same
  // work.
  Matches SearchOnce(std::vector<std::pair<std::size_t, std::size_t>>* list = nullptr) {
    switch (engine_) {
      case Engine::Duvidiv:
      case Engine::Plain: {
        Matches m;
        m.list = list;
        bool found = regex_->FindFirst(subject_.text);
        while (found) {
          // MatchOffset counts from 1, so one is taken off to give the 0-based offset the other
          // engines report.
          const auto start = std::size_t(regex_->MatchOffset() - 1);
          m.Add(start, start + std::size_t(regex_->MatchLength()));
          found = regex_->FindNext();
        }
        return m;
      }
      case Engine::Pcre2Jit:
        return SearchAll(subject_.text.size(), list, [&](std::size_t pos, std::size_t& s, std::size_t& e) {
          const int rc = pcre2_jit_match(code_, reinterpret_cast<PCRE2_SPTR>(subject_.text.data()),
                                         subject_.text.size(), pos, 0, data_, mcontext_);
          // No match ends the loop. Any other negative code, such as running out of JIT stack,
          // throws, and the measurement becomes Failed.
          if (rc == PCRE2_ERROR_NOMATCH) return false;
          if (rc < 0) throw std::runtime_error("PCRE2 match error " + std::to_string(rc));
          const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data_);
          s = ov[0];
          e = ov[1];
          return true;
        });
      case Engine::StdRegex: {
        // std::regex searches the bytes, so its offsets are byte offsets. Comparing them with the
        // other engines relies on each byte decoding to one character.
        const std::string& text = subject_.bytes;
        return SearchAll(text.size(), list, [&](std::size_t pos, std::size_t& s, std::size_t& e) {
          std::smatch m;
          // match_prev_avail lets the search see the character before pos. Without it, ^ and the
          // lookaheads around line breaks would treat pos as the start of the text.
          auto flags = pos > 0 ? std::regex_constants::match_prev_avail
                               : std::regex_constants::match_default;
          if (!std::regex_search(text.begin() + std::ptrdiff_t(pos), text.end(), m, std_, flags))
            return false;
          // Offsets are taken from the start of the whole text, not from pos.
          s = std::size_t(m[0].first - text.begin());
          e = std::size_t(m[0].second - text.begin());
          return true;
        });
      }
    }
    return {};
  }

 private:
  void CompilePcre2(const std::string& pattern) {
    // The equivalents are ASCII, with escapes for other characters, so widening each char gives
    // the same pattern in 16-bit units.
    const std::u16string p(pattern.begin(), pattern.end());
    int error = 0;
    PCRE2_SIZE offset = 0;
    // No options: ^ means only the start of the subject, which is why the PCRE2 line starts use a
    // lookbehind for CR LF.
    code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(p.data()), p.size(), 0, &error, &offset,
                          nullptr);
    if (!code_) {
      PCRE2_UCHAR message[256];
      pcre2_get_error_message(error, message, 256);
      std::string text;
      // The error message is narrowed one unit at a time for the exception text.
      for (PCRE2_UCHAR* c = message; *c; ++c) text += char(*c);
      throw std::runtime_error("PCRE2 compile error at " + std::to_string(offset) + ": " + text);
    }
    if (pcre2_jit_compile(code_, PCRE2_JIT_COMPLETE) != 0)
      throw std::runtime_error("PCRE2 JIT compilation failed");
    // The match data is sized from the pattern and reused for every match of every run.
    data_ = pcre2_match_data_create_from_pattern(code_, nullptr);
    mcontext_ = pcre2_match_context_create(nullptr);
    // Backtracking over a long comment block needs more than the default
    // stack; time, not a match limit, stops a pathological search.
    stack_ = pcre2_jit_stack_create(32 * 1024, 256 * 1024 * 1024, nullptr);
    pcre2_jit_stack_assign(mcontext_, nullptr, stack_);
    // The match limit is set as high as it goes, so only the cap in MeasureIsolated can stop a
    // slow search.
    pcre2_set_match_limit(mcontext_, UINT32_MAX);
  }

  Engine engine_;
  // Held by reference: a Searcher must not outlive the Subject it was built with.
  const Subject& subject_;
  std::shared_ptr<duvidiv::rxRegex> regex_;
  pcre2_code* code_ = nullptr;
  pcre2_match_data* data_ = nullptr;
  pcre2_match_context* mcontext_ = nullptr;
  pcre2_jit_stack* stack_ = nullptr;
  std::regex std_;
};

// Runs fn on a thread with a large stack: std::regex recurses once per
// character of a match.
void OnLargeStack(const std::function<void()>& fn) {
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  // A 1 GiB stack for the thread.
  pthread_attr_setstacksize(&attr, std::size_t(1) << 30);
  pthread_t thread;
  auto call = [](void* arg) -> void* {
    (*static_cast<const std::function<void()>*>(arg))();
    return nullptr;
  };
  // If the thread cannot be created, fn runs on the calling thread with its ordinary stack.
  if (pthread_create(&thread, &attr, call, const_cast<std::function<void()>*>(&fn)) != 0) {
    fn();
  } else {
    // Joining makes the call synchronous, so fn's references into the caller's frame stay valid
    // while it runs.
    pthread_join(thread, nullptr);
  }
  pthread_attr_destroy(&attr);
}

// Repeats the search; report gets each run as soon as it is done.
void Repeat(Engine engine, const Equivalent& eq, const Subject& subject, const Options& opt,
            const std::function<void(const Run&)>& report) {
  // The pattern is compiled once, before the timed loop, so compile time is not counted in any
  // run.
  Searcher searcher(engine, eq, subject);
  double spent = 0;
  for (int rep = 0; rep < opt.reps; ++rep) {
    // Zeroing before each run makes each callgrind dump cover exactly one search.
    if (opt.callgrind) CALLGRIND_ZERO_STATS;
    const double start = ThreadSeconds();
    Run run{searcher.SearchOnce(), 0};
    run.seconds = ThreadSeconds() - start;
    if (opt.callgrind) {
      const std::string label = std::string(EngineName(engine)) + " " + common::toUtf8(eq.name);
      CALLGRIND_DUMP_STATS_AT(label.c_str());
    }
    report(run);
    spent += run.seconds;
    // The budget can stop the loop only after the second run, and it counts the first run's time
    // too. With runs of 2 s and a budget of 3, spent is 2 after run 0 and 4 after run 1, so the
    // loop stops at two runs.
    if (rep > 0 && spent > opt.budget) break;
  }
}

// Status starts as Failed, so a measurement that never reports a run stays failed.
struct Result {
  enum Status { Ok, Capped, Failed } status = Failed;
  Matches matches;
  double seconds = 0;  // the fastest run; for a capped search, the cap
  int runs = 0;
  std::string message;
};

// Keeps the latest run's matches and the smallest time; the first run sets the time outright.
void Fold(Result& r, const Run& run) {
  r.matches = run.matches;
  r.seconds = r.runs == 0 ? run.seconds : std::min(r.seconds, run.seconds);
  r.runs++;
  r.status = Result::Ok;
}

Result MeasureInProcess(Engine engine, const Equivalent& eq, const Subject& subject,
                        const Options& opt) {
  Result r;
  // Exceptions are caught inside fn, on the searching thread, and recorded as a failure. There is
  // no cap in-process, so a slow search runs to its end.
  OnLargeStack([&] {
    try {
      Repeat(engine, eq, subject, opt, [&](const Run& run) { Fold(r, run); });
    } catch (const std::exception& e) {
      r.status = Result::Failed;
      r.message = e.what();
    }
  });
  return r;
}

// Runs the searches in a child process that writes one line per run; a run
// that does not end within the cap is stopped.
Result MeasureIsolated(Engine engine, const Equivalent& eq, const Subject& subject,
                       const Options& opt) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  // Flushing before the fork keeps buffered output from being written a second time by the child.
  std::fflush(stdout);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    close(fds[0]);
    FILE* out = fdopen(fds[1], "w");
    OnLargeStack([&] {
      try {
        Repeat(engine, eq, subject, opt, [&](const Run& run) {
          std::fprintf(out, "run %" PRId64 " %" PRIu64 " %.9f\n", run.matches.count,
                       run.matches.hash, run.seconds);
          // Flushing after each line lets the parent see every run as soon as it ends and restart
          // its cap clock.
          std::fflush(out);
        });
      } catch (const std::exception& e) {
        std::fprintf(out, "error %s\n", e.what());
      }
    });
    std::fclose(out);
    // _exit leaves without running exit handlers or flushing the stdio buffers copied from the
    // parent.
    _exit(0);
  }
  // With the write end closed in the parent, read returns 0 once the child has closed its end or
  // exited.
  close(fds[1]);
  Result r;
  std::string pending;
  auto lastLine = std::chrono::steady_clock::now();
  bool open = true;
  while (open) {
    pollfd p{fds[0], POLLIN, 0};
    // Polling every 200 ms checks the cap even while the child writes nothing; an interrupted poll
    // just goes round again.
    const int ready = poll(&p, 1, 200);
    if (ready < 0 && errno != EINTR) break;
    if (ready > 0) {
      char buf[4096];
      const ssize_t n = read(fds[0], buf, sizeof buf);
      if (n <= 0) {
        open = false;
      } else {
        pending.append(buf, std::size_t(n));
        // A line may arrive split across reads, so pending keeps the unfinished tail until its
        // newline comes.
        for (std::size_t nl; (nl = pending.find('\n')) != std::string::npos;) {
          const std::string line = pending.substr(0, nl);
          pending.erase(0, nl + 1);
          // The cap clock restarts on each complete line, so the cap bounds a single run rather
          // than all of them.
          lastLine = std::chrono::steady_clock::now();
          if (line.rfind("run ", 0) == 0) {
            Run run;
            std::sscanf(line.c_str(), "run %" SCNd64 " %" SCNu64 " %lf", &run.matches.count,
                        &run.matches.hash, &run.seconds);
            Fold(r, run);
          } else if (line.rfind("error ", 0) == 0) {
            r.status = Result::Failed;
            r.message = line.substr(6);
          }
        }
      }
    }
    const double waited =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - lastLine).count();
    if (open && waited > opt.cap) {
      kill(child, SIGKILL);
      // If runs were already reported, the result keeps them and their status; only a search
      // stopped before its first run is Capped at the cap time.
      if (r.runs == 0) {
        r.status = Result::Capped;
        r.seconds = opt.cap;
      }
      break;
    }
  }
  close(fds[0]);
  int status = 0;
  // Waiting reaps the child, whether it exited, crashed or was killed.
  waitpid(child, &status, 0);
  // A child that died before reporting, for example on stack overflow, is described by its signal;
  // otherwise the result says "no result".
  if (r.runs == 0 && r.status == Result::Failed && r.message.empty()) {
    r.message = WIFSIGNALED(status) ? std::string("stopped by signal ") + strsignal(WTERMSIG(status))
                                    : "no result";
  }
  return r;
}

bool IsComponentFile(const fs::path& p) {
  std::string ext = p.extension().string();
  // The extension is lowercased, so ".BAS" counts as a component file too.
  for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
  for (const char* e : {".frm", ".bas", ".cls", ".ctl", ".pag", ".dob"})
    if (ext == e) return true;
  return false;
}

Subject LoadSubject(const std::vector<std::string>& inputs) {
  std::vector<fs::path> files;
  for (const std::string& input : inputs) {
    const fs::path path(input);
    // A folder contributes only its own component files, not those of subfolders, sorted by path.
    // Inputs stay in the order given on the command line.
    if (fs::is_directory(path)) {
      std::vector<fs::path> found;
      for (const auto& entry : fs::directory_iterator(path))
        if (entry.is_regular_file() && IsComponentFile(entry.path())) found.push_back(entry.path());
      std::sort(found.begin(), found.end());
      files.insert(files.end(), found.begin(), found.end());
    } else if (fs::is_regular_file(path)) {
      files.push_back(path);
    } else {
      throw std::runtime_error("no such file or folder: " + input);
    }
  }
  Subject s;
  for (const fs::path& f : files) {
    std::ifstream in(f, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // Files are joined with no separator between them.
    s.bytes += bytes.str();
  }
  // The bytes are decoded once with the active code page. Both forms are kept so that each engine
  // searches the same text.
  s.text = common::activeCodePage().decode(s.bytes);
  s.files = files.size();
  return s;
}

std::string FormatSeconds(const Result& r) {
  char buf[32];
  if (r.status == Result::Failed) return "failed";
  const double ms = r.seconds * 1000;
  // The number of decimals depends on size: 3.456 ms prints "3.46", 123.4 prints "123.4" and 2500
  // prints "2500". A capped result gets a ">" prefix.
  std::snprintf(buf, sizeof buf, ms < 10 ? "%s%.2f" : ms < 1000 ? "%s%.1f" : "%s%.0f",
                r.status == Result::Capped ? ">" : "", ms);
  return buf;
}

// "=" the same matches as this library, "~" as many at other places,
// otherwise the count.
std::string Agreement(const Result& mine, const Result& other) {
  // A result that is not Ok on either side cannot be compared; otherwise equal counts with a
  // different hash give "~".
  if (mine.status != Result::Ok || other.status != Result::Ok) return "?";
  if (other.matches.count != mine.matches.count) return std::to_string(other.matches.count);
  return other.matches.hash == mine.matches.hash ? "=" : "~";
}

// This library's time over the other engine's, so above 1 means slower. ">" marks this library
// capped, whose true time is longer; "<" marks the other engine capped.
std::string Ratio(const Result& mine, const Result& other) {
  if (mine.status == Result::Failed || other.status == Result::Failed || other.seconds <= 0)
    return "-";
  char buf[32];
  const char* mark = mine.status == Result::Capped ? ">" : other.status == Result::Capped ? "<" : "";
  std::snprintf(buf, sizeof buf, "%s%.2f", mark, mine.seconds / other.seconds);
  return buf;
}

// The text around a position, with line breaks made visible.
std::string Excerpt(const std::u16string& text, std::size_t start, std::size_t end) {
  const std::size_t from = start > 20 ? start - 20 : 0;
  // Shows 20 characters before the match, up to 80 of the match and 20 after it. For start 100 and
  // end 300, from is 80 and to is 200, so "]]" never falls inside and "...]]" is added.
  const std::size_t to = std::min(text.size(), std::min(end, start + 80) + 20);
  std::string out;
  for (std::size_t i = from; i < to; ++i) {
    if (i == start) out += "[[";
    if (i == end) out += "]]";
    const char16_t c = text[i];
    out += c == u'\r' ? std::string("\\r") : c == u'\n' ? std::string("\\n")
           : common::toUtf8(std::u16string(1, c));
  }
  if (end >= to && end < text.size()) out += "...]]";
  return out;
}

// Prints the first matches where the other engine differs from this library.
void ShowDifferences(const Equivalent& eq, Engine other, const Subject& subject) {
  std::vector<std::pair<std::size_t, std::size_t>> mine, theirs;
  // Both searches run in-process on the large stack, with no cap and no repetition.
  OnLargeStack([&] {
    Searcher(Engine::Duvidiv, eq, subject).SearchOnce(&mine);
    Searcher(other, eq, subject).SearchOnce(&theirs);
  });
  std::printf("%s: %zu matches, %s %zu\n", common::toUtf8(eq.name).c_str(), mine.size(),
              EngineName(other), theirs.size());
  std::size_t i = 0, j = 0;
  // Walks both sorted lists together, skipping pairs the engines share, until five differences are
  // printed or both lists run out.
  for (int shown = 0; shown < 5 && (i < mine.size() || j < theirs.size());) {
    if (i < mine.size() && j < theirs.size() && mine[i] == theirs[j]) {
      ++i, ++j;
      continue;
    }
    // Of two differing matches, the one that starts first is shown, with this library's shown
    // first on a tie; only that list advances.
    const bool mineFirst = j >= theirs.size() || (i < mine.size() && mine[i].first <= theirs[j].first);
    const auto& m = mineFirst ? mine[i++] : theirs[j++];
    std::printf("  only %-10s at %zu: %s\n", mineFirst ? "duvidiv" : EngineName(other), m.first,
                Excerpt(subject.text, m.first, m.second).c_str());
    ++shown;
  }
}

int Usage(FILE* to) {
  std::fprintf(to,
               "usage: pattern_workload [options] FILE_OR_FOLDER...\n"
               "Runs the 38 source patterns over the component files (.frm .bas .cls .ctl\n"
               ".pag .dob) of the folders and files given, concatenated, with this\n"
               "library (fast paths and plain algorithm), PCRE2-JIT and std::regex.\n"
               "Times are CPU seconds of the searching thread, the minimum of the runs.\n"
               "  --reps N          runs per engine and pattern (default 5)\n"
               "  --budget SECONDS  stop repeating once the runs took this long (default 3)\n"
               "  --cap SECONDS     stop a run that takes longer than this (default 20)\n"
               "  --engines LIST    comma-separated of duvidiv,plain,pcre2-jit,std::regex\n"
               "                    (default all; 'std' and 'pcre2' also accepted)\n"
               "  --only TEXT       only the patterns whose name contains TEXT\n"
               "  --in-process      no child processes and no cap (for valgrind)\n"
               "  --callgrind       with --in-process under callgrind: one dump per run,\n"
               "                    labelled with the engine and the pattern\n"
               "  --equivalents     print the PCRE2 and std::regex patterns and exit\n"
               "  --diff ENGINE     print the first matches where ENGINE differs from\n"
               "                    duvidiv, for each pattern chosen with --only\n");
  // Help asked for on stdout returns 0; a usage error on stderr returns 2.
  return to == stdout ? 0 : 2;
}

std::optional<Engine> ParseEngine(std::string_view name) {
  if (name == "duvidiv") return Engine::Duvidiv;
  if (name == "plain") return Engine::Plain;
  // Short aliases are accepted besides the printed names.
  if (name == "pcre2-jit" || name == "pcre2") return Engine::Pcre2Jit;
  if (name == "std::regex" || name == "std") return Engine::StdRegex;
  return std::nullopt;
}

int Main(int argc, char** argv) {
  Options opt;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the next argument as the option's value. It throws when none follows, and main reports
    // that and returns 1.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw std::runtime_error(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--help" || arg == "-h") return Usage(stdout);
    if (arg == "--reps") {
      // A non-number gives 0 from atoi, and the result is raised to at least one run.
      opt.reps = std::max(1, std::atoi(value().c_str()));
    } else if (arg == "--budget") {
      opt.budget = std::atof(value().c_str());
    } else if (arg == "--cap") {
      opt.cap = std::atof(value().c_str());
    } else if (arg == "--only") {
      opt.only = value();
    } else if (arg == "--engines") {
      // The list replaces the default, and its order sets the columns. A name given twice is
      // measured twice.
      opt.engines.clear();
      std::stringstream list(value());
      for (std::string name; std::getline(list, name, ',');) {
        const auto e = ParseEngine(name);
        if (!e) throw std::runtime_error("unknown engine: " + name);
        opt.engines.push_back(*e);
      }
    } else if (arg == "--in-process") {
      opt.inProcess = true;
    } else if (arg == "--callgrind") {
      opt.callgrind = true;
    } else if (arg == "--diff") {
      opt.diff = ParseEngine(value());
      if (!opt.diff) throw std::runtime_error("unknown engine for --diff");
    } else if (arg == "--equivalents") {
      opt.listEquivalents = true;
    } else if (!arg.empty() && arg[0] == '-') {
      std::fprintf(stderr, "pattern_workload: unknown option %s\n", arg.c_str());
      return Usage(stderr);
    } else {
      opt.inputs.push_back(arg);
    }
  }
  const std::vector<Equivalent> patterns = SourcePatternEquivalents();
  // The equivalents are printed without reading any input.
  if (opt.listEquivalents) {
    for (const Equivalent& eq : patterns) {
      std::printf("%s\n  duvidiv    %s\n  pcre2      %s\n  std::regex %s\n",
                  common::toUtf8(eq.name).c_str(), common::toUtf8(eq.text).c_str(),
                  eq.pcre2.c_str(), eq.ecma.c_str());
      if (!eq.ecmaNote.empty()) std::printf("  note       %s\n", eq.ecmaNote.c_str());
    }
    return 0;
  }
  if (opt.inputs.empty()) return Usage(stderr);
  // Callgrind needs the work in this process, so it turns on in-process mode.
  if (opt.callgrind) opt.inProcess = true;

  const Subject subject = LoadSubject(opt.inputs);
  // Diff mode prints only the differences for the patterns chosen with --only and ignores the
  // engine list.
  if (opt.diff) {
    for (const Equivalent& eq : patterns)
      if (opt.only.empty() || common::toUtf8(eq.name).find(opt.only) != std::string::npos)
        ShowDifferences(eq, *opt.diff, subject);
    return 0;
  }
  std::printf("subject: %zu files, %zu characters, %.2f MB\n", subject.files, subject.text.size(),
              double(subject.bytes.size()) / 1e6);
  std::printf("times: CPU milliseconds, minimum of up to %d runs; '>' a run stopped at the cap\n",
              opt.reps);
  std::printf("agreement with duvidiv: '=' same matches, '~' same count elsewhere, else the count\n\n");

  const auto has = [&](Engine e) {
    return std::find(opt.engines.begin(), opt.engines.end(), e) != opt.engines.end();
  };
  std::printf("%-16s %8s", "pattern", "matches");
  for (Engine e : opt.engines) std::printf(" %11s", EngineName(e));
  // The ratio and agreement columns appear only when both engines of the pair are measured.
  if (has(Engine::Duvidiv) && has(Engine::Pcre2Jit)) std::printf(" %8s %3s", "/pcre2", "=");
  if (has(Engine::Duvidiv) && has(Engine::StdRegex)) std::printf(" %8s %3s", "/std", "=");
  std::printf("\n");

  std::vector<double> totals(opt.engines.size(), 0);
  std::vector<bool> totalCapped(opt.engines.size(), false);
  std::vector<std::string> disagreements, notes;
  for (const Equivalent& eq : patterns) {
    const std::string name = common::toUtf8(eq.name);
    if (!opt.only.empty() && name.find(opt.only) == std::string::npos) continue;
    std::vector<Result> results;
    for (Engine e : opt.engines) {
      results.push_back(opt.inProcess ? MeasureInProcess(e, eq, subject, opt)
                                      : MeasureIsolated(e, eq, subject, opt));
    }
    auto find = [&](Engine e) -> const Result* {
      for (std::size_t k = 0; k < opt.engines.size(); ++k)
        if (opt.engines[k] == e) return &results[k];
      return nullptr;
    };
    const Result* mine = find(Engine::Duvidiv);
    // The match column shows this library's count when it ran, and otherwise the first engine's
    // count.
    const Result* reference = mine ? mine : &results[0];
    std::printf("%-16s %8" PRId64, name.c_str(), reference->matches.count);
    for (std::size_t k = 0; k < results.size(); ++k) {
      std::printf(" %11s", FormatSeconds(results[k]).c_str());
      // A capped result adds the cap to the total and a failed one adds 0. Either way the total is
      // marked ">".
      totals[k] += results[k].seconds;
      if (results[k].status != Result::Ok) totalCapped[k] = true;
      if (results[k].status == Result::Failed)
        notes.push_back(name + " " + EngineName(opt.engines[k]) + ": " + results[k].message);
    }
    for (Engine other : {Engine::Pcre2Jit, Engine::StdRegex}) {
      const Result* r = find(other);
      if (!mine || !r) continue;
      const std::string agree = Agreement(*mine, *r);
      std::printf(" %8s %3s", Ratio(*mine, *r).c_str(), agree.c_str());
      if (agree != "=") {
        std::string what = name + " " + EngineName(other) + ": " +
                           (agree == "~" ? "same count, other places"
                            : agree == "?" ? "not comparable"
                                           : agree + " matches against " +
                                                 std::to_string(mine->matches.count));
        // For std::regex, the known limit of its equivalent is added so an expected difference can
        // be told apart.
        if (other == Engine::StdRegex && !eq.ecmaNote.empty()) what += " (" + eq.ecmaNote + ")";
        disagreements.push_back(what);
      }
    }
    // The plain algorithm must match this library exactly; any result other than "=" is listed,
    // "?" included.
    if (const Result* plain = find(Engine::Plain); plain && mine && Agreement(*mine, *plain) != "=")
      disagreements.push_back(name + " plain: " + Agreement(*mine, *plain) +
                              " (the plain algorithm should agree exactly)");
    std::printf("\n");
    // Each row is flushed as soon as it is done, so progress shows during long runs.
    std::fflush(stdout);
  }
  std::printf("%-16s %8s", "total", "");
  for (std::size_t k = 0; k < totals.size(); ++k) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%.0f", totalCapped[k] ? ">" : "", totals[k] * 1000);
    std::printf(" %11s", buf);
  }
  for (Engine other : {Engine::Pcre2Jit, Engine::StdRegex}) {
    std::size_t mineAt = opt.engines.size(), otherAt = opt.engines.size();
    for (std::size_t k = 0; k < opt.engines.size(); ++k) {
      if (opt.engines[k] == Engine::Duvidiv) mineAt = k;
      if (opt.engines[k] == other) otherAt = k;
    }
    // The total ratio is printed only when both engines ran and the other's total is above zero.
    if (mineAt < totals.size() && otherAt < totals.size() && totals[otherAt] > 0)
      std::printf(" %8.2f %3s", totals[mineAt] / totals[otherAt], "");
  }
  std::printf("\n");
  if (!disagreements.empty()) {
    std::printf("\nmatches that differ:\n");
    for (const std::string& d : disagreements) std::printf("  %s\n", d.c_str());
  }
  if (!notes.empty()) {
    std::printf("\nfailures:\n");
    for (const std::string& n : notes) std::printf("  %s\n", n.c_str());
  }
  return 0;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  try {
    // Exceptions from Main, such as a bad option value, a missing input or a failed fork, are
    // printed and give exit code 1.
    return bench::Main(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pattern_workload: %s\n", e.what());
    return 1;
  }
}
