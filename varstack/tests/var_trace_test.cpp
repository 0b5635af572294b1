// Traces: which events a variable raises, in which order, with which values,
// and what handlers may do inside them.
#include <gtest/gtest.h>

#include <stdexcept>

#include "support.h"
#include "zavedurud/zavedurud.h"

namespace zavedurud {
namespace {

using common::Variant;
using testing::EventLog;
using Log = std::vector<std::string>;

// Cases in tables act on the fixture, so its members are public.
class TraceTest : public ::testing::Test {
 public:
  // Quits the traces and clears the collection through reset, so nothing a test started outlives
  // the fixture, even when a fatal assertion ended the test early.
  ~TraceTest() override { reset(); }

  void reset() {
    // Traces are quit before Clear so that clearing raises no destroy events. take() then drops
    // anything already logged, and the next case starts with an empty log.
    for (const auto& t : traces) t->Quit();
    traces.clear();
    vars->Clear();
    log.take();
  }

  // Starts a trace, attaches the log under tag, and keeps the trace so reset can quit it. SetTrace
  // gives null for an unknown name, as KeysCountPerVariableInCreationOrder shows; the failed
  // expectation marks that, and null comes back without attaching.
  std::shared_ptr<VarTrace> trace(std::u16string_view name, const std::string& tag) {
    auto t = vars->SetTrace(name);
    EXPECT_NE(t, nullptr);
    if (!t) return t;
    log.attach(*t, tag);
    traces.push_back(t);
    return t;
  }

  std::shared_ptr<Variable> var(std::u16string_view name) { return vars->Item(std::u16string(name)); }

  EventLog log;
  std::shared_ptr<Variables> vars = NewVariables();
  std::vector<std::shared_ptr<VarTrace>> traces;
};

TEST_F(TraceTest, EventsFollowTheOperations) {
  struct Case {
    const char* what;
    std::function<void(TraceTest&)> act;
    Log expected;
  };
  const Case cases[] = {
      {"GetValue", [](TraceTest& t) { Variant v; t.vars->GetValue(u"x", v); }, {"x read 1"}},
      {"Value get", [](TraceTest& t) { t.var(u"x")->Value(); }, {"x read 1"}},
      {"two writes", [](TraceTest& t) { t.vars->SetValue(u"x", 2); t.var(u"x")->Value(3); },
       {"x write 1>2", "x write 2>3"}},
      {"reading an alias", [](TraceTest& t) { t.vars->Value(u"y"); }, {"y read @x", "x read 1"}},
      {"writing an alias", [](TraceTest& t) { t.vars->SetValue(u"y", 5); },
       {"y write @x>5", "x write 1>5"}},
      {"writing a read-only variable",
       [](TraceTest& t) {
         // A write refused for read-only raises no event, so the log stays empty.
         t.var(u"x")->ReadOnly(true);
         t.var(u"x")->SetValue(2);
       },
       {}},
      {"writing an alias of a read-only variable",
       [](TraceTest& t) {
         // y's own write event still fires, but x refuses the write and raises none.
         t.var(u"x")->ReadOnly(true);
         t.vars->SetValue(u"y", 2);
       },
       {"y write @x>2"}},
      {"an untraced variable", [](TraceTest& t) { t.vars->SetValue(u"z", t.vars->Value(u"z")); }, {}},
      {"Remove", [](TraceTest& t) { t.vars->Remove(u"x"); }, {}},
      {"Clear", [](TraceTest& t) { t.vars->Clear(); }, {"x destroy 1", "y destroy @x"}},
      {"two traces on one variable",
       [](TraceTest& t) {
         // A second trace on x; traces on one variable are called in the order they were started.
         t.trace(u"x", "x2");
         t.var(u"x")->Value();
       },
       {"x read 1", "x2 read 1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    reset();
    vars->SetValue(u"x", 1);
    vars->SetValue(u"y", var(u"x"));
    vars->SetValue(u"z", 7);
    trace(u"x", "x");
    trace(u"y", "y");
    c.act(*this);
    EXPECT_EQ(log.take(), c.expected);
  }
}

TEST_F(TraceTest, HandlersChangeTheValuesTheyAreGiven) {
  vars->SetValue(u"x", 1);
  vars->SetTrace(u"x")->Advise(VarTraceCallbacks{
      // Handlers take values by reference, and what they assign is what the operation uses.
      [](Variant& value) { value = value.toLong(u"t") + 10; },
      [](Variant&, Variant& newValue) { newValue = newValue.toLong(u"t") * 2; },
      [](Variant& value) { value = u"gone"; }});

  // The read handler turns 1 into 11, and that is also stored, so the next read gives 11 + 10 =
  // 21.
  EXPECT_EQ(var(u"x")->Value(), Variant(11));
  EXPECT_EQ(vars->Value(u"x"), Variant(21));  // the stored value changed too

  Variant data(3);
  // The write handler doubles 3 to 6, and the doubled value is written back into data.
  EXPECT_TRUE(var(u"x")->SetValue(data));
  EXPECT_EQ(data, Variant(6));  // the caller sees what was written
  vars->Value(u"x", 4);

  const auto x = var(u"x");
  // x, held outside the collection, keeps the value the destroy handler gave it.
  vars->Clear();
  EXPECT_EQ(x->Value(), Variant(u"gone"));
}

TEST_F(TraceTest, HandlersReadAndWriteTheirOwnVariableWithoutNewEvents) {
  vars->SetValue(u"x", 1);
  vars->SetValue(u"w", 0);
  const auto x = var(u"x");
  const auto w = var(u"w");
  Log inner;
  trace(u"x", "x")->Advise(VarTraceCallbacks{
      [&](Variant&) {
        // Reading x inside its own read handler raises no second read event and sees the stored 1.
        inner.push_back("inside read " + testing::show(x->Value()));
        x->Value(9);
      },
      [&](Variant&, Variant&) { w->Value(100); }, {}});
  trace(u"w", "w")->Advise(VarTraceCallbacks{{}, [&](Variant&, Variant&) { x->Value(50); }, {}});

  // The handler's write of 9 replaces what the outer read returns, and that write is not logged.
  EXPECT_EQ(x->Value(), Variant(9));
  EXPECT_EQ(log.take(), Log{"x read 1"});
  EXPECT_EQ(inner, Log{"inside read 1"});

  // x's handler writes w, whose handler writes x again: x is busy, so that
  // write raises nothing and the outer write stores last.
  x->Value(2);
  EXPECT_EQ(log.take(), (Log{"x write 9>2", "w write 0>100"}));
  x->Value();
  w->Value();
  EXPECT_EQ(log.take(), (Log{"x read 2", "w read 100"}));
}

TEST_F(TraceTest, FailingHandlersAreIgnored) {
  vars->SetValue(u"x", 1);
  const auto first = vars->SetTrace(u"x");
  traces.push_back(first);
  first->Advise(VarTraceCallbacks{[](Variant&) { common::raise(1, u"client", u"failed"); },
                                  [](Variant&, Variant&) { throw std::runtime_error("failed"); },
                                  [](Variant&) { throw 42; }});
  // The logger is attached after the throwing handlers on the same trace, yet it still logs each
  // event.
  log.attach(*first, "first");
  trace(u"x", "second");

  // The three handlers fail in three ways: a raised error, a standard exception and a thrown int.
  // Each failure leaves the value and the result untouched, and the later handlers and the second
  // trace still run.
  EXPECT_EQ(var(u"x")->Value(), Variant(1));
  EXPECT_TRUE(vars->SetValue(u"x", 2));
  vars->Clear();
  EXPECT_EQ(log.take(), (Log{"first read 1", "second read 1", "first write 1>2",
                             "second write 1>2", "first destroy 2", "second destroy 2"}));
}

TEST_F(TraceTest, KeysCountPerVariableInCreationOrder) {
  vars->SetValue(u"x", 1);
  vars->SetValue(u"y", 1);
  const auto t1 = trace(u"x", "t1");
  // Keys count per variable and are not reused after Quit. X reaches x because names ignore case,
  // and y starts again at T1.
  EXPECT_EQ(t1->Key(), u"T1");
  t1->Quit();
  EXPECT_EQ(trace(u"X", "t2")->Key(), u"T2");
  EXPECT_EQ(trace(u"x", "t3")->Key(), u"T3");
  EXPECT_EQ(trace(u"y", "u1")->Key(), u"T1");
  EXPECT_EQ(vars->SetTrace(u"unknown"), nullptr);
}

TEST_F(TraceTest, QuitEndsTheTraceAndReleasesItsHandlers) {
  vars->SetValue(u"x", 1);
  const auto t = trace(u"x", "x");
  auto handler = std::make_shared<VarTraceEvents>();
  const std::weak_ptr<VarTraceEvents> watched = handler;
  // Advise returns a nonzero cookie while the trace is active, and 0 once it has quit.
  EXPECT_NE(t->Advise(std::move(handler)), 0u);

  t->Quit();
  // A second Quit is allowed. The key stays, and the handlers, including the attached log, are
  // released.
  t->Quit();
  EXPECT_EQ(t->TracedVariable(), nullptr);
  EXPECT_EQ(t->Key(), u"T1");
  EXPECT_TRUE(watched.expired());
  EXPECT_EQ(t->Advise(std::make_shared<VarTraceEvents>()), 0u);
  var(u"x")->Value(2);
  EXPECT_EQ(log.take(), Log{});
}

TEST_F(TraceTest, HandlersMayDetachHandlersAndEndTracesMidEvent) {
  vars->SetValue(u"x", 1);
  const auto first = vars->SetTrace(u"x");
  traces.push_back(first);
  const auto second = trace(u"x", "second");
  std::uint32_t later = 0;
  first->Advise(VarTraceCallbacks{[&](Variant&) { first->Unadvise(later); }, {},
                                  [&](Variant&) { second->Quit(); }});
  later = log.attach(*first, "later");
  log.attach(*first, "kept");

  var(u"x")->Value();
  // "later" was unadvised by the handler ahead of it during the same event, so it never runs. The
  // second trace still gets the read.
  EXPECT_EQ(log.take(), (Log{"kept read 1", "second read 1"}));
  vars->Clear();
  // The destroy handler quits the second trace mid-event, so only the kept logger sees destroy.
  EXPECT_EQ(log.take(), Log{"kept destroy 1"});
}

TEST_F(TraceTest, ClearEndsEveryTraceOnce) {
  vars->SetValue(u"x", 1);
  vars->SetValue(u"y", 2);
  vars->SetValue(u"z", 3);
  trace(u"y", "y");
  trace(u"x", "x");
  trace(u"y", "y2");
  const auto x = var(u"x");

  vars->Clear();
  // The traces of x come before those of y, though y's trace was started first. The traces of one
  // variable then follow in start order.
  EXPECT_EQ(log.take(), (Log{"x destroy 1", "y destroy 2", "y2 destroy 2"}));
  EXPECT_EQ(vars->Count(), 0);
  for (const auto& t : traces) {
    EXPECT_EQ(t->TracedVariable(), nullptr);
    t->Quit();
  }
  // x lives on outside the collection with no trace, and a second Clear raises nothing.
  x->Value(5);
  EXPECT_EQ(x->Value(), Variant(5));
  vars->Clear();
  EXPECT_EQ(log.take(), Log{});
}

TEST_F(TraceTest, ATraceKeepsARemovedVariableAliveUntilQuit) {
  vars->SetValue(u"x", 1);
  const auto t = trace(u"x", "x");
  // The temporary from var is released at once, so watched holds only a weak reference.
  std::weak_ptr<Variable> watched = var(u"x");
  vars->Remove(u"x");
  // The trace alone keeps the removed variable alive and still raises events on it. Quit drops
  // that last reference.
  ASSERT_FALSE(watched.expired());
  t->TracedVariable()->Value(2);
  EXPECT_EQ(log.take(), Log{"x write 1>2"});
  t->Quit();
  EXPECT_TRUE(watched.expired());
}

// A handler that makes the variable refer to itself is undone, as any other
// such write is refused.
TEST_F(TraceTest, HandlersCannotMakeAVariableReferToItself) {
  vars->SetValue(u"x", 1);
  const auto x = var(u"x");
  // Weak, because the trace holds the handlers; a strong capture would make them keep x alive
  // themselves.
  const std::weak_ptr<Variable> self = x;
  trace(u"x", "x")->Advise(VarTraceCallbacks{
      [&](Variant& value) { value = self.lock(); },
      [&](Variant&, Variant& newValue) { newValue = self.lock(); },
      [&](Variant& value) { value = self.lock(); }});

  // Each handler's self reference is undone: the read returns 1, the write is refused, and after
  // Clear x still holds 1.
  EXPECT_EQ(x->Value(), Variant(1));
  EXPECT_FALSE(x->SetValue(2));
  vars->Clear();
  EXPECT_EQ(x->Value(), Variant(1));
}

}  // namespace
}  // namespace zavedurud
