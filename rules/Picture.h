// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace torvella {

// A picture as the rules see it: only its handle. The empty picture has handle 0; every
// stored picture has its own non-zero handle, and assigning a picture shares the handle.
class Picture {
  public:
    constexpr Picture() = default;
    constexpr explicit Picture(std::uint32_t handle) : handle_(handle) {}

    constexpr std::uint32_t Handle() const { return handle_; }
    constexpr bool IsEmpty() const { return handle_ == 0; }

    friend constexpr bool operator==(Picture, Picture) = default;

  private:
    std::uint32_t handle_ = 0;
};

}  // namespace torvella
