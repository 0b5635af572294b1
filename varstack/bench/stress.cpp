// Stress run of the variable stack: mixed reads, writes, aliases, traces,
// pushes and pops over a deep stack, then a full teardown. Prints the time per
// operation and exits non-zero on any error other than reading an unknown
// name. Run it in a sanitizer build to check that nothing leaks.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "common/error.h"
#include "common/text.h"
#include "zavedurud/zavedurud.h"

namespace {

using common::Variant;
using zavedurud::VarStack;
using zavedurud::VarTrace;

struct Options {
  long operations = 1'000'000;
  int depth = 200;
  unsigned seed = 1;
};

void usage(std::FILE* out) {
  std::fputs(
      "usage: zavedurud_stress [--ops N] [--depth D] [--seed S]\n"
      "Runs N mixed operations (default 1000000) over a stack that starts D scopes\n"
      "deep (default 200) and stays between D/2 and 2*D, with traces attached.\n",
      out);
}

bool parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const auto number = [&](long& into) {
      if (i + 1 >= argc) return false;
      char* end = nullptr;
      into = std::strtol(argv[++i], &end, 10);
      return *end == '\0' && into > 0;
    };
    long value = 0;
    if (std::strcmp(argv[i], "--help") == 0) {
      usage(stdout);
      std::exit(0);
    } else if (std::strcmp(argv[i], "--ops") == 0 && number(value)) {
      options.operations = value;
    } else if (std::strcmp(argv[i], "--depth") == 0 && number(value) && value <= 10000) {
      options.depth = static_cast<int>(value);
    } else if (std::strcmp(argv[i], "--seed") == 0 && number(value)) {
      options.seed = static_cast<unsigned>(value);
    } else {
      return false;
    }
  }
  return true;
}

struct Counts {
  long events = 0;
  long unknownNames = 0;
};

// Counts every event; every eighth write re-reads the variable from inside
// the handler, which must raise nothing further.
class CountingHandler final : public zavedurud::VarTraceEvents {
 public:
  CountingHandler(Counts& counts, std::weak_ptr<VarTrace> trace)
      : counts_(counts), trace_(std::move(trace)) {}
  void TraceRead(Variant&) override { ++counts_.events; }
  void TraceWrite(Variant&, Variant&) override {
    if (++counts_.events % 8 != 0) return;
    if (const auto trace = trace_.lock())
      if (const auto variable = trace->TracedVariable()) variable->Value();
  }
  void TraceDestroy(Variant&) override { ++counts_.events; }

 private:
  Counts& counts_;
  std::weak_ptr<VarTrace> trace_;
};

class Stress {
 public:
  explicit Stress(const Options& options) : options_(options), random_(options.seed) {
    for (int i = 0; i < 48; ++i) names_.push_back(u"v" + common::toText(i));
    for (int i = 0; i < options_.depth; ++i) push();
  }

  // Random draws are made one per statement, so that a seed gives the same
  // run whichever order a compiler evaluates arguments in.
  void operation() {
    const int pick = below(100);
    if (pick < 25) return read();
    const auto& first = name();
    if (pick < 45) return stack_->Value(first, Variant(below(1000)));
    if (pick < 53) {
      const bool readOnly = below(50) == 0;
      stack_->SetValue(first, Variant(u"text " + first), readOnly, below(2) == 1);
      return;
    }
    if (pick < 61) {
      Variant value;
      stack_->GetValue(first, value, below(2) == 1);
      return;
    }
    if (pick < 66) return below(2) ? localRead() : stack_->LocalValue(first, Variant(below(9)));
    if (pick < 71) {
      const auto& second = name();
      stack_->AliasValue(first, second, false, below(4) == 0);
      return;
    }
    if (pick < 84) return trace();
    if (pick < 94) return quitOne();
    if (pick < 97) return stack_->Count() < 2 * options_.depth ? push() : pop();
    return stack_->Count() > options_.depth / 2 ? pop() : push();
  }

  // Ends every trace and clears every scope, so that nothing stays alive.
  void finish() {
    for (const auto& t : traces_) t->Quit();
    traces_.clear();
    while (stack_->Count() > 0) stack_->Pop()->Clear();
    stack_->Peek(0)->Clear();
  }

  const Counts& counts() const { return counts_; }

 private:
  int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
  const std::u16string& name() { return names_[static_cast<std::size_t>(below(48))]; }

  void read() {
    try {
      stack_->Value(name());
    } catch (const common::AutomationError& error) {
      if (error.number() != zavedurud::kErrUnknownName) throw;
      ++counts_.unknownNames;
    }
  }

  void localRead() {
    try {
      stack_->LocalValue(name());
    } catch (const common::AutomationError& error) {
      if (error.number() != zavedurud::kErrUnknownName) throw;
      ++counts_.unknownNames;
    }
  }

  void push() {
    const auto scope = stack_->Push();
    for (int i = 0; i < 4; ++i) scope->SetValue(name(), Variant(i));
  }

  // Popped scopes are cleared half of the time; the others are dropped with
  // their traces still active, which finish() ends.
  void pop() {
    const auto scope = stack_->Pop();
    if (below(2)) scope->Clear();
  }

  // Traces the variable that the name resolves to, in whichever scope.
  void trace() {
    const auto& traced = name();
    std::shared_ptr<VarTrace> t;
    for (auto at = stack_->Count(); at >= 0 && !t; --at) t = stack_->Peek(at)->SetTrace(traced);
    if (!t) return;
    t->Advise(std::make_shared<CountingHandler>(counts_, t));
    traces_.push_back(t);
    if (traces_.size() > 256) quitOne();
  }

  void quitOne() {
    if (traces_.empty()) return;
    const auto at = static_cast<std::size_t>(below(static_cast<int>(traces_.size())));
    traces_[at]->Quit();
    traces_[at] = traces_.back();
    traces_.pop_back();
  }

  Options options_;
  std::mt19937 random_;
  std::vector<std::u16string> names_;
  std::shared_ptr<VarStack> stack_ = zavedurud::NewVarStack();
  std::vector<std::shared_ptr<VarTrace>> traces_;
  Counts counts_;
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    usage(stderr);
    return 2;
  }
  try {
    Stress stress(options);
    // CPU time as well as wall time: on a shared machine the former is steadier.
    const auto start = std::chrono::steady_clock::now();
    const auto startCpu = std::clock();
    for (long i = 0; i < options.operations; ++i) stress.operation();
    const double cpu = static_cast<double>(std::clock() - startCpu) / CLOCKS_PER_SEC;
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    stress.finish();

    const double perOperation = 1e9 / static_cast<double>(options.operations);
    std::printf(
        "%ld operations, start depth %d: %.1f ns per operation of CPU time (%.1f wall), "
        "%ld trace events, %ld reads of unknown names\n",
        options.operations, options.depth, cpu * perOperation, wall * perOperation,
        stress.counts().events, stress.counts().unknownNames);
    return 0;
  } catch (const common::AutomationError& error) {
    std::fprintf(stderr, "zavedurud_stress: %s\n", common::toUtf8(common::errorLine(error)).c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "zavedurud_stress: %s\n", error.what());
  }
  return 1;
}
