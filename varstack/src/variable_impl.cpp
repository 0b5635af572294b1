#include "variable_impl.h"

#include <exception>
#include <limits>
#include <typeinfo>
#include <vector>

#include "arguments.h"
#include "common/error.h"
#include "common/text.h"
#include "var_trace_impl.h"
#include "zavedurud/errors.h"

namespace zavedurud {

namespace {
constexpr std::u16string_view kSource = u"Variable";

// Clears the busy flag however the raising of events ends.
class BusyScope {
 public:
  explicit BusyScope(bool& busy) : busy_(busy) { busy_ = true; }
  ~BusyScope() { busy_ = false; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  bool& busy_;
};

// The library's own variable behind an object reference, or null. Alias
// targets nearly always are one; recognising the final class by its exact
// type spares a dynamic_cast on every step along an alias chain.
std::shared_ptr<VariableImpl> ownVariable(const common::ObjectRef& object) {
  if (!object) return nullptr;
  const common::Object& target = *object;
  if (typeid(target) != typeid(VariableImpl)) return nullptr;
  return std::static_pointer_cast<VariableImpl>(object);
}

// Whether a handler replaced the object the value refers to.
bool sameObject(const common::Variant& a, const common::Variant& b) {
  return a.object() == b.object();
}
}  // namespace

VariableImpl::VariableImpl(std::u16string name, common::Variant value)
    : name_(std::move(name)), stored_(std::move(value)) {}

// Releases a chain of aliases that nothing else holds one link at a time:
// left to the members' destructors, each link would destroy the next from
// inside its own destructor, and a long chain would exhaust the stack.
VariableImpl::~VariableImpl() {
  auto next = ownVariable(stored_.object());
  stored_ = common::Variant();
  while (next && next.use_count() == 1) {
    auto after = ownVariable(next->stored_.object());
    next->stored_ = common::Variant();
    next = std::move(after);
  }
}

template <class Fire>
void VariableImpl::raise(const Fire& fire) {
  if (busy_ || !traces_ || traces_->empty()) return;
  // Handlers may end traces, add traces or drop the last outside reference to
  // this variable: work on a copy of the list and keep the variable alive.
  const auto self = shared_from_this();
  std::vector<std::shared_ptr<VarTraceImpl>> traces;
  traces.reserve(static_cast<std::size_t>(traces_->count()));
  for (const auto& trace : *traces_) traces.push_back(trace);

  const common::Variant before = stored_;
  {
    const BusyScope busy(busy_);
    for (const auto& trace : traces)
      if (trace->isAttachedTo(this)) fire(*trace);
  }
  // Handlers may assign the stored value directly; a value that would make the
  // variable refer to itself is refused here as it is on every other path.
  if (!sameObject(stored_, before) && wouldReferToItself(stored_)) stored_ = before;
}

// The chain cannot be followed through a client's own Variable; the
// library's variables never form a cycle, so the walk ends.
bool VariableImpl::wouldReferToItself(const common::Variant& value) const {
  for (auto next = ownVariable(value.object()); next; next = ownVariable(next->stored_.object()))
    if (next.get() == this) return true;
  return false;
}

// Follows the alias chain iteratively, so long chains cannot exhaust the stack.
void VariableImpl::GetValue(common::Variant& data) {
  auto current = shared_from_this();
  for (;;) {
    current->raise([&](VarTraceImpl& trace) { trace.fireRead(current->stored_); });
    if (auto next = ownVariable(current->stored_.object())) {
      current = std::move(next);
      continue;
    }
    if (const auto foreign = current->stored_.objectAs<Variable>()) {
      foreign->GetValue(data);
      return;
    }
    data = current->stored_;
    return;
  }
}

VariableImpl::WriteOutcome VariableImpl::write(common::Variant& data) {
  try {
    auto current = shared_from_this();
    for (;;) {
      if (current->readOnly_) return WriteOutcome::ReadOnly;
      current->raise([&](VarTraceImpl& trace) { trace.fireWrite(current->stored_, data); });
      if (auto next = ownVariable(current->stored_.object())) {
        current = std::move(next);
        continue;
      }
      if (const auto foreign = current->stored_.objectAs<Variable>())
        return foreign->SetValue(data) ? WriteOutcome::Written : WriteOutcome::Failed;
      break;
    }
    if (current->wouldReferToItself(data)) return WriteOutcome::SelfReference;
    current->stored_ = data;
    return WriteOutcome::Written;
  } catch (const std::exception&) {
    return WriteOutcome::Failed;
  }
}

bool VariableImpl::SetValue(common::Variant& data) { return write(data) == WriteOutcome::Written; }

void VariableImpl::assign(const common::Variant& value) {
  common::Variant data = value;
  const auto outcome = write(data);
  if (outcome == WriteOutcome::Written) return;
  if (outcome == WriteOutcome::SelfReference)
    common::raise(kErrRefused, kSource, name_ + u" cannot refer to itself");
  common::raise(kErrRefused, kSource, name_ + u" is ReadOnly");
}

void VariableImpl::Value(const common::Variant& value) { assign(value); }

void VariableImpl::PutRefValue(const common::Variant& value) { assign(value); }

common::Variant VariableImpl::Value() {
  common::Variant value;
  GetValue(value);
  return value;
}

std::shared_ptr<VarTraceImpl> VariableImpl::addTrace() {
  if (traceCounter_ == std::numeric_limits<std::int32_t>::max())
    common::raiseVb(common::vb::kOverflow, kRuntimeSource);
  if (!traces_)
    traces_ = std::make_unique<common::KeyedCollection<std::shared_ptr<VarTraceImpl>>>(
        std::u16string(kRuntimeSource));
  auto key = u"T" + common::toText(traceCounter_ + 1);
  auto trace = std::make_shared<VarTraceImpl>(shared_from_this(), key);
  traces_->add(trace, key);
  ++traceCounter_;
  return trace;
}

void VariableImpl::removeTrace(const std::u16string& key) noexcept {
  try {
    if (traces_ && traces_->contains(key)) traces_->remove(key);
  } catch (const std::exception&) {
    // Ending a trace never fails; a trace that cannot be found is gone already.
  }
}

void VariableImpl::destroy() {
  const auto self = shared_from_this();
  raise([this](VarTraceImpl& trace) { trace.fireDestroy(stored_); });
  if (!traces_) return;
  const auto traces = std::move(traces_);
  for (const auto& trace : *traces) trace->detach();
}

}  // namespace zavedurud
