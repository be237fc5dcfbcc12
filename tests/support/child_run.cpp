#include "child_run.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <dirent.h>

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

void WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return;
        done += static_cast<std::size_t>(wrote);
    }
}

std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return text;
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

bool DropToNobody() {
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNoGroup) == 0 && ::setuid(kNobody) == 0 &&
           ::geteuid() == kNobody;
}

// Hands a folder tree to nobody, so that the dropped child may use it.
void HandOver(const std::string& path) {
    if (::lchown(path.c_str(), kNobody, kNoGroup) != 0) return;
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return;
    if (DIR* folder = ::opendir(path.c_str())) {
        while (dirent* entry = ::readdir(folder)) {
            std::string name = entry->d_name;
            if (name != "." && name != "..") HandOver(path + "/" + name);
        }
        ::closedir(folder);
    }
}

}  // namespace

ChildOutcome RunInChild(const std::function<std::string()>& body) {
    ChildOutcome outcome;
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        outcome.text = "cannot make a pipe";
        return outcome;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::string text;
        try {
            text = body();
        } catch (...) {
            text = "the child ended with an exception";
        }
        WriteAll(pipeEnds[1], text);
        ::close(pipeEnds[1]);
        std::fflush(stdout);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    if (child < 0) {
        ::close(pipeEnds[0]);
        outcome.text = "cannot fork";
        return outcome;
    }
    outcome.text = ReadAll(pipeEnds[0]);
    ::close(pipeEnds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    outcome.exited = WIFEXITED(status);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return outcome;
}

Unprivileged HowToRunUnprivileged() {
    if (::geteuid() != 0) return Unprivileged::AsThisUser;
    static const Unprivileged how = [] {
        ChildOutcome probe = RunInChild([] { return DropToNobody() ? "dropped" : "refused"; });
        return probe.text == "dropped" ? Unprivileged::DroppingToNobody : Unprivileged::Impossible;
    }();
    return how;
}

const char* Describe(Unprivileged how) {
    switch (how) {
        case Unprivileged::AsThisUser: return "run as this user, who is not root";
        case Unprivileged::DroppingToNobody: return "run as root, dropped to nobody in a child";
        case Unprivileged::Impossible: return "root cannot drop its privileges here";
    }
    return "";
}

ChildOutcome RunUnprivileged(const std::string& folder, const std::function<std::string()>& body) {
    bool drop = ::geteuid() == 0;
    if (drop) HandOver(folder);
    return RunInChild([&]() -> std::string {
        if (drop && !DropToNobody()) return "cannot drop privileges";
        return body();
    });
}
