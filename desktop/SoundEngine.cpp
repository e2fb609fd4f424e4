// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/SoundEngine.h"

#include <dlfcn.h>

#include <QtGlobal>
#include <cstdio>
#include <utility>

#include "desktop/SoundDevice.h"

namespace torvella {
namespace {

// How often a device that mixes is looked at: whether it is still there, whether it idles.
constexpr auto kWatchEvery = std::chrono::milliseconds(100);

void SayOnStandardError(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
}

// ALSA's own error handler, which writes each failure of a machine without a sound card to the
// standard error, in C's variadic form.
// NOLINTNEXTLINE(cert-dcl50-cpp): the type is ALSA's; nothing is read of the arguments.
void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

// OpenAL Soft loads ALSA's library at its first call: loaded first and kept, it is the same
// library, already told to keep quiet. Done on the sound thread, so that loading ALSA costs
// the start of the program nothing; a player who asked OpenAL Soft for its lines hears ALSA's too.
void QuietAlsa() {
    if (qgetenv("ALSOFT_LOGLEVEL") != "0") {
        return;
    }
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa == nullptr) {
        return;
    }
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): dlsym's pointer, typed.
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        set(IgnoreAlsaError);
    }
}

void RunSoundThread(const std::shared_ptr<SoundMailbox>& mailbox,
                    const std::vector<std::string>& cues,
                    const std::function<QByteArray(const std::string&)>& bytes,
                    const SoundEngine::Options& options) {
    using Status = SoundMailbox::Status;
    SoundDevice device(options.say ? options.say : SayOnStandardError, options.idle);
    QuietAlsa();
    if (!device.Open()) {
        mailbox->SetStatus(Status::Silent);
        return;
    }
    device.Load(cues, bytes);
    mailbox->SetStatus(Status::Running);
    while (true) {
        // A paused device has nothing to watch until it is asked to play.
        const auto requests =
            mailbox->Take(device.Paused() ? std::nullopt : std::optional(kWatchEvery));
        if (!requests) {
            return;
        }
        for (const SoundMailbox::Request& request : *requests) {
            device.Handle(request);
        }
        device.Watch();
        if (device.Gone()) {
            mailbox->SetStatus(Status::Silent);
            return;
        }
        mailbox->SetStatus(device.Paused() ? Status::Idle : Status::Running);
        mailbox->Done(requests->size());
    }
}

}  // namespace

SoundEngine::SoundEngine(std::vector<std::string> cues,
                         std::function<QByteArray(const std::string&)> bytes, Options options)
    : mailbox_(std::make_shared<SoundMailbox>()), endWait_(options.endWait) {
    thread_ = std::thread([mailbox = mailbox_, cues = std::move(cues), bytes = std::move(bytes),
                           options = std::move(options)] {
        RunSoundThread(mailbox, cues, bytes, options);
        mailbox->Finish();
    });
}

SoundEngine::~SoundEngine() {
    mailbox_->Stop();
    if (mailbox_->Finished(endWait_)) {
        thread_.join();
    } else {
        thread_.detach();
    }
}

void SoundEngine::QuietLibraryLog() {
    if (!qEnvironmentVariableIsSet("ALSOFT_LOGLEVEL")) {
        qputenv("ALSOFT_LOGLEVEL", "0");
    }
}

void SoundEngine::Play(const std::string& cue, float gain) {
    Post(SoundMailbox::Request::Kind::Play, cue, gain);
}

void SoundEngine::Loop(const std::string& cue, float gain) {
    Post(SoundMailbox::Request::Kind::Loop, cue, gain);
}

void SoundEngine::StopLoop() {
    Post(SoundMailbox::Request::Kind::StopLoop, {}, 0.0F);
}

void SoundEngine::Silence() {
    Post(SoundMailbox::Request::Kind::Silence, {}, 0.0F);
}

void SoundEngine::Post(SoundMailbox::Request::Kind kind, const std::string& cue, float gain) {
    mailbox_->Post({.kind = kind, .cue = cue, .gain = gain, .asked = SoundMailbox::Clock::now()});
}

}  // namespace torvella
