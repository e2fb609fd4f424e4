// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/SoundDevice.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "desktop/WavCue.h"

namespace torvella {
namespace {

// A cue asked for while the device was still opening, or busy, is late past this: it would
// come after what it tells of, so it is left out.
constexpr auto kLate = std::chrono::milliseconds(250);

constexpr const char* kCannotPlay =
    "torvella: the sound device cannot play; the game plays without sound";

// What OpenAL Soft offers as an extension, looked up by name.
template <class Function>
Function DeviceFunction(ALCdevice* device, const char* extension, const char* name) {
    // Null when the device lacks the extension; Watch pauses only through a pause_ that is not
    // null.
    if (alcIsExtensionPresent(device, extension) != ALC_TRUE) {
        return nullptr;
    }
    // OpenAL hands every function back as a plain pointer, to be cast to its own type.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
    return reinterpret_cast<Function>(alcGetProcAddress(device, name));
}

}  // namespace

// idle: how long no source may play before Watch pauses the device.
SoundDevice::SoundDevice(Say say, Clock::duration idle) : say_(std::move(say)), idle_(idle) {}

SoundDevice::~SoundDevice() {
    Close();
}

// A failure at any step goes through Fail, which marks the device gone so that Handle and Watch do
// nothing more; whatever was made so far is freed by Close.
bool SoundDevice::Open() {
    device_ = alcOpenDevice(nullptr);
    if (device_ == nullptr) {
        Fail("torvella: no sound device; the game plays without sound");
        return false;
    }
    context_ = alcCreateContext(device_, nullptr);
    if (context_ == nullptr || alcMakeContextCurrent(context_) != ALC_TRUE) {
        Fail(kCannotPlay);
        return false;
    }
    pause_ = DeviceFunction<LPALCDEVICEPAUSESOFT>(device_, "ALC_SOFT_pause_device",
                                                  "alcDevicePauseSOFT");
    resume_ = DeviceFunction<LPALCDEVICERESUMESOFT>(device_, "ALC_SOFT_pause_device",
                                                    "alcDeviceResumeSOFT");
    // Without ALC_EXT_disconnect, Watch cannot ask and takes the device as still connected.
    watchesConnection_ = alcIsExtensionPresent(device_, "ALC_EXT_disconnect") == ALC_TRUE;
    alGenSources(static_cast<ALsizei>(voices_.size()), voices_.data());
    alGenSources(1, &loop_);
    alSourcei(loop_, AL_LOOPING, AL_TRUE);
    lastHeard_ = Clock::now();
    if (alGetError() != AL_NO_ERROR) {
        Fail(kCannotPlay);
        return false;
    }
    return true;
}

// A cue whose bytes WavCue cannot read, or whose data OpenAL refuses, is left out of buffers_, and
// playing it later does nothing. The size is in bytes: 22050 samples make 44100.
void SoundDevice::Load(const std::vector<std::string>& cues,
                       const std::function<QByteArray(const std::string&)>& bytes) {
    for (const std::string& name : cues) {
        const std::optional<WavCue> cue = WavCue::Read(bytes(name));
        if (!cue) {
            continue;
        }
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        const auto size = static_cast<ALsizei>(cue->Samples().size() * sizeof(std::int16_t));
        alBufferData(buffer, cue->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     cue->Samples().data(), size, cue->SampleRate());
        if (alGetError() == AL_NO_ERROR) {
            buffers_.emplace(name, buffer);
        } else {
            alDeleteBuffers(1, &buffer);
        }
    }
}

void SoundDevice::Handle(const SoundMailbox::Request& request) {
    using Kind = SoundMailbox::Request::Kind;
    // After Fail every request is dropped; of the others, only a Play can be too late.
    if (gone_) {
        return;
    }
    switch (request.kind) {
        case Kind::Play:
            // A Play asked 300 ms ago is past kLate and left out; one asked 100 ms ago plays.
            if (Clock::now() - request.asked <= kLate) {
                Play(request.cue, request.gain);
            }
            break;
        case Kind::Loop:
            Loop(request.cue, request.gain);
            break;
        case Kind::StopLoop:
            StopLoop();
            break;
        case Kind::Silence:
            Silence();
            break;
    }
}

void SoundDevice::Watch() {
    // A paused device is not checked, neither for its connection nor for idleness, until Wake
    // resumes it.
    if (gone_ || paused_) {
        return;
    }
    ALCint connected = ALC_TRUE;
    if (watchesConnection_) {
        alcGetIntegerv(device_, ALC_CONNECTED, 1, &connected);
    }
    if (connected != ALC_TRUE) {
        Fail("torvella: the sound device is gone; the game plays on without sound");
        return;
    }
    const Clock::time_point now = Clock::now();
    // Any sound playing restarts the idle count; once idle_ has passed in silence, the device is
    // paused where the extension allows.
    if (AnyPlaying()) {
        lastHeard_ = now;
    } else if (pause_ != nullptr && now - lastHeard_ >= idle_) {
        pause_(device_);
        paused_ = true;
    }
}

void SoundDevice::Play(const std::string& cue, float gain) {
    const auto buffer = buffers_.find(cue);
    // An unknown cue or no gain neither plays nor wakes the device.
    if (buffer == buffers_.end() || gain <= 0.0F) {
        return;
    }
    Wake();
    const ALuint voice = FreeVoice();
    // Stopped first, so that a voice taken from a sound still playing can take the new buffer and
    // start over.
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer->second));
    alSourcef(voice, AL_GAIN, gain);
    alSourcePlay(voice);
}

void SoundDevice::Loop(const std::string& cue, float gain) {
    const auto buffer = buffers_.find(cue);
    if (buffer == buffers_.end()) {
        return;
    }
    // A loop heard at no volume would keep the device mixing for nothing.
    if (gain <= 0.0F) {
        StopLoop();
        return;
    }
    Wake();
    // The same cue keeps its buffer and place and takes only the new gain; another cue stops the
    // loop and starts from its own beginning.
    if (cue != looping_) {
        alSourceStop(loop_);
        alSourcei(loop_, AL_BUFFER, static_cast<ALint>(buffer->second));
        looping_ = cue;
    }
    alSourcef(loop_, AL_GAIN, gain);
    if (!Playing(loop_)) {
        alSourcePlay(loop_);
    }
}

void SoundDevice::StopLoop() {
    if (Playing(loop_)) {
        // Paused rather than stopped, with looping_ kept, so that Loop for the same cue goes on
        // from here.
        alSourcePause(loop_);
    }
}

void SoundDevice::Silence() {
    alSourceStopv(static_cast<ALsizei>(voices_.size()), voices_.data());
    // A stopped loop starts from its beginning at the next Loop, because looping_ still names the
    // cue and its buffer stays bound.
    alSourceStop(loop_);
}

// A voice that is quiet, or else the one that has played longest.
ALuint SoundDevice::FreeVoice() {
    // If voices started at 10, 4 and 7 all play, index 1 is taken; a quiet voice is taken at once,
    // even when an older one came before it.
    std::size_t chosen = 0;
    for (std::size_t index = 0; index < voices_.size(); ++index) {
        if (!Playing(voices_.at(index))) {
            chosen = index;
            break;
        }
        if (started_.at(index) < started_.at(chosen)) {
            chosen = index;
        }
    }
    started_.at(chosen) = Clock::now();
    return voices_.at(chosen);
}

bool SoundDevice::Playing(ALuint source) const {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // A paused or stopped source counts as not playing.
    return state == AL_PLAYING;
}

bool SoundDevice::AnyPlaying() const {
    return Playing(loop_) ||
           std::any_of(voices_.begin(), voices_.end(), [this](ALuint v) { return Playing(v); });
}

void SoundDevice::Wake() {
    lastHeard_ = Clock::now();
    if (paused_) {
        resume_(device_);
        paused_ = false;
    }
}

void SoundDevice::Fail(const std::string& line) {
    // Only the first failure is said, however many follow.
    if (!gone_) {
        say_(line);
    }
    gone_ = true;
}

void SoundDevice::Close() {
    // Sources are deleted before the buffers they hold, and the context is made not current before
    // it is destroyed; the device is closed on its own, since Open can fail after opening it but
    // before a context exists.
    if (context_ != nullptr) {
        Silence();
        alDeleteSources(static_cast<ALsizei>(voices_.size()), voices_.data());
        alDeleteSources(1, &loop_);
        for (const auto& [name, buffer] : buffers_) {
            alDeleteBuffers(1, &buffer);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        context_ = nullptr;
    }
    if (device_ != nullptr) {
        alcCloseDevice(device_);
        device_ = nullptr;
    }
}

}  // namespace torvella
