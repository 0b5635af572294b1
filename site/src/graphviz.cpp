/*
 * Runs the dot program of Graphviz as a child process to turn graph text into SVG. DotDrawer finds
 * dot on the PATH and starts it when constructed. Draw takes that started process, or starts a new
 * one. DotProcess then writes the graph to dot's input while one poll loop drains its output and
 * error streams until both end or a deadline passes. Draw then reaps dot and turns its exit
 * status, error text or output into a Rendering.
 */
#include "site/graphviz.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "common/text.h"

extern char** environ;

namespace duzadediv6::site {

namespace {

using Clock = std::chrono::steady_clock;

// Keeps what dot says on its error stream short enough for one message.
constexpr std::size_t kMessageBytes = 2000;

// A file descriptor, closed when it goes.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  // The source is left at -1, so only one of the two closes the descriptor.
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    Close();
    fd_ = std::exchange(other.fd_, -1);
    return *this;
  }
  ~Descriptor() { Close(); }

  int get() const { return fd_; }
  bool open() const { return fd_ >= 0; }
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

// The two ends of a channel to the child: ours and the one it gets.
struct Channel {
  Descriptor ours;
  Descriptor theirs;
};

std::u16string SystemError(std::u16string_view what) {
  return std::u16string(what) + u": " + common::fromUtf8(std::strerror(errno));
}

// The dot program on the PATH, or the empty text.
std::string FindDot() {
  const char* variable = std::getenv("PATH");
  // An unset PATH falls back to this list of folders.
  const std::string_view path = variable ? variable : "/usr/local/bin:/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= path.size()) {
    auto end = path.find(':', start);
    if (end == std::string_view::npos) end = path.size();
    const auto folder = path.substr(start, end - start);
    // An empty entry means the current folder: for "/usr/bin::/bin" the candidates are
    // /usr/bin/dot, ./dot and /bin/dot, and the <= in the loop lets a trailing colon give ./dot as
    // well.
    const auto candidate = (folder.empty() ? std::string(".") : std::string(folder)) + "/dot";
    struct stat status {};
    if (::stat(candidate.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
        ::access(candidate.c_str(), X_OK) == 0)
      return candidate;
    start = end + 1;
  }
  return {};
}

// Reads what fd has now into text, up to limit bytes kept; false at its end.
bool ReadSome(int fd, std::string& text, std::size_t limit) {
  char buffer[65536];
  const auto got = ::read(fd, buffer, sizeof buffer);
  if (got == 0) return false;
  // An interrupted or would-block read leaves the stream open, for poll to try again.
  if (got < 0) return errno == EAGAIN || errno == EINTR;
  // Bytes past the limit are read and dropped, so dot never stalls on a full pipe: with a limit of
  // 2000 and 1990 kept, a read of 50 keeps 10.
  const auto room = limit > text.size() ? limit - text.size() : 0;
  text.append(buffer, std::min(static_cast<std::size_t>(got), room));
  return true;
}

// dot's stream of errors, as one line of text.
std::u16string Said(const std::string& errors) {
  auto text = common::fromUtf8(errors);
  for (auto& c : text)
    if (c == u'\n' || c == u'\r') c = u' ';
  while (!text.empty() && text.back() == u' ') text.pop_back();
  return text;
}

// Start, then Exchange, then Wait; the destructor kills and reaps dot if Wait has not run.
class DotProcess {
 public:
  // Starts program with the three channels; a problem when it cannot.
  std::u16string Start(const std::string& program) {
    int input[2];
    int output[2];
    int errors[2];
    // Writing into a socket can say that the reader is gone without a signal.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input) != 0)
      return SystemError(u"cannot talk to dot");
    input_ = {Descriptor(input[0]), Descriptor(input[1])};
    if (::pipe2(output, O_CLOEXEC) != 0) return SystemError(u"cannot talk to dot");
    output_ = {Descriptor(output[0]), Descriptor(output[1])};
    if (::pipe2(errors, O_CLOEXEC) != 0) return SystemError(u"cannot talk to dot");
    errors_ = {Descriptor(errors[0]), Descriptor(errors[1])};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies on 0, 1 and 2 lack O_CLOEXEC and survive the exec, while the originals close in
    // dot.
    posix_spawn_file_actions_adddup2(&actions, input_.theirs.get(), 0);
    posix_spawn_file_actions_adddup2(&actions, output_.theirs.get(), 1);
    posix_spawn_file_actions_adddup2(&actions, errors_.theirs.get(), 2);
    char name[] = "dot";
    char format[] = "-Tsvg";
    char* arguments[] = {name, format, nullptr};
    const int failed = ::posix_spawn(&pid_, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // Our copies of dot's ends must go, or reading our ends would never see the end of dot's
    // output after it exits.
    input_.theirs.Close();
    output_.theirs.Close();
    errors_.theirs.Close();
    if (failed != 0) {
      // posix_spawn returns its error instead of setting errno, which SystemError reads.
      errno = failed;
      pid_ = -1;
      return SystemError(u"cannot start " + common::fromUtf8(program));
    }
    // Non-blocking ends let one poll loop serve all three without a read or send stalling it.
    for (const auto* channel : {&input_, &output_, &errors_})
      ::fcntl(channel->ours.get(), F_SETFL, ::fcntl(channel->ours.get(), F_GETFL) | O_NONBLOCK);
    return {};
  }

  // Hands dot the graph and collects its answer until it ends or the
  // deadline passes; false on the deadline.
  bool Exchange(std::string_view graph, Clock::time_point deadline) {
    std::size_t sent = 0;
    bool outputOpen = true;
    bool errorsOpen = true;
    // With nothing to send, closing at once tells dot its input has ended.
    if (graph.empty()) input_.ours.Close();
    while (outputOpen || errorsOpen) {
      std::array<pollfd, 3> polls{};
      nfds_t count = 0;
      if (outputOpen) polls[count++] = pollfd{output_.ours.get(), POLLIN, 0};
      if (errorsOpen) polls[count++] = pollfd{errors_.ours.get(), POLLIN, 0};
      if (input_.ours.open()) polls[count++] = pollfd{input_.ours.get(), POLLOUT, 0};
      // The time left is taken afresh each round, so an interrupted poll still keeps to the
      // deadline.
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) return false;
      if (::poll(polls.data(), count, static_cast<int>(left.count())) < 0 && errno != EINTR) return false;
      for (nfds_t i = 0; i < count; ++i) {
        if (polls[i].revents == 0) continue;
        const int fd = polls[i].fd;
        if (fd == output_.ours.get()) {
          outputOpen = ReadSome(fd, svg_, std::string::npos);
        } else if (fd == errors_.ours.get()) {
          errorsOpen = ReadSome(fd, said_, kMessageBytes);
        } else {
          const auto wrote = ::send(fd, graph.data() + sent, graph.size() - sent, MSG_NOSIGNAL);
          if (wrote > 0) sent += static_cast<std::size_t>(wrote);
          // Closing after the last byte, or on a hard error such as dot's end having gone, is what
          // dot reads as the end of its input.
          if ((wrote < 0 && errno != EAGAIN && errno != EINTR) || sent == graph.size())
            input_.ours.Close();
        }
      }
    }
    return true;
  }

  // Waits for dot to end, ending it first when kill is true; its status.
  int Wait(bool kill) {
    if (pid_ < 0) return -1;
    if (kill) ::kill(pid_, SIGKILL);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // With pid_ at -1, a second Wait, as from the destructor, does nothing.
    pid_ = -1;
    return status;
  }

  ~DotProcess() { Wait(true); }

  std::string& Svg() { return svg_; }
  const std::string& Errors() const { return said_; }

 private:
  pid_t pid_ = -1;
  Channel input_;
  Channel output_;
  Channel errors_;
  std::string svg_;
  std::string said_;
};

}  // namespace

// dot as found on the PATH and started, or why it was not.
struct DotDrawer::Started {
  std::string program;  // empty when there is no dot
  DotProcess process;
  std::u16string problem;
};

std::unique_ptr<DotDrawer::Started> DotDrawer::Start() {
  auto started = std::make_unique<Started>();
  started->program = FindDot();
  // problem stays empty when no dot was found; an empty program tells that case apart.
  if (!started->program.empty()) started->problem = started->process.Start(started->program);
  return started;
}

// dot is started here so that a process is already running when the first Draw comes.
DotDrawer::DotDrawer() : started_(Start()) {}

DotDrawer::~DotDrawer() = default;

Rendering DotDrawer::Draw(std::string_view dot, std::chrono::milliseconds limit) {
  std::unique_ptr<Started> started;
  {
    const std::lock_guard lock(mutex_);
    // Under the lock only one caller gets the process started ahead; started_ is left empty, so
    // other callers start their own.
    started = std::move(started_);
  }
  if (!started) started = Start();
  if (started->program.empty()) return Rendering{std::nullopt, true, {}};
  if (!started->problem.empty()) return Rendering{std::nullopt, false, std::move(started->problem)};
  DotProcess& process = started->process;
  if (!process.Exchange(dot, Clock::now() + limit)) {
    process.Wait(true);
    // Whole seconds of limit: 2500 ms reads as 2 seconds.
    return Rendering{std::nullopt, false,
                     u"dot took longer than " + common::toText(limit.count() / 1000) +
                         u" seconds and was stopped"};
  }
  const int status = process.Wait(false);
  // A run that ended by a signal or with a non-zero status is a problem, with dot's error text
  // appended when it said any.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    auto problem = WIFEXITED(status) ? u"dot failed with exit status " + common::toText(WEXITSTATUS(status))
                                     : u"dot was ended by signal " + common::toText(WTERMSIG(status));
    if (const auto said = Said(process.Errors()); !said.empty()) problem += u": " + said;
    return Rendering{std::nullopt, false, std::move(problem)};
  }
  if (process.Svg().find("<svg") == std::string::npos)
    return Rendering{std::nullopt, false, u"dot gave no SVG"};
  return Rendering{std::move(process.Svg()), false, {}};
}

}  // namespace duzadediv6::site
