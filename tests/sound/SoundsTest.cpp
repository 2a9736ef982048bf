// SPDX-License-Identifier: MIT
// The sound layer on real SDL2 audio: what is heard is checked on a recording of the mixed
// output made by SDL's disk driver; the other cases run on the dummy driver.

#include "sound/Sounds.h"
#include "SoundsTestAccess.h"
#include "Unprivileged.h"
#include "WaveFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <signal.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace quintumble {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using fixtures::dropWave;
using fixtures::isWholeSound;
using fixtures::readRecording;
using fixtures::rollWave;
using fixtures::runsOf;
using fixtures::Tracks;
using fixtures::waveBytes;
using fixtures::writeFile;

std::string openSoundsError(Sounds& sounds) {
    try {
        sounds.OpenSounds();
    } catch (const SoundError& error) {
        return error.what();
    }
    return "(no error)";
}

void expectNoMciDevice(const std::function<void()>& play) {
    try {
        play();
        ADD_FAILURE() << "playing a sound that is not open raised nothing";
    } catch (const SoundError& error) {
        EXPECT_STREQ(error.what(), "No MCI device open");
    }
}

// A fresh working folder holding both fixture sounds, as the game finds its files.
class SoundFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "quintumble-sound-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        previous_ = fs::current_path();
        fs::current_path(folder_);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        writeFile("rolldice.wav", rollWave());
        writeFile("dropdice.wav", dropWave());
    }

    void TearDown() override {
        fs::current_path(previous_);
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    fs::path folder_;
    fs::path previous_;
};

// ---- What is heard ----

class RecordedSounds : public SoundFolder {
  protected:
    void SetUp() override {
        SoundFolder::SetUp();
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
    }

    // Opens a Sounds, makes the requests, lets the sounds play out and closes the device, which
    // ends the recording. The disk driver writes its file only while the device is open.
    Tracks record(const std::string& name, const std::function<void(Sounds&)>& requests) {
        const fs::path file = folder_ / name;
        recording_ = file;
        ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        {
            Sounds sounds;
            sounds.OpenSounds();
            requests(sounds);
            // Longer than the roll sound, so whatever was last requested has played to its end.
            awaitMixerBuffers(fixtures::kRollFrames / kMixerBufferFrames + 4);
        }
        return readRecording(file);
    }

    // Waits until the device has written `buffers` more mixer buffers to the recording, so that
    // what was asked before is in it however long a busy machine kept the audio thread waiting.
    // The file grows through stdio, a buffer or so behind the mixer, which the count allows for.
    void awaitMixerBuffers(int buffers) const {
        constexpr std::uintmax_t kBufferBytes = kMixerBufferFrames * kMixerChannels * 2;
        std::error_code error;
        const std::uintmax_t start = fs::file_size(recording_, error);
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (fs::file_size(recording_, error) < start + buffers * kBufferBytes) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "the recording did not grow by " << buffers << " buffers";
                return;
            }
            std::this_thread::sleep_for(1ms);
        }
    }

    fs::path recording_;
};

TEST_F(RecordedSounds, RollRequestIsHeardWholeFromItsFirstSample) {
    const Tracks heard = record("roll.raw", [](Sounds& sounds) { sounds.PlayRollSound(); });

    const auto rolls = runsOf(heard.roll);
    ASSERT_EQ(rolls.size(), 1U);
    EXPECT_TRUE(isWholeSound(rolls[0], fixtures::kRollFrames));
    EXPECT_TRUE(runsOf(heard.drop).empty());
}

TEST_F(RecordedSounds, DropRequestsWhileItSoundsGiveOneContinuousDropSound) {
    // The mixer has rendered the whole 150 ms drop about 140 ms after the first request, so
    // later requests prove something only when they all came sooner than that. A busy machine
    // can hold the test's own thread back that long; such an attempt is made again.
    constexpr auto kSurelyStillSounding = 120ms;
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::chrono::steady_clock::duration span{};
        const Tracks heard = record("drops.raw", [&](Sounds& sounds) {
            const auto firstAt = std::chrono::steady_clock::now();
            sounds.PlayDropSound();
            std::this_thread::sleep_for(30ms);
            sounds.PlayDropSound();
            std::this_thread::sleep_for(30ms);
            sounds.PlayDropSound();
            span = std::chrono::steady_clock::now() - firstAt;
        });
        if (span >= kSurelyStillSounding) {
            continue;
        }
        const auto drops = runsOf(heard.drop);
        ASSERT_EQ(drops.size(), 1U) << "the drop sound was restarted";
        EXPECT_TRUE(isWholeSound(drops[0], fixtures::kDropFrames));
        EXPECT_TRUE(runsOf(heard.roll).empty());
        return;
    }
    GTEST_SKIP() << "the machine was too busy to make three requests within 120 ms";
}

TEST_F(RecordedSounds, DropRequestAfterItsEndPlaysItAgainFromItsStart) {
    const Tracks heard = record("again.raw", [this](Sounds& sounds) {
        sounds.PlayDropSound();
        // The drop (about 7 buffers) has played out and silence follows.
        awaitMixerBuffers(fixtures::kDropFrames / kMixerBufferFrames + 4);
        sounds.PlayDropSound();
    });

    const auto drops = runsOf(heard.drop);
    ASSERT_EQ(drops.size(), 2U);
    EXPECT_TRUE(isWholeSound(drops[0], fixtures::kDropFrames));
    EXPECT_TRUE(isWholeSound(drops[1], fixtures::kDropFrames));
}

TEST_F(RecordedSounds, DropDuringTheRollIsHeardTogetherWithIt) {
    std::chrono::steady_clock::duration between{};
    const Tracks heard = record("mixed.raw", [&](Sounds& sounds) {
        const auto rollAt = std::chrono::steady_clock::now();
        sounds.PlayRollSound();
        std::this_thread::sleep_for(150ms);
        between = std::chrono::steady_clock::now() - rollAt;
        sounds.PlayDropSound();
    });

    // Both come out whole, each sample intact, so the two were added, not one cut by the other.
    const auto rolls = runsOf(heard.roll);
    const auto drops = runsOf(heard.drop);
    ASSERT_EQ(rolls.size(), 1U);
    ASSERT_EQ(drops.size(), 1U);
    EXPECT_TRUE(isWholeSound(rolls[0], fixtures::kRollFrames));
    EXPECT_TRUE(isWholeSound(drops[0], fixtures::kDropFrames));
    EXPECT_GT(drops[0].start, rolls[0].start);
    EXPECT_LE(drops[0].start + fixtures::kDropFrames, rolls[0].start + fixtures::kRollFrames);

    // The drop starts when it is asked for, not held back: its place in the recording is no
    // later than the time between the requests allows, give or take one mixer buffer and the
    // disk clock running a few percent fast. (A busy machine can starve the disk driver's
    // thread and only make the distance shorter, so no lower bound is drawn.)
    const double betweenFrames = std::chrono::duration<double>(between).count() * kMixerFrequency;
    const double offset = static_cast<double>(drops[0].start - rolls[0].start);
    EXPECT_LE(offset, betweenFrames * 1.05 + kMixerBufferFrames);
}

TEST_F(RecordedSounds, LoudSoundsTogetherAreClippedNotWrappedAround) {
    // Each alone fits in 16 bits; together the left side adds up above the range and the right
    // side below it.
    static constexpr std::int16_t kLoud = 20000;
    const auto loudWave = [](int frames) {
        std::vector<std::int16_t> samples;
        for (int i = 0; i < frames; ++i) {
            samples.push_back(kLoud);
            samples.push_back(-kLoud);
        }
        return waveBytes(kMixerFrequency, kMixerChannels, samples);
    };
    writeFile("rolldice.wav", loudWave(fixtures::kRollFrames));
    writeFile("dropdice.wav", loudWave(fixtures::kDropFrames));

    // The drop, asked for right after the roll, sounds entirely within it.
    const Tracks heard = record("loud.raw", [](Sounds& sounds) {
        sounds.PlayRollSound();
        sounds.PlayDropSound();
    });

    // Every frame is silence, the roll alone (20000, -20000) or both clipped (32767, -32768);
    // a sum that wrapped around would show as (-25536, 25536).
    const auto& sides = heard.drop; // (left - right) / 2
    EXPECT_TRUE(std::all_of(heard.roll.begin(), heard.roll.end(), [](int v) { return v == 0; }));
    EXPECT_EQ(std::count(sides.begin(), sides.end(), 32767), fixtures::kDropFrames);
    EXPECT_EQ(std::count(sides.begin(), sides.end(), kLoud),
              fixtures::kRollFrames - fixtures::kDropFrames);
    EXPECT_EQ(std::count(sides.begin(), sides.end(), 0) + fixtures::kRollFrames,
              static_cast<std::ptrdiff_t>(sides.size()));
}

TEST_F(RecordedSounds, HaltedSoundStopsAndTheNextRequestPlaysItFromItsStart) {
    const Tracks heard = record("halted.raw", [this](Sounds& sounds) {
        sounds.PlayRollSound();
        // Part of the roll is heard (it lasts about 21 buffers) before it is halted...
        awaitMixerBuffers(3);
        test::SoundsTestAccess::haltAllSounds();
        // ...and silence after it, so that the two show as two runs.
        awaitMixerBuffers(3);
        sounds.PlayRollSound();
    });

    const auto rolls = runsOf(heard.roll);
    ASSERT_EQ(rolls.size(), 2U);
    ASSERT_FALSE(rolls[0].values.empty());
    EXPECT_LT(rolls[0].values.size(), static_cast<std::size_t>(fixtures::kRollFrames));
    EXPECT_EQ(rolls[0].values.front(), 1);
    EXPECT_EQ(rolls[0].values.back(), static_cast<int>(rolls[0].values.size()));
    EXPECT_TRUE(isWholeSound(rolls[1], fixtures::kRollFrames));
}

TEST_F(RecordedSounds, NewSoundsOpensTheDeviceAfreshAfterTheLastOneWasDestroyed) {
    // Opening again closes first; the device must still be let go exactly once per open.
    const Tracks first = record("first.raw", [](Sounds& sounds) {
        sounds.OpenSounds();
        sounds.PlayRollSound();
    });
    // The disk driver creates this file only if the device really closed and opened again.
    const Tracks second = record("second.raw", [](Sounds& sounds) { sounds.PlayDropSound(); });

    const auto rolls = runsOf(first.roll);
    ASSERT_EQ(rolls.size(), 1U);
    EXPECT_TRUE(isWholeSound(rolls[0], fixtures::kRollFrames));
    const auto drops = runsOf(second.drop);
    ASSERT_EQ(drops.size(), 1U);
    EXPECT_TRUE(isWholeSound(drops[0], fixtures::kDropFrames));
    EXPECT_TRUE(runsOf(second.roll).empty());
}

// ---- Opening and its failures ----

TEST(SoundsNeverOpened, PlayRaisesNoMciDeviceOpen) {
    Sounds sounds;
    expectNoMciDevice([&] { sounds.PlayRollSound(); });
    expectNoMciDevice([&] { sounds.PlayDropSound(); });
}

struct OpenFailure {
    const char* name;
    void (*prepare)();
    // The whole message, or its beginning when SDL's own reason follows.
    const char* message;
    bool sdlReasonFollows;
    bool rollOpens;
    bool unprivileged;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const OpenFailure& failure, std::ostream* out) {
    *out << failure.name;
}

class OpenSoundsFailure : public SoundFolder, public ::testing::WithParamInterface<OpenFailure> {};

TEST_P(OpenSoundsFailure, NamesTheFileAndTheProblem) {
    const OpenFailure& failure = GetParam();
    failure.prepare();

    // Root reads a file whatever its mode, so as root the unreadable case runs in a child
    // that the file's mode binds.
    if (failure.unprivileged && ::geteuid() == 0) {
        const std::optional<std::string> message = test::inChildBoundByPermissions([] {
            Sounds sounds;
            return openSoundsError(sounds);
        });
        ASSERT_TRUE(message) << "the case could not run bound by file permissions";
        EXPECT_EQ(*message, failure.message);
        return;
    }

    Sounds sounds;
    const std::string message = openSoundsError(sounds);
    if (failure.sdlReasonFollows) {
        EXPECT_EQ(message.rfind(failure.message, 0), 0U) << message;
        EXPECT_GT(message.size(), std::string(failure.message).size()) << "no reason given";
    } else {
        EXPECT_EQ(message, failure.message);
    }
    // The failed sound stays closed; a roll sound opened before the failure stays open.
    expectNoMciDevice([&] { sounds.PlayDropSound(); });
    if (failure.rollOpens) {
        EXPECT_NO_THROW(sounds.PlayRollSound());
    } else {
        expectNoMciDevice([&] { sounds.PlayRollSound(); });
    }
}

constexpr const char* kCutShort = "rolldice.wav: Damaged wave file: its data is cut short";

const OpenFailure kOpenFailures[] = {
    {"RollMissing", [] { fs::remove("rolldice.wav"); }, "rolldice.wav: No such file or directory",
     false, false, false},
    // The roll sound is tried first and its failure ends the opening.
    {"BothMissing",
     [] {
         fs::remove("rolldice.wav");
         fs::remove("dropdice.wav");
     },
     "rolldice.wav: No such file or directory", false, false, false},
    {"RollUnreadable", [] { fs::permissions("rolldice.wav", fs::perms::none); },
     "rolldice.wav: Permission denied", false, false, true},
    {"RollIsADirectory",
     [] {
         fs::remove("rolldice.wav");
         fs::create_directory("rolldice.wav");
     },
     "rolldice.wav: Is a directory", false, false, false},
    // Reading a pipe would wait for a writer forever.
    {"RollIsANamedPipe",
     [] {
         fs::remove("rolldice.wav");
         ASSERT_EQ(::mkfifo("rolldice.wav", 0644), 0);
     },
     "rolldice.wav: Not a regular file", false, false, false},
    {"RollIsText", [] { writeFile("rolldice.wav", "Three dice rattle in a cup.\n"); },
     "rolldice.wav: Not a wave sound file", false, false, false},
    {"RollIsEmpty", [] { writeFile("rolldice.wav", ""); },
     "rolldice.wav: Empty file, not a wave sound", false, false, false},
    {"RollIsCutShort",
     [] {
         const std::string whole = rollWave();
         writeFile("rolldice.wav", whole.substr(0, whole.size() / 2));
     },
     kCutShort, false, false, false},
    // A header that claims almost 4 GB of data must be refused, not allocated.
    {"RollClaimsHugeData",
     [] {
         std::string bytes = rollWave();
         bytes.replace(40, 4, "\xF0\xFF\xFF\xFF");
         writeFile("rolldice.wav", bytes);
     },
     kCutShort, false, false, false},
    {"RollLargerThanAnySound", [] { fs::resize_file("rolldice.wav", kMaxSoundFileBytes + 1); },
     "rolldice.wav: File too large to be a sound: the limit is 16 MB", false, false, false},
    {"RollInAFormatSdlCannotDecode",
     [] {
         writeFile("rolldice.wav", waveBytes(kMixerFrequency, 2, {1, 2, 3, 4}, 0x1234));
     },
     "rolldice.wav: Unsupported or damaged wave file: ", true, false, false},
    {"OnlyDropMissing", [] { fs::remove("dropdice.wav"); },
     "dropdice.wav: No such file or directory", false, true, false},
};

INSTANTIATE_TEST_SUITE_P(Table, OpenSoundsFailure, ::testing::ValuesIn(kOpenFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// The two ways SDL refuses a device: the audio subsystem does not start (no such driver), or it
// starts and the device does not open (the disk driver told to write into a missing folder).
struct DeviceFailure {
    const char* name;
    const char* driver;
    // Part of SDL's reason, which the message must carry.
    const char* sdlSays;
};

void PrintTo(const DeviceFailure& failure, std::ostream* out) {
    *out << failure.name;
}

class UnavailableDevice : public SoundFolder,
                          public ::testing::WithParamInterface<DeviceFailure> {};

TEST_P(UnavailableDevice, IsReportedWithSdlsReasonAndHowToPlaySilentlyAndLeavesNothingBehind) {
    const DeviceFailure& failure = GetParam();
    ::setenv("SDL_AUDIODRIVER", failure.driver, 1);
    ::setenv("SDL_DISKAUDIOFILE", (folder_ / "no-such-folder" / "heard.raw").c_str(), 1);
    {
        Sounds sounds;
        const std::string message = openSoundsError(sounds);
        EXPECT_EQ(message.rfind("Cannot open the sound device: ", 0), 0U) << message;
        EXPECT_NE(message.find(failure.sdlSays), std::string::npos) << message;
        EXPECT_NE(message.find("To play without sound, start the game with SDL_AUDIODRIVER=dummy"),
                  std::string::npos)
            << message;
        expectNoMciDevice([&] { sounds.PlayRollSound(); });

        // What play.sh asks before it starts the game: the same refusal, with SDL's reason alone.
        try {
            probeSoundDevice();
            ADD_FAILURE() << "the probe opened a device that the sounds could not";
        } catch (const SoundDeviceError& error) {
            EXPECT_NE(error.reason().find(failure.sdlSays), std::string::npos) << error.reason();
            EXPECT_EQ(message.find(error.reason()), message.find(": ") + 2) << message;
        }
    }
    ::unsetenv("SDL_DISKAUDIOFILE");
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_NO_THROW(probeSoundDevice());
    Sounds sounds;
    EXPECT_NO_THROW(sounds.OpenSounds());
    EXPECT_NO_THROW(sounds.PlayRollSound());
}

const DeviceFailure kDeviceFailures[] = {
    {"NoSuchDriver", "no-such-driver", "no-such-driver"},
    {"DeviceDoesNotOpen", "disk", "no-such-folder"},
};

INSTANTIATE_TEST_SUITE_P(Table, UnavailableDevice, ::testing::ValuesIn(kDeviceFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundFolder, SigtermStillEndsTheProgramWhileTheSoundsAreOpen) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGTERM, SIG_DFL);
        Sounds sounds;
        try {
            sounds.OpenSounds();
        } catch (const SoundError&) {
            ::_exit(3);
        }
        ::kill(::getpid(), SIGTERM);
        std::this_thread::sleep_for(2s);
        ::_exit(0); // still alive: the signal was swallowed
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child exited with status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
}

} // namespace
} // namespace quintumble
