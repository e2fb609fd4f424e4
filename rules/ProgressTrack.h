// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace torvella {

// The progress bar of a timed job, held as the two shapes that show it: the track Shape1 of
// a fixed width and the fill SCurrent that grows across it. The fill is single precision and
// is compared unrounded, so a job completes on the very tick its fill reaches the track's
// width and never a tick later.
class ProgressTrack {
  public:
    static constexpr float kStartWidth = 15.0F;

    explicit ProgressTrack(float shape1Width) : shape1Width_(shape1Width) {}

    // Shows the track with the fill where the last job left it: at the start width.
    void Show();
    // A fill that is no longer a finite number is a run-time error, not a silent full track.
    void Grow(float growth);
    bool Full() const { return SCurrentWidth >= shape1Width_; }
    // Hides the track and sets the fill back to the start width for the next job.
    void Reset();

    bool Shape1Visible = false;
    bool SCurrentVisible = false;
    float SCurrentWidth = kStartWidth;

  private:
    float shape1Width_;
};

}  // namespace torvella
