// SDL and SDL_ttf are loaded when the window or a picture first needs them, not when the game
// starts: with what they pull in (X11, Wayland, PulseAudio, ALSA, FreeType, HarfBuzz and theirs)
// they are half of the libraries a headless run would otherwise map and relocate at every start.
//
// Each SDL function the platform calls is defined here under its own name (the compiler checks
// each against SDL's header) and forwards to the library, opened at the first call. A function
// missing from this list is an undefined reference at link time: add its line. When a library
// cannot be loaded, the reason is logged once and its functions fail the way SDL's do (a null
// object, -1, false, no event), so the window and the canvas report it through SDL_GetError.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <string>

#include "platform/os/shared_library.hpp"
#include "platform/render/sdl_library.hpp"

// RETURN, NAME, (PARAMETERS), (ARGUMENTS), WHAT IT RETURNS WHEN THE LIBRARY IS MISSING
#define PF_SDL_FUNCTIONS(X)                                                                      \
  X(void, SDL_CloseAudioDevice, (SDL_AudioDeviceID dev), (dev), void())                          \
  X(SDL_Surface*, SDL_ConvertSurfaceFormat, (SDL_Surface * src, Uint32 format, Uint32 flags),    \
    (src, format, flags), nullptr)                                                               \
  X(SDL_Surface*, SDL_CreateRGBSurfaceWithFormat,                                                \
    (Uint32 flags, int width, int height, int depth, Uint32 format),                             \
    (flags, width, height, depth, format), nullptr)                                              \
  X(SDL_Renderer*, SDL_CreateRenderer, (SDL_Window * window, int index, Uint32 flags),           \
    (window, index, flags), nullptr)                                                             \
  X(SDL_Renderer*, SDL_CreateSoftwareRenderer, (SDL_Surface * surface), (surface), nullptr)      \
  X(SDL_Texture*, SDL_CreateTexture,                                                             \
    (SDL_Renderer * renderer, Uint32 format, int access, int w, int h),                          \
    (renderer, format, access, w, h), nullptr)                                                   \
  X(SDL_Texture*, SDL_CreateTextureFromSurface, (SDL_Renderer * renderer, SDL_Surface * surface), \
    (renderer, surface), nullptr)                                                                \
  X(SDL_Window*, SDL_CreateWindow, (const char* title, int x, int y, int w, int h, Uint32 flags), \
    (title, x, y, w, h, flags), nullptr)                                                         \
  X(void, SDL_Delay, (Uint32 ms), (ms), void())                                                  \
  X(void, SDL_DestroyRenderer, (SDL_Renderer * renderer), (renderer), void())                    \
  X(void, SDL_DestroyTexture, (SDL_Texture * texture), (texture), void())                        \
  X(void, SDL_DestroyWindow, (SDL_Window * window), (window), void())                            \
  X(void, SDL_DisableScreenSaver, (void), (), void())                                            \
  X(void, SDL_EnableScreenSaver, (void), (), void())                                             \
  X(void, SDL_FreeSurface, (SDL_Surface * surface), (surface), void())                           \
  X(const char*, SDL_GetError, (void), (), sdl_library().why.c_str())                            \
  X(Uint64, SDL_GetPerformanceCounter, (void), (), 0)                                            \
  X(Uint64, SDL_GetPerformanceFrequency, (void), (), 1)                                          \
  X(int, SDL_InitSubSystem, (Uint32 flags), (flags), -1)                                         \
  X(SDL_bool, SDL_IntersectRect, (const SDL_Rect* a, const SDL_Rect* b, SDL_Rect* result),       \
    (a, b, result), SDL_FALSE)                                                                   \
  X(SDL_AudioDeviceID, SDL_OpenAudioDevice,                                                      \
    (const char* device, int iscapture, const SDL_AudioSpec* desired, SDL_AudioSpec* obtained,   \
     int allowed_changes),                                                                       \
    (device, iscapture, desired, obtained, allowed_changes), 0)                                  \
  X(int, SDL_OpenURL, (const char* url), (url), -1)                                              \
  X(void, SDL_PauseAudioDevice, (SDL_AudioDeviceID dev, int pause_on), (dev, pause_on), void())  \
  X(int, SDL_PollEvent, (SDL_Event * event), (event), 0)                                         \
  X(int, SDL_QueryTexture, (SDL_Texture * texture, Uint32 * format, int* access, int* w, int* h), \
    (texture, format, access, w, h), -1)                                                         \
  X(void, SDL_QuitSubSystem, (Uint32 flags), (flags), void())                                    \
  X(int, SDL_RenderClear, (SDL_Renderer * renderer), (renderer), -1)                             \
  X(int, SDL_RenderCopy,                                                                         \
    (SDL_Renderer * renderer, SDL_Texture * texture, const SDL_Rect* src, const SDL_Rect* dst),  \
    (renderer, texture, src, dst), -1)                                                           \
  X(int, SDL_RenderFlush, (SDL_Renderer * renderer), (renderer), -1)                             \
  X(int, SDL_RenderGeometry,                                                                     \
    (SDL_Renderer * renderer, SDL_Texture * texture, const SDL_Vertex* vertices,                 \
     int num_vertices, const int* indices, int num_indices),                                     \
    (renderer, texture, vertices, num_vertices, indices, num_indices), -1)                       \
  X(void, SDL_RenderGetClipRect, (SDL_Renderer * renderer, SDL_Rect * rect), (renderer, rect),   \
    void())                                                                                      \
  X(SDL_bool, SDL_RenderIsClipEnabled, (SDL_Renderer * renderer), (renderer), SDL_FALSE)         \
  X(void, SDL_RenderPresent, (SDL_Renderer * renderer), (renderer), void())                      \
  X(int, SDL_RenderSetClipRect, (SDL_Renderer * renderer, const SDL_Rect* rect),                 \
    (renderer, rect), -1)                                                                        \
  X(int, SDL_SetClipboardText, (const char* text), (text), -1)                                   \
  X(void, SDL_SetMainReady, (void), (), void())                                                  \
  X(int, SDL_SetRenderDrawBlendMode, (SDL_Renderer * renderer, SDL_BlendMode mode),              \
    (renderer, mode), -1)                                                                        \
  X(int, SDL_SetTextureAlphaMod, (SDL_Texture * texture, Uint8 alpha), (texture, alpha), -1)     \
  X(int, SDL_SetTextureBlendMode, (SDL_Texture * texture, SDL_BlendMode mode), (texture, mode),  \
    -1)                                                                                          \
  X(int, SDL_SetTextureColorMod, (SDL_Texture * texture, Uint8 r, Uint8 g, Uint8 b),             \
    (texture, r, g, b), -1)                                                                      \
  X(int, SDL_SetWindowFullscreen, (SDL_Window * window, Uint32 flags), (window, flags), -1)      \
  X(int, SDL_UpdateTexture,                                                                      \
    (SDL_Texture * texture, const SDL_Rect* rect, const void* pixels, int pitch),                \
    (texture, rect, pixels, pitch), -1)

// Columns are the same as in the list above, so one row here supplies the member, the lookup and
// the forwarder together. Parameters and arguments sit in their own parentheses so that their
// commas do not split a row into more columns. No fallback in this list carries the reason for a
// failure, unlike the SDL_GetError row, so a caller that gets nullptr from TTF_OpenFont has to ask
// font_library_problem().
#define PF_TTF_FUNCTIONS(X)                                                                 \
  X(void, TTF_CloseFont, (TTF_Font * font), (font), void())                                 \
  X(int, TTF_Init, (void), (), -1)                                                          \
  X(TTF_Font*, TTF_OpenFont, (const char* file, int ptsize), (file, ptsize), nullptr)       \
  X(void, TTF_Quit, (void), (), void())                                                     \
  X(SDL_Surface*, TTF_RenderUTF8_Blended_Wrapped,                                           \
    (TTF_Font * font, const char* text, SDL_Color fg, Uint32 wrap_length),                  \
    (font, text, fg, wrap_length), nullptr)                                                 \
  X(void, TTF_SetFontWrappedAlign, (TTF_Font * font, int align), (font, align), void())

namespace {

using pf::detail::SharedLibrary;

// Holds what the SDL list needs at run time, beside the ok and why inherited from SharedLibrary.
// The base is constructed first, so both already tell how the opening went when the constructor
// body below runs.
struct SdlLibrary : SharedLibrary {
  // Expanded from the same list as the lookups in the constructor, so a row cannot have a member
  // without its lookup, or the reverse.
  PF_SDL_FUNCTIONS(PF_LIBRARY_POINTER)
  SdlLibrary() : SharedLibrary("libSDL2-2.0.so.0", "no window, sound device or pictures") {
    // With no library open there is nothing to look names up in. The object still counts as
    // constructed, with ok false and why holding the reason, and the last column of each row then
    // decides the result: SDL_CreateWindow gives nullptr and SDL_GetError gives why.
    if (!ok) return;
    // The whole list is looked up here, once, so the first SDL call bears the cost for every row
    // and later calls do no lookup by name.
    PF_SDL_FUNCTIONS(PF_LIBRARY_LOOKUP)
  }
};

// Kept apart from SdlLibrary so that a run which draws no text never opens the font library, and
// so that a missing font library leaves the window and sound functions working: each object has
// its own ok and why.
struct TtfLibrary : SharedLibrary {
  PF_TTF_FUNCTIONS(PF_LIBRARY_POINTER)
  TtfLibrary() : SharedLibrary("libSDL2_ttf-2.0.so.0", "pictures have no text") {
    // Same rule as for SDL: the lookups need an open library, and a failed one leaves the
    // fallbacks, such as -1 from TTF_Init.
    if (!ok) return;
    PF_TTF_FUNCTIONS(PF_LIBRARY_LOOKUP)
  }
};

// Opened at the first call, from whichever thread makes it.
const SdlLibrary& sdl_library() {
  // A local static is constructed once even when several threads arrive together: the others wait
  // until the constructor has finished, so none sees a half-filled table. A failed load also
  // counts as constructed, so it is not tried again and the answer stays the same for the rest of
  // the run. The object is const, so later calls read it without a lock.
  static const SdlLibrary library;
  // Returned by reference, which matters to the SDL_GetError fallback: the pointer from
  // why.c_str() stays valid after the call because the string lives in the static object, not in a
  // temporary copy.
  return library;
}

// Reached from the TTF forwarders and from font_library_problem(), whichever comes first. It does
// not go through sdl_library(), so neither accessor has to be called before the other.
const TtfLibrary& ttf_library() {
  static const TtfLibrary library;
  return library;
}

}  // namespace

// Puts the accessor in front of a row's five columns, because the lists pass only the row. The
// SDL_Delay row becomes PF_LIBRARY_FORWARD(sdl_library, void, SDL_Delay, (Uint32 ms), (ms),
// void()). The accessor is handed over by name, not called, so expanding the list opens nothing.
#define PF_FORWARD_SDL(...) PF_LIBRARY_FORWARD(sdl_library, __VA_ARGS__)
// A row must stand in the list of the library that exports it, since this pairing decides where
// its function is sought.
#define PF_FORWARD_TTF(...) PF_LIBRARY_FORWARD(ttf_library, __VA_ARGS__)

// These expansions stay outside the unnamed namespace, since the definitions must be the very
// functions SDL's headers declare for other files to link to. They also come after the accessors,
// because the SDL_GetError fallback names sdl_library(). Fallback values are picked to keep
// callers going: a counter of 0 over a frequency of 1 gives a time of 0 instead of a division by
// zero, and 0 from SDL_PollEvent ends an event loop.
PF_SDL_FUNCTIONS(PF_FORWARD_SDL)
PF_TTF_FUNCTIONS(PF_FORWARD_TTF)

// TTF_GetError is SDL_GetError, which knows nothing of a font library that did not load.
std::string pf::detail::font_library_problem() {
  const TtfLibrary& lib = ttf_library();
  // Decided by ok, not by whether why has text, and returned as a separate string the caller may
  // keep.
  return lib.ok ? std::string() : lib.why;
}
