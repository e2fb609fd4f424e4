#include "Checked.h"

#include <cmath>
#include <limits>

#include "RuntimeError.h"

namespace torvella {

void Checked::Increment(std::uint8_t& counter) {
    if (counter == std::numeric_limits<std::uint8_t>::max()) {
        throw RuntimeError(RuntimeError::Code::Overflow);
    }
    ++counter;
}

std::size_t Checked::Index(std::size_t index, std::size_t size) {
    if (index >= size) {
        throw RuntimeError(RuntimeError::Code::SubscriptOutOfRange);
    }
    return index;
}

double Checked::Finite(double value) {
    if (!std::isfinite(value)) {
        throw RuntimeError(RuntimeError::Code::FloatingPointFault);
    }
    return value;
}

float Checked::Finite(float value) {
    if (!std::isfinite(value)) {
        throw RuntimeError(RuntimeError::Code::FloatingPointFault);
    }
    return value;
}

}  // namespace torvella
