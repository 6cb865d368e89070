// The desktop window on SDL2: events in, one engine frame, the canvas out to the screen.
#include "platform/render/window.hpp"

#include <SDL2/SDL.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/input/input.hpp"
#include "platform/os/application.hpp"
#include "platform/os/links.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/desktop_input.hpp"
#include "platform/render/frame_drawer.hpp"
#include "platform/render/screen_mode.hpp"
#include "platform/sdk/share_bridge.hpp"
#include "platform/storage/key_value_store.hpp"

namespace pf {
namespace {

// Plays an engine in an SDL window. run_window opens a Screen, starts an AudioOut if there is a
// mixer, and hands both input and drawing to a WindowLoop. The loop alternates between emptying
// SDL's event queue into the desktop input and running one frame, which waits, steps the engine,
// draws into the canvas and passes it to Screen::show. It ends as soon as either half returns
// false. AudioOut::fill is the exception to this single line of control, since SDL calls it on the
// audio thread.
std::optional<Key> key_of(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Return;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_r:
      return Key::R;
    case SDLK_RSHIFT:
      return Key::RightShift;
    case SDLK_RCTRL:
      return Key::RightCtrl;
    default:
      return std::nullopt;
  }
}

// SDL numbers the middle button 2 and the right one 3, so the order is swapped here and not just
// shifted by one. A result of -1 makes on_mouse_button drop the event.
int button_of(Uint8 sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

// Sound out through SDL: the device pulls samples from the mixer on its own thread.
class AudioOut {
 public:
  // Sound is optional: a failure is logged and leaves device_ at 0, and the game goes on without
  // it.
  explicit AudioOut(AudioMixer mixer) : mixer_(std::move(mixer)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      log::info(std::string("audio: no audio system (") + SDL_GetError() + "); playing silent");
      return;
    }
    // Set before the device is opened, so the destructor gives the subsystem back even when no
    // device could be had.
    started_ = true;
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    // Counted in stereo frames, not bytes or single floats: 1024 at 48000 Hz is about 21 ms of
    // sound per callback.
    want.samples = 1024;
    want.callback = &AudioOut::fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the device really takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
      log::info(std::string("audio: no audio device (") + SDL_GetError() + "); playing silent");
      return;
    }
    // The device opens paused, so fill() cannot run before the unpausing below; rate_ has to be
    // set by then because the audio thread reads it.
    rate_ = have.freq;
    SDL_PauseAudioDevice(device_, 0);
  }
  // Closing the device ends the callbacks, which must happen while mixer_ is still alive; members
  // are destroyed only after this body.
  ~AudioOut() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  // SDL holds this object's address as the callback's user data, so the object must stay where it
  // was built.
  AudioOut(const AudioOut&) = delete;
  AudioOut& operator=(const AudioOut&) = delete;

 private:
  // len is in bytes. One stereo frame is two 4-byte floats, so 8192 bytes make 1024 frames. SDL2
  // does not clear the buffer itself, hence the memset, which gives the mixer silence to add to.
  static void fill(void* user, Uint8* stream, int len) {
    auto* self = static_cast<AudioOut*>(user);
    std::memset(stream, 0, static_cast<size_t>(len));
    const int frames = len / static_cast<int>(2 * sizeof(float));
    self->mixer_(reinterpret_cast<float*>(stream), frames, self->rate_);
  }

  AudioMixer mixer_;
  bool started_ = false;
  SDL_AudioDeviceID device_ = 0;
  int rate_ = 48000;
};

// The window, its renderer and the texture the canvas goes through on its way to the screen.
class Screen {
 public:
  // On failure the reason is logged and whatever was already made stays in the members for the
  // destructor to free.
  bool open(const WindowSettings& s) {
    window_ = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               s.width, s.height, SDL_WINDOW_RESIZABLE);
    if (!window_) return fail("cannot open a window");
    const Uint32 sync = s.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    // Falls back step by step: hardware with the wanted vsync, software with it, then software
    // without, since a renderer may be refused over vsync alone.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | sync);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | sync);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return fail("cannot draw into the window");
    // SDL keeps the screen awake by default; the game says when it should (follow()).
    SDL_EnableScreenSaver();
    return true;
  }

  // Follows the game's screen switches: full screen (the desktop's size, not a mode change)
  // and the screen's sleep.
  void follow(const ScreenMode& mode) {
    // Both switches are compared with the state last applied, so SDL is called on a change and not
    // once per frame. never_sleep_ starts false, which matches the screen saver being enabled in
    // open().
    if (mode.never_sleep() != never_sleep_) {
      never_sleep_ = mode.never_sleep();
      if (never_sleep_)
        SDL_DisableScreenSaver();
      else
        SDL_EnableScreenSaver();
    }
    if (mode.full_screen() == full_screen_) return;
    full_screen_ = mode.full_screen();
    SDL_SetWindowFullscreen(window_, full_screen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }

  // Runs in reverse order of creation: the texture belongs to the renderer, and the renderer to
  // the window. Each may be null after a failed open().
  ~Screen() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
  }

  void show(const Canvas& canvas) {
    const PixelView px = canvas.pixels();
    if (!px.data) return;
    // The texture is kept between frames and made anew when the canvas changes size. If making it
    // fails, texture_ stays null and the next frame tries again.
    if (!texture_ || tex_w_ != px.width || tex_h_ != px.height) {
      if (texture_) SDL_DestroyTexture(texture_);
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                   px.width, px.height);
      tex_w_ = px.width;
      tex_h_ = px.height;
      if (!texture_) {
        log::error(std::string("window: cannot make the frame texture: ") + SDL_GetError());
        return;
      }
    }
    SDL_UpdateTexture(texture_, nullptr, px.data, px.pitch);
    SDL_RenderClear(renderer_);
    // Null rectangles stretch the whole texture over the whole window.
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }

 private:
  bool fail(const char* what) {
    log::error(std::string("window: ") + what + ": " + SDL_GetError());
    return false;
  }

  SDL_Window* window_ = nullptr;
  // The full-screen state last handed to SDL, not the one the game wants now.
  bool full_screen_ = false;
  bool never_sleep_ = false;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int tex_w_ = 0, tex_h_ = 0;
};

// One window session: SDL's events into the desktop input, then one engine frame drawn and
// shown, paced to the display.
class WindowLoop {
 public:
  WindowLoop(Engine& engine, const WindowSettings& settings, Screen& screen)
      : engine_(engine),
        settings_(settings),
        screen_(screen),
        input_(engine.system<Input>()),
        desktop_(input_, settings.key_targets),
        drawer_(engine.system<FrameDrawer>()),
        w_(std::max(1, settings.width)),
        h_(std::max(1, settings.height)),
        canvas_(w_, h_),
        ticks_per_us_(static_cast<double>(SDL_GetPerformanceFrequency()) * 1e-6),
        // Applied even with vsync: some drivers claim it and do not wait (the dummy one).
        min_frame_us_(settings.max_fps <= 0 ? 0 : 1000000 / settings.max_fps) {
    // The input has to know the window's size before the first events are turned into positions;
    // on_window_event keeps it up to date afterwards.
    input_.set_screen_size(w_, h_);
    desktop_.record_into(settings.record);
  }

  void run() {
    // start_ stays put for the max_seconds limit, while pace() moves last_ on with each frame.
    start_ = last_ = SDL_GetPerformanceCounter();
    while (poll_events() && frame()) {
    }
  }

 private:
  // False once the window is closed.
  bool poll_events() {
    SDL_Event e;
    // A close request does not stop the draining: the remaining events are still handled, and the
    // loop then ends without running another frame.
    bool open = true;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          open = false;
          break;
        case SDL_WINDOWEVENT:
          // The call stands left of && so that it runs even when open is already false.
          open = on_window_event(e.window) && open;
          break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
          on_key(e.key);
          break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          on_mouse_button(e.button);
          break;
        case SDL_MOUSEMOTION:
          // SDL also reports touches as made-up mouse events. The finger events handle those, so
          // letting them through here would count one touch twice.
          if (e.motion.which != SDL_TOUCH_MOUSEID)
            desktop_.mouse_move(
                from_window(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
          break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
          on_finger(e.type, e.tfinger);
          break;
        default:
          break;
      }
    }
    return open;
  }

  // False when the window is being closed.
  bool on_window_event(const SDL_WindowEvent& e) {
    switch (e.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        // Kept at 1 or more, as in the constructor. The canvas, the input and the w_ and h_ used
        // for converting positions must change together, or presses would land in the wrong place.
        w_ = std::max(1, e.data1);
        h_ = std::max(1, e.data2);
        canvas_.resize(w_, h_);
        input_.set_screen_size(w_, h_);
        return true;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        desktop_.release_all();  // keys let go elsewhere never come back up here
        return true;
      case SDL_WINDOWEVENT_MINIMIZED:
        // Only the engine's pause state changes; the loop itself goes on calling frame() while
        // minimized.
        engine_.set_app_paused(true);
        return true;
      case SDL_WINDOWEVENT_RESTORED:
        engine_.set_app_paused(false);
        return true;
      case SDL_WINDOWEVENT_CLOSE:
        return false;
      default:
        return true;
    }
  }

  void on_key(const SDL_KeyboardEvent& e) {
    // SDL repeats the key-down event while a key is held; only the first one counts as a press.
    if (e.repeat) return;
    const std::optional<Key> k = key_of(e.keysym.sym);
    if (!k) return;
    if (e.type == SDL_KEYDOWN)
      desktop_.key_down(*k);
    else
      desktop_.key_up(*k);
  }

  void on_mouse_button(const SDL_MouseButtonEvent& e) {
    if (e.which == SDL_TOUCH_MOUSEID) return;  // the finger events carry it
    const int b = button_of(e.button);
    if (b < 0) return;
    const Vec2 px = from_window(static_cast<float>(e.x), static_cast<float>(e.y));
    if (e.type == SDL_MOUSEBUTTONDOWN)
      desktop_.mouse_down(px, b);
    else
      desktop_.mouse_up(px, b);
  }

  void on_finger(Uint32 type, const SDL_TouchFingerEvent& e) {
    if (e.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse events carry it
    // Finger positions are fractions of the window with y going down, so y = 0.25 in a window 720
    // high becomes 540 from the bottom.
    const Vec2 px{e.x * static_cast<float>(w_), (1 - e.y) * static_cast<float>(h_)};
    if (type == SDL_FINGERDOWN)
      desktop_.finger_down(e.fingerId, px);
    else if (type == SDL_FINGERMOTION)
      desktop_.finger_move(e.fingerId, px);
    else
      desktop_.finger_up(e.fingerId);
  }

  // Window pixels count from the top left; the engine's from the bottom left.
  Vec2 from_window(float x, float y) const { return {x + 0.5f, static_cast<float>(h_) - y - 0.5f}; }

  // Real time since the last frame, microseconds, after waiting out the shortest frame.
  int64_t pace() {
    auto since_last = [&](Uint64 now) {
      return static_cast<int64_t>(static_cast<double>(now - last_) / ticks_per_us_);
    };
    Uint64 now = SDL_GetPerformanceCounter();
    // The first frame is given 16666 microseconds, as if running at 60 frames a second.
    int64_t dt_us = frames_ == 0 ? 1000000 / 60 : since_last(now);  // the first has no before
    // With max_fps 300 the shortest frame is 3333 microseconds. If 1000 have passed, the wait is
    // 2333 / 1000 = 2 whole milliseconds, the rest being cut off. Time is then measured again, so
    // the engine gets what really passed and not the planned amount.
    if (dt_us < min_frame_us_) {
      SDL_Delay(static_cast<Uint32>((min_frame_us_ - dt_us) / 1000));
      now = SDL_GetPerformanceCounter();
      dt_us = since_last(now);
    }
    last_ = now;
    return dt_us;
  }

  // Runs, draws and shows one frame; false once a limit is reached.
  bool frame() {
    const int64_t dt_us = pace();
    // Comes before the step, while the engine's clock has not yet moved, so dt_us is added by hand
    // to date the input by the frame that is about to use it.
    desktop_.stamp_recorded(engine_.real_now_us() + dt_us);
    engine_.step_frame_real(dt_us);
    // Follows the step, so a switch the game makes in this frame is applied before the frame is
    // shown.
    screen_.follow(engine_.system<ScreenMode>());
    drawer_.draw_frame(canvas_);
    if (settings_.after_frame) settings_.after_frame(canvas_);
    screen_.show(canvas_);
    ++frames_;
    // The limits are tested after showing, so the last frame does reach the screen: max_frames = 1
    // shows exactly one.
    if (engine_.system<Application>().quit_requested()) return false;
    if (settings_.max_frames > 0 && frames_ >= settings_.max_frames) return false;
    // last_ was taken in pace(), so the time spent on this frame's own work is not yet included.
    const double elapsed_s = static_cast<double>(last_ - start_) / ticks_per_us_ * 1e-6;
    return settings_.max_seconds <= 0 || elapsed_s < settings_.max_seconds;
  }

  Engine& engine_;
  // Held by reference, so the settings must outlive the loop.
  const WindowSettings& settings_;
  Screen& screen_;
  Input& input_;
  DesktopInput desktop_;
  FrameDrawer& drawer_;
  // Declared ahead of canvas_, whose initialiser reads them; members are initialised in
  // declaration order.
  int w_, h_;
  Canvas canvas_;
  const double ticks_per_us_;
  const int64_t min_frame_us_;
  Uint64 start_ = 0, last_ = 0;
  uint64_t frames_ = 0;
};

}  // namespace

int run_window(Engine& engine, const WindowSettings& settings) {
  // SDL must be told that main is set up when the program does not go through SDL's own main
  // wrapper.
  SDL_SetMainReady();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    log::error(std::string("window: no video system: ") + SDL_GetError());
    return 1;
  }
  int result = 0;
  {
    // The block makes the window and the sound go away before SDL's video system is shut down
    // below. The audio, declared later, is destroyed first.
    Screen screen;
    if (screen.open(settings)) {
      std::unique_ptr<AudioOut> audio;
      if (settings.mixer) audio = std::make_unique<AudioOut>(settings.mixer);
      // Outside links and shares go to the desktop while the window is open.
      engine.system<Links>().set_opener(
          [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
      engine.system<sdk::ShareBridge>().set_clipboard(
          [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
      WindowLoop(engine, settings, screen).run();
      // Both hooks call into SDL, so they are taken out before it shuts down.
      engine.system<Links>().set_opener(nullptr);
      engine.system<sdk::ShareBridge>().set_clipboard(nullptr);
    } else {
      result = 1;
    }
  }
  // Reached even when the window could not be opened, but not when the video system failed to
  // start.
  if (engine.has_store()) engine.store().flush();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return result;
}

}  // namespace pf
