#include "metafile/SystemCallFilter.h"

#include <fcntl.h>
#include <seccomp.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace metafile {
namespace {

struct FilterDeleter {
    void operator()(void* filter) const { seccomp_release(filter); }
};

// A condition on a call's argument (libseccomp's SCMP_A0... macros, written for
// C): the argument's low 32 bits, where an int is passed, masked with `mask`,
// equal to `value`.
scmp_arg_cmp IntArgument(unsigned int argument, scmp_datum_t mask, scmp_datum_t value) {
    scmp_arg_cmp condition{};
    condition.arg = argument;
    condition.op = SCMP_CMP_MASKED_EQ;
    condition.datum_a = mask & 0xFFFFFFFFu;
    condition.datum_b = value;
    return condition;
}

}  // namespace

bool AllowOnlyConversionCalls() {
    // Whatever is not allowed below fails with EPERM rather than killing the
    // process: libwmf and fontconfig (which libemf2svg calls for text) treat a
    // refused call as a missing file or cache and go on.
    std::unique_ptr<void, FilterDeleter> filter(seccomp_init(SCMP_ACT_ERRNO(EPERM)));
    if (!filter) return false;
    scmp_filter_ctx f = filter.get();
    bool ok = true;
    const auto allow = [&](int call) { ok = ok && seccomp_rule_add(f, SCMP_ACT_ALLOW, call, 0) == 0; };

    // Memory, which the libraries and the C library take and give back.
    for (int call : {SCMP_SYS(brk), SCMP_SYS(mmap), SCMP_SYS(munmap), SCMP_SYS(mremap), SCMP_SYS(mprotect),
                     SCMP_SYS(madvise)})
        allow(call);
    // Reading: the input on standard input, and the fonts, font settings and
    // caches fontconfig reads when a drawing has text.
    for (int call : {SCMP_SYS(read), SCMP_SYS(pread64), SCMP_SYS(readv), SCMP_SYS(lseek), SCMP_SYS(close),
                     SCMP_SYS(fstat), SCMP_SYS(newfstatat), SCMP_SYS(stat), SCMP_SYS(lstat), SCMP_SYS(statx),
                     SCMP_SYS(fstatfs), SCMP_SYS(statfs), SCMP_SYS(getdents64), SCMP_SYS(readlink),
                     SCMP_SYS(readlinkat), SCMP_SYS(access), SCMP_SYS(faccessat), SCMP_SYS(faccessat2),
                     SCMP_SYS(fcntl), SCMP_SYS(fadvise64), SCMP_SYS(getcwd)})
        allow(call);
    // Files are opened for reading only: neither a write mode nor creating,
    // truncating or appending.
    // (O_TMPFILE needs a write mode, so the access mode covers it.)
    const scmp_datum_t writing = O_ACCMODE | O_CREAT | O_TRUNC | O_APPEND;
    ok = ok && seccomp_rule_add(f, SCMP_ACT_ALLOW, SCMP_SYS(openat), 1,
                                IntArgument(2, writing, 0)) == 0;
    ok = ok && seccomp_rule_add(f, SCMP_ACT_ALLOW, SCMP_SYS(open), 1,
                                IntArgument(1, writing, 0)) == 0;
    // Writing: the drawing to standard output, and standard error (which the
    // game throws away; libemf2svg writes its warnings there).
    for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        ok = ok && seccomp_rule_add(f, SCMP_ACT_ALLOW, SCMP_SYS(write), 1,
                                    IntArgument(0, 0xFFFFFFFFu, static_cast<scmp_datum_t>(fd))) == 0;
        ok = ok && seccomp_rule_add(f, SCMP_ACT_ALLOW, SCMP_SYS(writev), 1,
                                    IntArgument(0, 0xFFFFFFFFu, static_cast<scmp_datum_t>(fd))) == 0;
    }
    // The C library's own: its locks, the clock, identity (fontconfig looks up
    // the home folder), signals, and the ways out, abort() included.
    for (int call : {SCMP_SYS(futex), SCMP_SYS(clock_gettime), SCMP_SYS(gettimeofday), SCMP_SYS(time),
                     SCMP_SYS(getrandom), SCMP_SYS(getpid), SCMP_SYS(gettid), SCMP_SYS(getuid), SCMP_SYS(geteuid),
                     SCMP_SYS(getgid), SCMP_SYS(getegid), SCMP_SYS(uname), SCMP_SYS(sysinfo), SCMP_SYS(rt_sigaction),
                     SCMP_SYS(rt_sigprocmask), SCMP_SYS(rt_sigreturn), SCMP_SYS(exit), SCMP_SYS(exit_group)})
        allow(call);
    // Signals only to this process itself (abort() raises SIGABRT).
    const auto self = static_cast<scmp_datum_t>(getpid());
    ok = ok && seccomp_rule_add(f, SCMP_ACT_ALLOW, SCMP_SYS(tgkill), 1, IntArgument(0, 0xFFFFFFFFu, self)) == 0;
    ok = ok && seccomp_rule_add(f, SCMP_ACT_ALLOW, SCMP_SYS(kill), 1, IntArgument(0, 0xFFFFFFFFu, self)) == 0;
    return ok && seccomp_load(f) == 0;
}

}  // namespace metafile
