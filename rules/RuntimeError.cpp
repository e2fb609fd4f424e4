// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/RuntimeError.h"

#include "rules/ForTranslation.h"

namespace torvella {
namespace {

// Each code maps to the runtime's own wording, its number and its name, and each message goes
// through ForTranslation.
std::string describe(RuntimeError::Code code) {
    switch (code) {
        case RuntimeError::Code::Overflow:
            return ForTranslation("Runtime", "Run-time error '6': Overflow");
        case RuntimeError::Code::SubscriptOutOfRange:
            return ForTranslation("Runtime", "Run-time error '9': Subscript out of range");
        case RuntimeError::Code::FloatingPointFault:
            return ForTranslation("Runtime", "Run-time error '16': Floating-point fault");
    }
    // This is reached only by a Code value outside the three named ones, for example one cast from
    // another integer, and it gives the bare message.
    return ForTranslation("Runtime", "Run-time error");
}

}  // namespace

// The message is built before the base is constructed, so what() gives the described text and
// code() gives the value it was built from.
RuntimeError::RuntimeError(Code code) : std::runtime_error(describe(code)), code_(code) {}

}  // namespace torvella
