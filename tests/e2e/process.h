#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pelor::test {

/// Returns as soon as `condition` holds. Throws if it never does.
void wait_until(const std::string& what, const std::function<bool()>& condition);

/// Another program, which does not outlive the test. What it prints goes to `name`.out and
/// `name`.err in the working directory.
class Process {
public:
    Process(const std::string& name, std::vector<std::string> command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool running();

    /// Waits for the end. A death by signal gives the signal's number, negated.
    int exit_status();

private:
    pid_t id_;
    std::optional<int> status_;
};

}  // namespace pelor::test
