// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/fuzz/NumberTextChecks.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>

#include "rules/NumberText.h"

namespace torvella {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

std::string withoutBlanks(std::string_view text) {
    std::string kept;
    for (char c : text) {
        if (!isBlank(c)) {
            kept.push_back(c);
        }
    }
    return kept;
}

std::string describe(double value) {
    std::ostringstream out;
    out.precision(std::numeric_limits<double>::max_digits10);
    out << value;
    return out.str();
}

}  // namespace

void NumberTextChecks::CheckRead(std::string_view text) {
    const double value = NumberText::Read(text);
    if (!std::isfinite(value)) {
        Fail("the text read as " + describe(value), text);
    }
    const double unblanked = NumberText::Read(withoutBlanks(text));
    if (unblanked != value) {
        Fail("without its blanks the text read as " + describe(unblanked) + ", with them as " +
                 describe(value),
             text);
    }
    CheckAgainstLibrary(text, value);
    CheckWritten(value);
}

// strtod reads a text of digits, signs, points and exponents as a number text does once its
// blanks are out and 'd' stands for 'e', save that it overflows to infinity where a number
// text stops at the largest double. Other texts (hex, "inf", "nan") it reads its own way.
void NumberTextChecks::CheckAgainstLibrary(std::string_view text, double value) {
    std::string plain;
    for (char c : text) {
        if (isBlank(c)) {
            continue;
        }
        if (c == 'd' || c == 'D') {
            c = 'e';
        }
        if (std::string_view("0123456789+-.eE").find(c) == std::string_view::npos) {
            return;
        }
        plain.push_back(c);
    }
    double expected = std::strtod(plain.c_str(), nullptr);
    if (std::isinf(expected)) {
        expected = std::copysign(std::numeric_limits<double>::max(), expected);
    }
    if (expected != value) {
        Fail("the text read as " + describe(value) + ", strtod reads " + describe(expected), text);
    }
}

void NumberTextChecks::CheckWritten(double value) {
    if (!std::isfinite(value)) {
        return;
    }
    const std::string text = NumberText::Write(value);
    if (!IsPlainDigits(text)) {
        Fail("the value " + describe(value) + " was written as no plain number", text);
    }
    const double back = NumberText::Read(text);
    if (back != value) {
        Fail("the value " + describe(value) + " read back as " + describe(back), text);
    }
}

void NumberTextChecks::CheckWritten(std::int16_t value) {
    const std::string text = NumberText::Write(value);
    if (text != std::to_string(value)) {
        Fail("the value " + std::to_string(value) + " was written otherwise", text);
    }
    if (NumberText::Read(text) != value) {
        Fail("the value " + std::to_string(value) + " read back otherwise", text);
    }
}

// A minus sign only before a value other than zero, no needless leading zero, and a
// fraction only where it has a digit other than a trailing zero.
bool NumberTextChecks::IsPlainDigits(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = text.substr(negative ? 1 : 0);
    const std::size_t point = digits.find('.');
    const std::string_view whole = digits.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : digits.substr(point + 1);
    const auto allDigits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (!allDigits(whole) || (whole.size() > 1 && whole.front() == '0')) {
        return false;
    }
    if (point != std::string_view::npos && (!allDigits(fraction) || fraction.back() == '0')) {
        return false;
    }
    return !(negative && whole == "0" && fraction.empty());
}

void NumberTextChecks::Fail(const std::string& what, std::string_view input) {
    std::fprintf(stderr, "number text check failed: %s\n  text: \"%.*s\"\n", what.c_str(),
                 static_cast<int>(input.size()), input.data());
    std::abort();
}

}  // namespace torvella
