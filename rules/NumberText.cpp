// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace torvella {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The characters of the number at the front of a text, blanks dropped and ready for
// from_chars: "-12.5e3" from " - 1 2.5E3xyz".
class NumberScanner {
  public:
    explicit NumberScanner(std::string_view text) {
        for (char c : text) {
            if (!isBlank(c)) {
                chars_.push_back(c);
            }
        }
    }

    // Empty when the text does not begin with a number.
    std::string Scan() {
        std::string number;
        if (Peek() == '-' || Peek() == '+') {
            if (Take() == '-') {
                number.push_back('-');
            }
        }
        std::size_t digits = TakeDigits(number);
        if (Peek() == '.') {
            number.push_back(Take());
            digits += TakeDigits(number);
        }
        if (digits == 0) {
            return {};
        }
        TakeExponent(number);
        return number;
    }

  private:
    char Peek(std::size_t ahead = 0) const {
        return pos_ + ahead < chars_.size() ? chars_[pos_ + ahead] : '\0';
    }
    char Take() { return chars_[pos_++]; }

    std::size_t TakeDigits(std::string& number) {
        std::size_t count = 0;
        while (isDigit(Peek())) {
            number.push_back(Take());
            ++count;
        }
        return count;
    }

    void TakeExponent(std::string& number) {
        const char marker = Peek();
        if (marker != 'e' && marker != 'E' && marker != 'd' && marker != 'D') {
            return;
        }
        const bool signed_ = Peek(1) == '-' || Peek(1) == '+';
        if (!isDigit(Peek(signed_ ? 2 : 1))) {
            return;
        }
        Take();
        number.push_back('e');
        if (signed_ && Take() == '-') {
            number.push_back('-');
        }
        TakeDigits(number);
    }

    std::string chars_;
    std::size_t pos_ = 0;
};

// An exponent past this decides the magnitude alone, whatever the digits; clamped to it, the
// sum with the digits' count (which the text's length bounds) cannot overflow.
constexpr long long kDecisiveExponent = std::numeric_limits<long long>::max() / 2;

long long clampedExponent(std::string_view digits) {
    long long exponent = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    if (error == std::errc::result_out_of_range) {
        return digits.front() == '-' ? -kDecisiveExponent : kDecisiveExponent;
    }
    return std::clamp(exponent, -kDecisiveExponent, kDecisiveExponent);
}

// from_chars reports a number beyond a double's range without a value: past the largest
// double it saturates, below the smallest it is zero.
double outOfRange(std::string_view number) {
    const bool negative = !number.empty() && number.front() == '-';
    long long magnitude = 0;
    bool seenNonZero = false;
    bool afterPoint = false;
    std::size_t i = negative ? 1 : 0;
    for (; i < number.size() && number[i] != 'e'; ++i) {
        const char c = number[i];
        if (c == '.') {
            afterPoint = true;
        } else if (!seenNonZero && c == '0') {
            magnitude -= afterPoint ? 1 : 0;
        } else {
            seenNonZero = true;
            magnitude += afterPoint ? 0 : 1;
        }
    }
    if (i < number.size()) {
        magnitude += clampedExponent(number.substr(i + 1));
    }
    const double value = magnitude > 0 ? std::numeric_limits<double>::max() : 0.0;
    return negative ? -value : value;
}

// A text as the game writes its figures ("-12", "0.5") is its own number, read without the
// scanner's copy: most of what the rules read on every tick.
bool isPlainNumber(std::string_view text) {
    if (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view("0") : text.substr(point + 1);
    return !whole.empty() && !fraction.empty() &&
           std::all_of(whole.begin(), whole.end(), isDigit) &&
           std::all_of(fraction.begin(), fraction.end(), isDigit);
}

}  // namespace

double NumberText::Read(std::string_view text) {
    std::string scanned;
    std::string_view number = text;
    if (!isPlainNumber(text)) {
        scanned = NumberScanner(text).Scan();
        number = scanned;
    }
    if (number.empty()) {
        return 0.0;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        return outOfRange(number);
    }
    return value;
}

std::string NumberText::Write(double value) {
    if (value == 0.0) {
        return "0";
    }
    if (value == std::trunc(value) && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    std::array<char, 1100> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed);
    return {buffer.data(), end};
}

std::string NumberText::Write(std::int16_t value) {
    return std::to_string(value);
}

}  // namespace torvella
