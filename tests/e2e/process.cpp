/*
 * Runs another program as a child whose output goes to two files, and learns of its end by
 * polling. The constructor forks, and the child turns into the command without coming back.
 * running() alone reaps the child and keeps its status, so exit_status() and the destructor both
 * go through it.
 */
#include "e2e/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include "support/files.h"

namespace pelor::test {
namespace {

using namespace std::chrono_literals;

[[noreturn]] void become(const std::string& name, std::vector<std::string>& command) {
    // The setting outlives an ordinary exec, so the program dies even if the parent is killed
    // before its destructor runs.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(open((name + ".out").c_str(), O_WRONLY), STDOUT_FILENO);
    dup2(open((name + ".err").c_str(), O_WRONLY), STDERR_FILENO);
    std::vector<char*> words;
    words.reserve(command.size() + 1);
    for (std::string& word : command) {
        words.push_back(word.data());
    }
    words.push_back(nullptr);
    execvp(words.front(), words.data());
    // Reached only if execvp fails; _exit skips the exit handlers inherited from the test.
    _exit(127);
}

}  // namespace

void wait_until(const std::string& what, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("waited in vain for " + what);
        }
        std::this_thread::sleep_for(10ms);
    }
}

Process::Process(const std::string& name, std::vector<std::string> command) {
    // The files must exist before the fork, because the child opens them without O_CREAT.
    write_file(name + ".out", "");
    write_file(name + ".err", "");
    id_ = fork();
    if (id_ < 0) {
        throw std::runtime_error("cannot start " + name);
    }
    if (id_ == 0) {
        become(name, command);
    }
}

Process::~Process() {
    // Xvfb removes its socket when it is asked to go. Whatever does not listen is killed.
    if (running()) {
        kill(id_, SIGTERM);
    }
    for (int patience = 200; running(); --patience) {
        // 200 rounds of 10 ms give two seconds of grace. The counter then turns negative, so
        // SIGKILL is sent once.
        if (patience == 0) {
            kill(id_, SIGKILL);
        }
        std::this_thread::sleep_for(10ms);
    }
}

bool Process::running() {
    int status = 0;
    // A reaped id may be reused, so a stored status prevents another waitpid. SIGKILL is stored as
    // -9.
    if (!status_ && waitpid(id_, &status, WNOHANG) == id_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return !status_;
}

int Process::exit_status() {
    wait_until("the program to end", [this] { return !running(); });
    return *status_;
}

}  // namespace pelor::test
