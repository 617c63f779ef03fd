/*
 * Starts a program with `posix_spawn`, gathers what it writes through a pipe, and turns its wait
 * status into a `ChildOutcome`. The parent gives up its own writing end after the spawn, reads
 * until the stream ends, and only then waits for the child. In that order a child that writes more
 * than the pipe holds can't block for want of a reader.
 */
#include "tests/support/childprocess.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace kyt {
namespace {

// The pointers lead into `texts`, which must outlive them unchanged. The null ends the array as
// `posix_spawn` requires, so two texts give three pointers.
std::vector<char*> pointersTo(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (const std::string& text : texts)
        pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

/// Closes the descriptor when it goes out of scope, so that no error path leaks it.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }

    int get() const { return m_descriptor; }
    void close() {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        // Marks it as closed, so that the destructor doesn't close the same number again after an
        // explicit `close`.
        m_descriptor = -1;
    }

private:
    int m_descriptor;
};

std::string readToTheEnd(int descriptor) {
    std::string content;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        // 0 means that no writing end is open any more. A read that a signal interrupted is tried
        // again, and any other error ends the reading with what has arrived so far.
        if (count > 0)
            content.append(buffer, static_cast<std::size_t>(count));
        else if (count == 0 || errno != EINTR)
            return content;
    }
}

} // namespace

ChildOutcome runChild(const std::string& program, const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment) {
    int ends[2];
    // The child loses both original ends when it executes the program, but keeps the copies made
    // by `dup2`, which don't inherit the flag.
    if (::pipe2(ends, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    Descriptor reading(ends[0]);
    Descriptor writing(ends[1]);

    // Both streams go into the one pipe, so that a failure message stays next to what the test printed before it.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writing.get(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, writing.get(), STDERR_FILENO);
    const std::vector<char*> argv = pointersTo(arguments);
    const std::vector<char*> envp = pointersTo(environment);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int error = ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // An open writing end in this process would keep `readToTheEnd` waiting forever.
    writing.close();
    // `posix_spawn` returns its error number instead of setting `errno`.
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "cannot start " + program);

    ChildOutcome outcome;
    outcome.output = readToTheEnd(reading.get());
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    outcome.time = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    if (WIFSIGNALED(status))
        outcome.signal = WTERMSIG(status);
    else
        outcome.exitCode = WEXITSTATUS(status);
    return outcome;
}

} // namespace kyt
