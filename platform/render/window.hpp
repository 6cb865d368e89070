// The desktop window: plays the current engine in real time, one engine frame per displayed
// frame (vsync), with desktop input (desktop_input.hpp) and, given a mixer, sound.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/render/desktop_input.hpp"

namespace pf {

class Canvas;
class Engine;
class InputScript;

// Fills `frames` interleaved stereo samples (floats, -1..1, pre-zeroed) at sample_rate Hz. It
// runs on the audio device's own thread, so it must guard what it shares with the game.
using AudioMixer = std::function<void(float* stereo_out, int frames, int sample_rate)>;

struct WindowSettings {
  int width = 1280;  // pixels; the window can be resized afterwards
  int height = 720;
  std::string title = "bikegame";
  bool vsync = true;
  // Frames are spaced to at most this many per second, so a display without a working vsync
  // does not spin; 0 runs flat out.
  int max_fps = 300;
  uint64_t max_frames = 0;  // stop after this many frames; 0 plays until the window closes
  double max_seconds = 0;   // stop after this much real time; 0 plays until the window closes
  AudioMixer mixer;         // empty: no audio device is opened
  // Called after each frame is drawn and before it is shown (screenshots).
  std::function<void(Canvas&)> after_frame;
  KeyTargets key_targets;         // the touch target each key holds; none by default
  InputScript* record = nullptr;  // given: what the player presses is added to it
};

// Opens the window and plays until it is closed (or a limit is reached), then flushes the
// store and closes the window. Returns 0, or 1 when no window could be opened (reported).
int run_window(Engine& engine, const WindowSettings& settings);

}  // namespace pf
