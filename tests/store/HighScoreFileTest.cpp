// SPDX-License-Identifier: MIT
// The high score file on a real file system: every test runs in a fresh folder
// of its own, which is also the working directory, so the default relative
// name "technical.dat" is what gets opened.

#include "store/HighScoreFile.h"
#include "Unprivileged.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace quintumble {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

constexpr std::int32_t kPrevious = 5; // a value no read in these tests produces by accident
constexpr uid_t kNobody = 65534;      // another user, for files made someone else's
constexpr std::size_t kReadLimit = HighScoreFile::kReadLimit;

class HighScoreFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "quintumble-store-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        previousFolder_ = fs::current_path();
        fs::current_path(folder_);
        // A mask unlike the usual 022, so the mode of a new file shows where it came from.
        previousMask_ = ::umask(0002);
    }

    void TearDown() override {
        ::umask(previousMask_);
        fs::current_path(previousFolder_);
        // Tests lock folders; open them again so that everything can be removed.
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(folder_, ignored)) {
            if (entry.is_directory(ignored) && !entry.is_symlink(ignored)) {
                ::chmod(entry.path().c_str(), 0700);
            }
        }
        ::chmod(folder_.c_str(), 0700);
        fs::remove_all(folder_, ignored);
    }

    static void put(const std::string& name, const std::string& content) {
        std::ofstream out(name, std::ios::binary | std::ios::trunc);
        out << content;
        ASSERT_TRUE(out.good()) << name;
    }

    static std::string contentOf(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static mode_t modeOf(const std::string& name) {
        struct stat info {};
        EXPECT_EQ(::lstat(name.c_str(), &info), 0) << name;
        return info.st_mode & 07777;
    }

    // The names in a folder, to see that a write left no file of its own behind.
    static std::set<std::string> namesIn(const fs::path& folder) {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    struct ChildLimits {
        bool unprivileged = false; // as root, give up passing over file modes
        bool noFileSize = false;   // RLIMIT_FSIZE 0: every write(2) fails with EFBIG
    };

    // Runs body in a forked child under the given limits and returns its exit
    // status; the parent, which keeps its privileges, checks the outcome.
    static int inChild(ChildLimits limits, const std::function<void()>& body) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (limits.noFileSize) {
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit none{0, 0};
                if (::setrlimit(RLIMIT_FSIZE, &none) != 0) {
                    ::_exit(90);
                }
            }
            if (limits.unprivileged && !test::dropFileOverride()) {
                ::_exit(91);
            }
            body();
            ::_exit(0);
        }
        int status = 0;
        if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
            return -1;
        }
        return WEXITSTATUS(status);
    }

    fs::path folder_;
    fs::path previousFolder_;
    mode_t previousMask_ = 0;
};

// The content with its control bytes escaped and long runs of one byte counted.
std::string printable(const std::string& text) {
    std::ostringstream out;
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char ch = text[at];
        const std::size_t run = std::min(text.find_first_not_of(text[at], at), text.size()) - at;
        const bool counted = run > 8;
        if (counted) {
            out << "<" << run << " x ";
        }
        if (ch >= 0x20 && ch < 0x7f) {
            out << ch;
        } else {
            out << "\\x" << std::hex << static_cast<int>(ch) << std::dec;
        }
        if (counted) {
            out << ">";
        }
        at += counted ? run : 1;
    }
    return out.str();
}

TEST_F(HighScoreFileTest, ReadsEachContentByTheReadRule) {
    struct Case {
        std::string content;
        std::optional<std::int32_t> expected; // nothing: the previous value stays
    };
    const Case cases[] = {
        {"42", 42},
        {"  42\n", 42},
        {" \t\v\f\r\n13", 13},
        {"+42", 42},
        {"- 42", -42},
        {"-\t\r\n 42", -42},
        {"-5", -5},
        {"-0", 0},
        {"042", 42},
        {"00000000000000000000042", 42}, // leading zeros never count towards the range
        {"42 word", 42},
        {"4 2", 4},
        {"0x2A", 0},
        {"12\0\xff"s, 12},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"   \n", std::nullopt},
        {"abc", std::nullopt},
        {"-", std::nullopt},
        {"- \n", std::nullopt},
        {"+-5", std::nullopt},
        {"\00042"s, std::nullopt}, // a NUL byte before 42 is no white space
        // A UTF-8 byte order mark, as some editors write one, is skipped when it
        // leads the file: once, whole, and nowhere else.
        {"\357\273\27742", 42},
        {"\357\273\277 \n-7", -7},
        {"\357\273\277", std::nullopt},
        {"\357\273\277\357\273\27742", std::nullopt},
        {" \357\273\27742", std::nullopt},
        {"\357\27342", std::nullopt},
        {"\35742", std::nullopt},
        // Reading stops at a limit no real file reaches: a number that ends within it
        // reads as always, one that runs on past it is none.
        {std::string(kReadLimit - 2, ' ') + "42", 42},
        {std::string(kReadLimit - 1, ' ') + "42", std::nullopt},
        {std::string(kReadLimit - 3, '0') + "42", 42},
        {std::string(kReadLimit - 1, '0') + "42", std::nullopt},
        {"42" + std::string(kReadLimit, ' ') + "7", 42},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("content \"" + printable(c.content) + "\"");
        put("technical.dat", c.content);
        HighScoreFile store;
        std::int32_t highScore = kPrevious;
        store.ReadHighScoreFile(highScore);
        EXPECT_EQ(highScore, c.expected.value_or(kPrevious));
    }
}

TEST_F(HighScoreFileTest, NoReadSpoilsTheNextOnTheSameStore) {
    HighScoreFile store;
    std::int32_t highScore = kPrevious;

    store.ReadHighScoreFile(highScore); // no file yet: the open fails
    EXPECT_EQ(highScore, kPrevious);
    EXPECT_FALSE(fs::exists("technical.dat")) << "a read must never create the file";

    put("technical.dat", "42");
    store.ReadHighScoreFile(highScore); // reaches the end of the file
    EXPECT_EQ(highScore, 42);
    highScore = 0;
    store.ReadHighScoreFile(highScore);
    EXPECT_EQ(highScore, 42);

    put("technical.dat", "abc"); // nothing readable
    store.ReadHighScoreFile(highScore);
    EXPECT_EQ(highScore, 42);
    put("technical.dat", "17\n");
    store.ReadHighScoreFile(highScore);
    EXPECT_EQ(highScore, 17);

    // Another program may replace the file between two reads.
    fs::remove("technical.dat");
    store.ReadHighScoreFile(highScore);
    EXPECT_EQ(highScore, 17);
}

// A million nines: a parser that does not stop at the range would read them all.
TEST(ParseHighScore, StopsReadingOnceTheValueIsOutOfRange) {
    const ParsedHighScore parsed = parseHighScore(std::string(1'000'000, '9'));
    EXPECT_EQ(parsed.value, std::nullopt);
    // The tenth nine is the one that leaves the range.
    EXPECT_EQ(parsed.end, 9U);
}

TEST_F(HighScoreFileTest, EachWriteReplacesTheWholeContent) {
    put("technical.dat", "-100 and a word\n");
    HighScoreFile store;
    const std::set<std::string> before = namesIn(".");
    for (const std::int32_t total : {-5, 0, 70, 95, 387}) {
        SCOPED_TRACE(total);
        store.WriteHighScoreFile(total);
        EXPECT_EQ(contentOf("technical.dat"), std::to_string(total));
        std::int32_t highScore = kPrevious;
        store.ReadHighScoreFile(highScore);
        EXPECT_EQ(highScore, total);
    }
    EXPECT_EQ(namesIn("."), before);
}

// Two windows of one player are two processes sharing the file. Each compares a
// total with the best it read at its own start, so a write must look at what is
// stored now and keep a best that is as high or higher. Writers that race each
// other must not interleave that look and the replacing: the highest one stays.
TEST_F(HighScoreFileTest, AWriteNeverReplacesAStoredBestThatIsAsHighOrHigher) {
    put("technical.dat", "-1000");
    HighScoreFile store; // this window read -1000 at its start
    EXPECT_EQ(inChild({}, [] { HighScoreFile().WriteHighScoreFile(500); }), 0);
    ASSERT_EQ(contentOf("technical.dat"), "500");
    struct Step {
        std::int32_t total;
        const char* stored;
    };
    for (const Step step : {Step{0, "500"}, Step{499, "500"}, Step{500, "500"}, Step{501, "501"}}) {
        store.WriteHighScoreFile(step.total);
        EXPECT_EQ(contentOf("technical.dat"), step.stored) << "after writing " << step.total;
    }
    // A stored value that does not read as a number is no best to keep.
    put("technical.dat", "abc");
    store.WriteHighScoreFile(-3);
    EXPECT_EQ(contentOf("technical.dat"), "-3");

    // Writers released at the same moment, each with its own total: the highest stays.
    constexpr int kWriters = 6;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        put("technical.dat", "0");
        int gate[2];
        ASSERT_EQ(::pipe(gate), 0);
        std::vector<pid_t> writers;
        for (int k = 0; k < kWriters; ++k) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::close(gate[1]);
                char go = 0;
                const bool released = ::read(gate[0], &go, 1) == 0; // the parent closed it
                HighScoreFile().WriteHighScoreFile(100 + (k * 7 + round) % kWriters);
                ::_exit(released ? 0 : 1);
            }
            ASSERT_GT(pid, 0);
            writers.push_back(pid);
        }
        ::close(gate[0]);
        ::close(gate[1]);
        for (const pid_t pid : writers) {
            int status = 0;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        EXPECT_EQ(contentOf("technical.dat"), std::to_string(100 + kWriters - 1));
        EXPECT_EQ(namesIn("."), std::set<std::string>{"technical.dat"});
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
}

// A write killed part-way leaves its new file behind, named like no file a person
// would make: a dot, the file's own name, ".new-" and sixteen hexadecimal digits.
// The next write clears away such leftovers, and nothing else: not the player's
// own copies and backups, not a name that only looks alike, not a link (nor where
// it points), not a folder or a fifo, not another user's file, and not one so
// fresh that a writer of another game still running may be filling it.
TEST_F(HighScoreFileTest, TheNextWriteClearsAwayOnlyTheGamesOwnLeftovers) {
    const bool root = ::geteuid() == 0;
    put("technical.dat", "10");
    put("precious", "keep me");
    const timeval yesterday[2] = {{::time(nullptr) - 86400, 0}, {::time(nullptr) - 86400, 0}};
    auto aged = [&](const std::string& name) {
        ASSERT_EQ(::lutimes(name.c_str(), yesterday), 0) << name;
    };
    struct Entry {
        std::string name;
        std::function<void(const std::string&)> make;
        bool cleared;
    };
    auto file = [&](const std::string& name) {
        put(name, "7");
        aged(name);
    };
    const std::vector<Entry> entries = {
        {".technical.dat.new-0123456789abcdef", file, true},
        {".technical.dat.new-ffffffffffffffff",
         [&](auto name) {
             put(name, "");
             aged(name);
         },
         true},
        // The player's own files beside the best, a saved higher best among them.
        {"technical.dat.backup",
         [&](auto name) {
             put(name, "387");
             aged(name);
         },
         false},
        {"technical.dat.BACKUP", file, false},
        {"technical.dat.old123", file, false},
        {"technical.dat.saved1", file, false},
        {"technical.dat.copy01", file, false},
        {"technical.dat.Ab3xY9", file, false},
        {"technical.dat~", file, false},
        {".technical.dat.swp", file, false},
        // Names that only look alike.
        {".technical.dat.new-0123456789abcde", file, false},
        {".technical.dat.new-0123456789abcdef0", file, false},
        {".technical.dat.new-0123456789ABCDEF", file, false},
        {".technical.dat.new-0123456789abcdeg", file, false},
        {"technical.dat.new-0123456789abcdef", file, false},
        {".technical.dat-new-0123456789abcdef", file, false},
        {".other.dat.new-0123456789abcdef", file, false},
        // Our own names, but nothing a write leaves behind.
        {".technical.dat.new-1111111111111111",
         [&](auto name) {
             ASSERT_EQ(::symlink("precious", name.c_str()), 0);
             aged(name);
         },
         false},
        {".technical.dat.new-2222222222222222",
         [&](auto name) {
             ASSERT_EQ(::mkdir(name.c_str(), 0755), 0);
             aged(name);
         },
         false},
        {".technical.dat.new-3333333333333333",
         [&](auto name) {
             ASSERT_EQ(::mkfifo(name.c_str(), 0644), 0);
             aged(name);
         },
         false},
        {".technical.dat.new-4444444444444444", [&](auto name) { put(name, "7"); }, false},
    };
    std::set<std::string> kept = {"technical.dat", "precious"};
    for (const Entry& entry : entries) {
        entry.make(entry.name);
        if (!entry.cleared) {
            kept.insert(entry.name);
        }
    }
    if (root) { // another user's file can only be made by root
        file(".technical.dat.new-5555555555555555");
        ASSERT_EQ(::chown(".technical.dat.new-5555555555555555", kNobody, kNobody), 0);
        kept.insert(".technical.dat.new-5555555555555555");
    }
    ASSERT_EQ(namesIn(".").size(), entries.size() + 2 + (root ? 1 : 0));

    HighScoreFile().WriteHighScoreFile(70);
    EXPECT_EQ(contentOf("technical.dat"), "70");
    EXPECT_EQ(namesIn("."), kept);
    EXPECT_EQ(contentOf("precious"), "keep me");
    EXPECT_EQ(contentOf("technical.dat.backup"), "387");
}

// Anyone who may read the folder and the file (the folder play.sh plays in is open
// to all for reading) can take every lock that reading allows. None of those may
// hold up a write: writers take turns through a file no one else can open.
TEST_F(HighScoreFileTest, NoLockAReaderCanTakeHoldsUpAWrite) {
    put("technical.dat", "10");
    ASSERT_EQ(::chmod(".", 0755), 0);
    int ready[2];
    int release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t reader = ::fork();
    if (reader == 0) {
        ::close(ready[0]);
        ::close(release[1]);
        // As root, become another user, who may only read here.
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
            ::_exit(90);
        }
        const int folder = ::open(".", O_RDONLY | O_DIRECTORY);
        const int file = ::open("technical.dat", O_RDONLY);
        struct flock shared {};
        shared.l_type = F_RDLCK;
        shared.l_whence = SEEK_SET;
        struct flock sharedOfd = shared;
        if (folder < 0 || file < 0 || ::flock(folder, LOCK_EX | LOCK_NB) != 0 ||
            ::flock(file, LOCK_EX | LOCK_NB) != 0 || ::fcntl(file, F_SETLK, &shared) != 0) {
            ::_exit(91);
        }
        // An open file description of its own for the lock that outlives closes.
        const int again = ::open("technical.dat", O_RDONLY);
        if (again < 0 || ::fcntl(again, F_OFD_SETLK, &sharedOfd) != 0) {
            ::_exit(92);
        }
        char go = 0;
        if (::write(ready[1], "r", 1) != 1 || ::read(release[0], &go, 1) < 0) {
            ::_exit(93);
        }
        ::_exit(0);
    }
    ASSERT_GT(reader, 0);
    ::close(ready[1]);
    ::close(release[0]);
    char held = 0;
    const bool locked = ::read(ready[0], &held, 1) == 1;
    const WriteResult result = locked ? HighScoreFile().WriteHighScoreFile(70) : WriteResult{};
    ::close(release[1]);
    ::close(ready[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(reader, &status, 0), reader);
    ASSERT_TRUE(locked && WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the reader could not take its locks: status " << status;
    EXPECT_EQ(result.outcome, WriteResult::Outcome::Written) << result.reason();
    EXPECT_EQ(contentOf("technical.dat"), "70");
    EXPECT_EQ(namesIn("."), std::set<std::string>{"technical.dat"});
}

TEST_F(HighScoreFileTest, NewFileIsReadWriteForAllWithinTheMask) {
    HighScoreFile store;
    store.WriteHighScoreFile(65);
    EXPECT_EQ(contentOf("technical.dat"), "65");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status("technical.dat")));
    EXPECT_EQ(modeOf("technical.dat"), 0666 & ~0002);
    EXPECT_EQ(namesIn("."), std::set<std::string>{"technical.dat"});
}

TEST_F(HighScoreFileTest, ExistingFileKeepsItsModeAndOwner) {
    put("technical.dat", "10");
    ASSERT_EQ(::chmod("technical.dat", 0640), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown("technical.dat", kNobody, kNobody), 0);
    }
    HighScoreFile store;
    store.WriteHighScoreFile(50);
    EXPECT_EQ(contentOf("technical.dat"), "50");
    EXPECT_EQ(modeOf("technical.dat"), 0640);
    if (root) {
        struct stat info {};
        ASSERT_EQ(::stat("technical.dat", &info), 0);
        EXPECT_EQ(info.st_uid, kNobody);
        EXPECT_EQ(info.st_gid, kNobody);
    }
}

TEST_F(HighScoreFileTest, ReadOnlyFileIsNotReplaced) {
    put("technical.dat", "10");
    ASSERT_EQ(::chmod("technical.dat", 0444), 0);
    // The folder itself is open to all, so only the file's own mode can stop the write.
    ASSERT_EQ(::chmod(".", 0777), 0);
    const std::set<std::string> before = namesIn(".");

    EXPECT_EQ(inChild({.unprivileged = true}, [] { HighScoreFile().WriteHighScoreFile(50); }), 0);

    EXPECT_EQ(contentOf("technical.dat"), "10");
    EXPECT_EQ(modeOf("technical.dat"), 0444);
    EXPECT_EQ(namesIn("."), before);
    std::int32_t highScore = kPrevious;
    HighScoreFile().ReadHighScoreFile(highScore);
    EXPECT_EQ(highScore, 10);
}

TEST_F(HighScoreFileTest, FolderThatCannotBeWrittenKeepsEverything) {
    // One locked folder with a file anyone may write, one without a file.
    fs::create_directory("kept");
    fs::create_directory("bare");
    put("kept/technical.dat", "10");
    ASSERT_EQ(::chmod("kept/technical.dat", 0666), 0);
    ASSERT_EQ(::chmod("kept", 0555), 0);
    ASSERT_EQ(::chmod("bare", 0555), 0);

    EXPECT_EQ(inChild({.unprivileged = true},
                      [] {
                          HighScoreFile("kept/technical.dat").WriteHighScoreFile(50);
                          HighScoreFile("bare/technical.dat").WriteHighScoreFile(50);
                      }),
              0);

    EXPECT_EQ(contentOf("kept/technical.dat"), "10");
    EXPECT_EQ(namesIn("kept"), std::set<std::string>{"technical.dat"});
    EXPECT_TRUE(namesIn("bare").empty());
}

TEST_F(HighScoreFileTest, WriteThatFailsKeepsThePreviousBest) {
    put("technical.dat", "100\n");
    const std::set<std::string> before = namesIn(".");

    EXPECT_EQ(inChild({.noFileSize = true}, [] { HighScoreFile().WriteHighScoreFile(170); }), 0);

    EXPECT_EQ(contentOf("technical.dat"), "100\n");
    EXPECT_EQ(namesIn("."), before);
}

// A link under the file's name is read through, but never written: neither
// replaced by a plain file nor used to write wherever it points.
TEST_F(HighScoreFileTest, SymbolicLinkIsReadButNeverWritten) {
    put("real.dat", "30");
    fs::create_symlink("real.dat", "technical.dat");
    HighScoreFile store;
    std::int32_t highScore = kPrevious;
    store.ReadHighScoreFile(highScore);
    EXPECT_EQ(highScore, 30);

    store.WriteHighScoreFile(70);
    EXPECT_TRUE(fs::is_symlink("technical.dat"));
    EXPECT_EQ(fs::read_symlink("technical.dat"), "real.dat");
    EXPECT_EQ(contentOf("real.dat"), "30");

    // A dangling link would otherwise create its target.
    fs::remove("technical.dat");
    fs::create_symlink("elsewhere.dat", "technical.dat");
    store.WriteHighScoreFile(70);
    EXPECT_FALSE(fs::exists("elsewhere.dat"));
    EXPECT_EQ(namesIn("."), (std::set<std::string>{"real.dat", "technical.dat"}));
}

TEST_F(HighScoreFileTest, FolderUnderTheNameIsLeftAlone) {
    fs::create_directory("technical.dat");
    HighScoreFile store;
    std::int32_t highScore = kPrevious;
    store.ReadHighScoreFile(highScore);
    EXPECT_EQ(highScore, kPrevious);

    store.WriteHighScoreFile(70);
    EXPECT_TRUE(fs::is_directory("technical.dat"));
    EXPECT_TRUE(namesIn("technical.dat").empty());
    EXPECT_EQ(namesIn("."), std::set<std::string>{"technical.dat"});
}

} // namespace
} // namespace quintumble
