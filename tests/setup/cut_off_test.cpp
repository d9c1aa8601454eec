#include "setup/mark.h"
#include "site/scrambler.h"
#include "text/stored.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace quorvane::setup {
namespace {

namespace fs = std::filesystem;

/// The calls at which set-up is cut off: each that writes a file, names one or syncs it, by kind; a write to its
/// standard output, where the passwords are shown, is a kind of its own.
enum class Kind { Open, Write, Sync, MakeFolder, Rename, Remove, Output };

std::optional<Kind> kindOf(long call, unsigned long long descriptor) {
    switch (call) {
    case SYS_openat:
        return Kind::Open;
    case SYS_write:
        return descriptor == STDOUT_FILENO ? Kind::Output : Kind::Write;
    case SYS_pwrite64:
    case SYS_ftruncate:
        return Kind::Write;
    case SYS_fsync:
    case SYS_fdatasync:
        return Kind::Sync;
    case SYS_mkdir:
    case SYS_mkdirat:
        return Kind::MakeFolder;
    case SYS_rename:
    case SYS_renameat:
    case SYS_renameat2:
        return Kind::Rename;
    case SYS_unlink:
    case SYS_unlinkat:
    case SYS_rmdir:
        return Kind::Remove;
    default:
        return std::nullopt;
    }
}

/// In the child, before it becomes set-up: each call of those kinds stops it for its tracer first, in every thread.
bool stopAtEachCall() {
    std::vector<sock_filter> program{
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
    const std::array calls{SYS_openat,  SYS_write,  SYS_pwrite64, SYS_ftruncate, SYS_fsync,  SYS_fdatasync, SYS_mkdir,
                           SYS_mkdirat, SYS_rename, SYS_renameat, SYS_renameat2, SYS_unlink, SYS_unlinkat,  SYS_rmdir};
    for (const long call : calls) {
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(call), 0, 1));
        program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRACE));
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog filter{.len = static_cast<unsigned short>(program.size()), .filter = program.data()};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

/// A moment of set-up's run: just before its n-th call of that kind, or of any kind when there is none.
struct Moment {
    std::optional<Kind> kind;
    int nth = 0;
};

/// How one run of set-up went, with the calls that it made of each kind before it ended or was cut off.
struct SetupRun {
    bool killed = false;
    /// Held up at the moment instead, while something else was done.
    bool heldUp = false;
    int exit = 0;
    std::map<std::optional<Kind>, int> calls;
    /// The removal, by its count of that kind, that takes out the lock file of its trial folder.
    int trialLockRemoval = 0;
};

/// How set-up is run.
struct How {
    /// Else it runs whole, and its calls are not counted.
    bool traced = true;
    /// Another login than this one, by its number.
    std::optional<uid_t> login;
    /// Done at the moment, while set-up waits there, in place of SIGKILL.
    std::function<void()> meanwhile;
};

/// Set-up on `target` with TMPDIR `temporary`, its input /dev/null and its output into `said`, in a child; with its
/// first call stopped for this process to trace, when traced. The child's number.
pid_t startSetup(const fs::path& target, const fs::path& temporary, const fs::path& said, const How& how) {
    const std::string program = (QCoreApplication::applicationDirPath() + "/../bin/quorvane-setup").toStdString();
    const pid_t child = fork();
    if (child == 0) {
        const int input = ::open("/dev/null", O_RDONLY);
        const int output = ::open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::setenv("TMPDIR", temporary.c_str(), 1);
        ::unsetenv("QUORVANE_CLAVE");
        // Under the sanitizers set-up would look for leaks as it ends, which cannot be done while it is traced.
        const char* sanitizing = ::getenv("ASAN_OPTIONS");
        ::setenv("ASAN_OPTIONS", (std::string(sanitizing ? sanitizing : "") + ":detect_leaks=0").c_str(), 1);
        if (input < 0 || output < 0 || ::dup2(input, STDIN_FILENO) < 0 || ::dup2(output, STDOUT_FILENO) < 0 ||
            ::dup2(output, STDERR_FILENO) < 0 ||
            (how.login && (::setgroups(0, nullptr) != 0 || ::setresgid(*how.login, *how.login, *how.login) != 0 ||
                           ::setresuid(*how.login, *how.login, *how.login) != 0)) ||
            (how.traced &&
             (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0 || ::raise(SIGSTOP) != 0 || !stopAtEachCall())))
            _exit(126);
        ::execl(program.c_str(), program.c_str(), target.c_str(), nullptr);
        _exit(127);
    }
    return child;
}

/// How an untraced child ended.
int exitOf(pid_t child) {
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return 126;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

/// The path that a call to remove a file names, read from the stopped process.
std::string removedPath(pid_t process, long call, const user_regs_struct& registers) {
    const unsigned long long address = call == SYS_unlinkat ? registers.rsi : registers.rdi;
    std::array<char, 4096> path{};
    const int memory = ::open(("/proc/" + std::to_string(process) + "/mem").c_str(), O_RDONLY | O_CLOEXEC);
    if (memory < 0)
        return {};
    const bool read = ::pread(memory, path.data(), path.size() - 1, static_cast<off_t>(address)) > 0;
    ::close(memory);
    return read ? path.data() : std::string();
}

/// Runs set-up as startSetup does, and SIGKILL ends it at `moment`, when it comes.
SetupRun runCutOffAt(const fs::path& target, const fs::path& temporary, const fs::path& said, Moment moment,
                     const How& how = {}) {
    const pid_t child = startSetup(target, temporary, said, how);
    SetupRun run;
    if (!how.traced) {
        run.exit = exitOf(child);
        return run;
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) {
        run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : 126;
        return run;
    }
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr,
             PTRACE_O_TRACESECCOMP | PTRACE_O_TRACECLONE | PTRACE_O_EXITKILL | PTRACE_O_TRACEEXEC);
    ::ptrace(PTRACE_CONT, child, nullptr, nullptr);
    for (pid_t stopped = 0; (stopped = ::waitpid(-1, &status, __WALL)) > 0;) {
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            if (stopped == child)
                run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            continue;
        }
        int passed = 0;
        if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_SECCOMP << 8))) {
            user_regs_struct registers{};
            ::ptrace(PTRACE_GETREGS, stopped, nullptr, &registers);
            const long call = static_cast<long>(registers.orig_rax);
            const std::optional<Kind> kind = kindOf(call, registers.rdi);
            const int any = ++run.calls[std::nullopt], ofKind = ++run.calls[kind];
            if (kind == Kind::Remove && run.trialLockRemoval == 0 &&
                removedPath(stopped, call, registers).ends_with("en-uso"))
                run.trialLockRemoval = ofKind;
            if (!run.killed && !run.heldUp && moment.nth > 0 &&
                (moment.kind ? kind == moment.kind && ofKind == moment.nth : any == moment.nth)) {
                if (how.meanwhile) {
                    how.meanwhile();
                    run.heldUp = true;
                } else {
                    ::kill(child, SIGKILL);
                    run.killed = true;
                }
            }
        } else if (WSTOPSIG(status) != SIGTRAP && WSTOPSIG(status) != SIGSTOP) {
            passed = WSTOPSIG(status);
        }
        ::ptrace(PTRACE_CONT, stopped, nullptr, passed);
    }
    return run;
}

std::string contentOf(const fs::path& file) {
    std::ifstream reading(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(reading), {}};
}

/// Every path under the folder, from it.
std::set<fs::path> namesUnder(const fs::path& folder) {
    std::set<fs::path> names;
    std::error_code unseen;
    for (const auto& entry : fs::recursive_directory_iterator(folder, unseen))
        names.insert(entry.path().lexically_relative(folder));
    return names;
}

/// Where the runs go: a disk in memory where there is one, since a run syncs a thousand times.
QString fastFolder() {
    return fs::is_directory("/dev/shm") ? "/dev/shm/quorvane-setup-XXXXXX"
                                        : QDir::tempPath() + "/quorvane-setup-XXXXXX";
}

/// Runs of the real set-up, in folders of their own.
class SetupRuns : public testing::Test {
protected:
    /// The installation as it stands, by its passwords: the one shown in `said` must let ADMIN in.
    void expectAdminEnters(const fs::path& directory, const std::string& said) {
        const QRegularExpression shown("Usuario: ADMIN\nClave: (\\w{10}) ");
        const auto match = shown.match(QString::fromStdString(said));
        ASSERT_TRUE(match.hasMatch()) << said;
        const site::Site site(directory, directory);
        EXPECT_EQ(site::Scrambler(site).desencripta(site.open(site::usuario).read(1).raw(site::usuario.passw)),
                  match.captured(1));
    }

    const QTemporaryDir temporary{fastFolder()};
    /// TMPDIR, on a disk, where a small folder lists its names in the order they were made, as the trial folder is
    /// taken out: a disk in memory lists the newest first.
    const QTemporaryDir onDisk{QDir::tempPath() + "/quorvane-temporal-XXXXXX"};
    const fs::path root = text::toPath(temporary.path());
    const fs::path tmp = text::toPath(onDisk.path()) / "tmp", said = root / "salida.txt";
};

/// In a folder that set-up makes (true), or in one of the office's with a file of its own that must stay: two tests,
/// which run side by side.
class CutOffSetup : public SetupRuns, public testing::WithParamInterface<bool> {};

TEST_P(CutOffSetup, IsFinishedByItsRerunWhateverMomentItWasCutOffAt) {
    const bool made = GetParam();
    const fs::path target = made ? root / "nueva" / "oficina" : root / "propia";
    const auto prepare = [&] {
        if (!made) {
            fs::create_directory(target);
            std::ofstream(target / "notas.txt") << "de la oficina\n";
        }
    };
    const auto clear = [&] {
        for (const char* folder : {"nueva", "propia"})
            fs::remove_all(root / folder);
    };
    fs::create_directory(tmp);
    prepare();
    const SetupRun untroubled = runCutOffAt(target, tmp, said, {});
    if (untroubled.exit == 126)
        GTEST_SKIP() << "this machine lets no process trace its child's calls";
    ASSERT_EQ(untroubled.exit, 0) << contentOf(said);
    const std::map<std::optional<Kind>, int>& calls = untroubled.calls;
    const std::set<fs::path> whole = namesUnder(target);
    ASSERT_GT(whole.size(), 130U);
    clear();

    // Spread over the whole run, trial and all; then aimed, by kind: the making of each folder, the first syncs (the
    // mark's), renames from the first to the last (RutaDatos, after the passwords), the last removals (the work
    // folder's and the mark's, with RutaDatos in place), each write to its output: the passwords, and then that the
    // installation was made, and the removals about the trial folder's lock file. The writes to its files are not aimed
    // at by their count from the end, which the sanitizers' own writes may move.
    std::vector<Moment> moments;
    constexpr int spread = 12;
    for (int step = 1; step < spread; ++step)
        moments.push_back({std::nullopt, calls.at(std::nullopt) * step / spread});
    for (int nth = 1; made && nth <= calls.at(Kind::MakeFolder); ++nth)
        moments.push_back({Kind::MakeFolder, nth});
    for (int nth = 1; nth <= 4; ++nth)
        moments.push_back({Kind::Sync, nth});
    const int renames = calls.at(Kind::Rename), removals = calls.at(Kind::Remove);
    for (const int nth : {1, renames / 3, renames * 2 / 3, renames - 1, renames})
        moments.push_back({Kind::Rename, nth});
    for (int nth = removals - 3; nth <= removals; ++nth)
        moments.push_back({Kind::Remove, nth});
    for (int nth = 1; nth <= calls.at(Kind::Output); ++nth)
        moments.push_back({Kind::Output, nth});
    // About the taking out of the trial folder's lock file, which no set-up at work lets go of before all else is out.
    const int trialLock = untroubled.trialLockRemoval;
    ASSERT_GT(trialLock, 1);
    for (int nth = trialLock - 2; nth <= trialLock + 2; ++nth)
        moments.push_back({Kind::Remove, nth});

    std::map<std::string, int> left; // what the cut-off runs left, by kind
    int killed = 0;
    for (std::size_t round = 0; round < moments.size() && !HasFailure(); ++round) {
        const Moment& moment = moments[round];
        SCOPED_TRACE(testing::Message() << "round " << round << ", kind "
                                        << static_cast<int>(moment.kind.value_or(Kind(-1))) << ", call " << moment.nth
                                        << ", in " << target);
        prepare();
        const SetupRun cut = runCutOffAt(target, tmp, said, moment);
        ASSERT_TRUE(cut.killed) << contentOf(said);
        ++killed;
        const bool marked = exists(target / mark::name);
        EXPECT_TRUE(marked || !exists(target / ".instalando")) << "a work folder without the mark";
        const bool inPlace = !marked && exists(target / "RutaDatos.dbf");
        ++left[inPlace                    ? "a whole installation"
               : marked                   ? "a marked, unfinished one"
               : !namesUnder(tmp).empty() ? "a trial folder"
               : exists(target) && !namesUnder(target).empty() && namesUnder(target) != std::set<fs::path>{"notas.txt"}
                   ? "something unmarked"
                   : "nothing"];
        if (inPlace) {
            // Cut off after its mark went: whole, with the passwords shown, and a rerun refuses it.
            EXPECT_EQ(namesUnder(target), whole);
            expectAdminEnters(target, contentOf(said));
        } else {
            // A rerun is not traced: a sanitized set-up stopped at each call would take minutes over all the rounds.
            const SetupRun rerun = runCutOffAt(target, tmp, said, {}, {.traced = false});
            const std::string rerunSaid = contentOf(said);
            ASSERT_EQ(rerun.exit, 0) << rerunSaid;
            EXPECT_EQ(rerunSaid.find("quedó a medio hacer") != std::string::npos, marked) << rerunSaid;
            EXPECT_EQ(namesUnder(target), whole);
            expectAdminEnters(target, rerunSaid);
        }
        EXPECT_THAT(namesUnder(tmp), testing::IsEmpty());
        clear();
    }
    EXPECT_EQ(killed, static_cast<int>(moments.size()));
    std::cout << "cut off at " << killed << " moments; left: " << testing::PrintToString(left) << '\n';
}

INSTANTIATE_TEST_SUITE_P(, CutOffSetup, testing::Bool(), [](const testing::TestParamInfo<bool>& made) {
    return made.param ? "InAFolderItMakes" : "InAnOfficesFolder";
});

/// Two set-ups on one new directory.
class TwoSetups : public SetupRuns {
protected:
    TwoSetups() { fs::create_directory(tmp); }

    /// The installation that one set-up makes alone, untraced; false when this machine cannot trace a child.
    bool madeAlone() {
        const SetupRun alone = runCutOffAt(target, tmp, said, {});
        if (alone.exit == 126)
            return false;
        EXPECT_EQ(alone.exit, 0) << contentOf(said);
        calls = alone.calls;
        whole = namesUnder(target);
        fs::remove_all(root / "nueva");
        return true;
    }
    /// Exactly one of the two made the installation, whole, and its passwords are those it showed; the other was
    /// refused, because the first was at work, or had made it, and showed no password.
    void expectOneMadeIt(const std::array<int, 2>& exits) {
        int made = 0;
        for (std::size_t run = 0; run < exits.size(); ++run) {
            const std::string runSaid = contentOf(saids[run]);
            SCOPED_TRACE(testing::Message() << "set-up " << run + 1 << ": " << runSaid);
            if (exits[run] == 0) {
                ++made;
                expectAdminEnters(target, runSaid);
                continue;
            }
            EXPECT_EQ(exits[run], 1);
            ++refused[runSaid.find("Otro quorvane-setup") != std::string::npos ? "while the other was at work"
                                                                               : "once the other had made it"];
            EXPECT_THAT(runSaid,
                        testing::AnyOf(testing::HasSubstr("Otro quorvane-setup está haciendo una instalación en " +
                                                          target.string() + " en este momento: espere a que termine"),
                                       testing::HasSubstr("Ya hay una instalación en")));
            EXPECT_THAT(runSaid, testing::Not(testing::HasSubstr("Clave")));
        }
        EXPECT_EQ(made, 1);
        EXPECT_EQ(namesUnder(target), whole); // without the mark, or the work folder
        EXPECT_THAT(namesUnder(tmp), testing::IsEmpty());
        fs::remove_all(root / "nueva");
    }

    const fs::path target = root / "nueva" / "oficina";
    const std::array<fs::path, 2> saids = {root / "primera.txt", root / "segunda.txt"};
    std::map<std::optional<Kind>, int> calls;
    std::set<fs::path> whole;
    /// How the set-ups that made nothing were refused, by kind.
    std::map<std::string, int> refused;
};

TEST_F(TwoSetups, OneMakesTheInstallationWhicheverStartsASecondLater) {
    if (!madeAlone())
        GTEST_SKIP() << "this machine lets no process trace its child's calls";
    for (const int offset : {0, 5, 20, 50, 100, 150, 200, 300, 400, 500, 650, 800, 1000}) {
        SCOPED_TRACE(testing::Message() << "the second " << offset << " ms after the first");
        const pid_t first = startSetup(target, tmp, saids[0], {.traced = false});
        ::usleep(offset * 1000);
        const pid_t second = startSetup(target, tmp, saids[1], {.traced = false});
        expectOneMadeIt({exitOf(first), exitOf(second)});
    }
    std::cout << "refused: " << testing::PrintToString(refused) << '\n';
}

TEST_F(TwoSetups, TheSecondChangesNothingWhileTheFirstIsHeldUpAtAnyMoment) {
    if (!madeAlone())
        GTEST_SKIP() << "this machine lets no process trace its child's calls";
    // The first held up at the making of its first folder, before its mark, and then from its mark's sync to its end:
    // its renames from the first to the last (RutaDatos), each write of its passwords, and its last removals, the work
    // folder's and the mark's.
    std::vector<Moment> moments{{Kind::MakeFolder, 1}, {Kind::Sync, 1}, {Kind::Sync, 2}};
    const int renames = calls.at(Kind::Rename), removals = calls.at(Kind::Remove);
    for (const int nth : {1, renames / 2, renames - 1, renames})
        moments.push_back({Kind::Rename, nth});
    for (int nth = 1; nth <= calls.at(Kind::Output); ++nth)
        moments.push_back({Kind::Output, nth});
    for (int nth = removals - 3; nth <= removals; ++nth)
        moments.push_back({Kind::Remove, nth});
    for (const Moment& moment : moments) {
        SCOPED_TRACE(testing::Message() << "the first held up at call " << moment.nth << " of kind "
                                        << static_cast<int>(moment.kind.value_or(Kind(-1))));
        int second = -1;
        std::set<fs::path> before, after;
        const SetupRun first = runCutOffAt(target, tmp, saids[0], moment, {.meanwhile = [&] {
                                               before = namesUnder(root / "nueva");
                                               second = exitOf(startSetup(target, tmp, saids[1], {.traced = false}));
                                               after = namesUnder(root / "nueva");
                                           }});
        ASSERT_TRUE(first.heldUp);
        // Refused, it changed nothing; and while the first's mark stood, since the first was at work there.
        if (second != 0) {
            EXPECT_EQ(after, before) << "changed by the second";
        }
        if (before.contains(fs::path("oficina") / mark::name)) {
            EXPECT_THAT(contentOf(saids[1]), testing::HasSubstr("Otro quorvane-setup está haciendo una instalación"));
        }
        expectOneMadeIt({first.exit, second});
        if (HasFailure())
            break;
    }
    std::cout << "held up at " << moments.size() << " moments; refused: " << testing::PrintToString(refused) << '\n';
}

TEST_F(SetupRuns, TakesOutOnlyTheTrialFoldersThatItsOwnLoginLeft) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root runs set-up as another login";
    // A TMPDIR that every login shares, as /tmp; each login's set-up makes its own directory.
    ASSERT_EQ(::chmod(root.c_str(), 0777), 0);
    fs::create_directories(tmp);
    ASSERT_EQ(::chmod(tmp.c_str(), 01777), 0);
    ASSERT_EQ(::chmod(tmp.parent_path().c_str(), 0755), 0);
    constexpr uid_t other = 65534;
    const SetupRun alone = runCutOffAt(root / "sola", tmp, said, {}, {.login = other});
    if (alone.exit == 126)
        GTEST_SKIP() << "this machine lets no process trace its child's calls";
    ASSERT_EQ(alone.exit, 0) << contentOf(said);
    ASSERT_GT(alone.trialLockRemoval, 1);
    // Cut off as its trial folder is taken out, before its lock file goes: the folder stays, its lock free.
    const Moment inTrial{Kind::Remove, alone.trialLockRemoval - 1};
    const struct {
        std::optional<uid_t> cut, next;
        bool stays;
    } cases[] = {{other, std::nullopt, true}, {other, other, false}, {std::nullopt, std::nullopt, false}};
    for (const auto& [cut, next, stays] : cases) {
        SCOPED_TRACE(testing::Message() << "cut off as " << (cut ? *cut : ::geteuid()) << ", then run as "
                                        << (next ? *next : ::geteuid()));
        ASSERT_TRUE(runCutOffAt(root / "cortada", tmp, said, inTrial, {.login = cut}).killed) << contentOf(said);
        const std::set<fs::path> left = namesUnder(tmp);
        ASSERT_THAT(left, testing::Not(testing::IsEmpty()));
        EXPECT_EQ(runCutOffAt(root / "siguiente", tmp, said, {}, {.traced = false, .login = next}).exit, 0)
            << contentOf(said);
        EXPECT_EQ(namesUnder(tmp), stays ? left : std::set<fs::path>{});
        for (const char* made : {"cortada", "siguiente"})
            fs::remove_all(root / made);
        for (const fs::path& trial : fs::directory_iterator(tmp))
            fs::remove_all(trial);
    }
}

} // namespace
} // namespace quorvane::setup
