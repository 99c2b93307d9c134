#pragma once

// The parts of the benchmark. Each prints its figures, and throws if it cannot take them.
namespace bench {

// first_frame_ratio and playable_ratio.
void MeasureLaunch();
// frame_p99_ms, frame_max_ms, scene_change_ms and swipe_lag_frames.
void MeasurePlay();
// call_ratio.
void MeasureCalls();
// extra_memory_mb and growth_percent.
void MeasureMemory();
// idle_frames.
void MeasureIdle();

}  // namespace bench
