// The converter's system-call filter, put on a child of the test (it holds for
// the rest of a process's life): what a conversion needs still works, and
// writing files, the network and new processes are refused.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "metafile/SystemCallFilter.h"

namespace {

// Runs `attempt` in a child under the filter; gives its exit status (0 when
// everything went as expected, else the number of the first surprise).
int UnderTheFilter(int (*attempt)()) {
    const pid_t child = fork();
    if (child == 0) {
        if (!metafile::AllowOnlyConversionCalls()) _exit(100);
        _exit(attempt());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
}

std::string Scratch() {
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir && *dir ? dir : "/tmp") + "/jigsaw-filter-test-" + std::to_string(getpid());
}

}  // namespace

TEST(SystemCallFilter, ConversionCallsWorkAndWritingFilesNetworkAndProcessesDoNot) {
#ifdef __SANITIZE_ADDRESS__
    // AddressSanitizer's own runtime needs calls the filter refuses (sigaltstack
    // as a child leaves), which is why the sanitized build's converter runs
    // without the filter: there is nothing of it to test there.
    GTEST_SKIP() << "the filter is not used in the sanitized build";
#endif
    const std::string path = Scratch();
    {
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(write(fd, "x", 1), 1);
        close(fd);
    }
    static std::string file;
    file = path;
    EXPECT_EQ(UnderTheFilter([]() -> int {
        // Allowed: reading a file, memory, writing to standard output.
        const int fd = open(file.c_str(), O_RDONLY);
        if (fd < 0) return 1;
        char c = 0;
        if (read(fd, &c, 1) != 1 || c != 'x') return 2;
        close(fd);
        void* memory = std::malloc(1 << 20);
        if (!memory) return 3;
        std::free(memory);
        if (write(STDOUT_FILENO, "", 0) != 0) return 4;
        // Refused with EPERM.
        errno = 0;
        if (open(file.c_str(), O_WRONLY) >= 0 || errno != EPERM) return 10;
        if (open(file.c_str(), O_RDONLY | O_APPEND) >= 0) return 11;
        if (open((file + "-new").c_str(), O_RDONLY | O_CREAT, 0600) >= 0) return 12;
        if (open(file.c_str(), O_RDWR) >= 0) return 13;
        if (unlink(file.c_str()) == 0) return 14;
        if (socket(AF_INET, SOCK_STREAM, 0) >= 0) return 15;
        if (socket(AF_UNIX, SOCK_STREAM, 0) >= 0) return 16;
        if (fork() >= 0) return 17;
        errno = 0;
        if (write(7, "x", 1) >= 0 || errno != EPERM) return 18;  // no descriptor but 1 and 2
        return 0;
    }), 0);
    // The file is as it was.
    EXPECT_EQ(access((path + "-new").c_str(), F_OK), -1);
    EXPECT_EQ(unlink(path.c_str()), 0);
}
