#pragma once
// A forked child that runs a body of test code and reports integers back through a pipe; killed
// with SIGKILL when the test is done with it.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace engine::testing {

inline void Report(int fd, int value) {
    if (::write(fd, &value, sizeof(value)) != static_cast<ssize_t>(sizeof(value))) _exit(3);
}

class Child {
public:
    template <class F>
    explicit Child(F body) {
        int fds[2];
        if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
        _pid = fork();
        if (_pid < 0) throw std::runtime_error("fork failed");
        if (_pid == 0) {
            ::close(fds[0]);
            body(fds[1]);
            _exit(0);
        }
        ::close(fds[1]);
        _reports = fds[0];
    }
    ~Child() {
        if (_pid > 0) Kill();
        ::close(_reports);
    }

    // The next report, or -1 when none comes within the timeout.
    int Next(int timeoutMs = 10000) {
        pollfd p{_reports, POLLIN, 0};
        if (poll(&p, 1, timeoutMs) <= 0) return -1;
        int value = -1;
        return ::read(_reports, &value, sizeof(value)) == static_cast<ssize_t>(sizeof(value)) ? value : -1;
    }

    // Kills the child and returns the last value it reported.
    int Kill() {
        ::kill(_pid, SIGKILL);
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = -1;
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own: " << status;
        int last = -1, value;
        while (::read(_reports, &value, sizeof(value)) == static_cast<ssize_t>(sizeof(value))) last = value;
        return last;
    }

private:
    pid_t _pid = -1;
    int _reports = -1;
};

}  // namespace engine::testing
