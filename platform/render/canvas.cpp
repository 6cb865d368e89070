// Canvas on SDL2: a software renderer drawing into an RGBA surface, SDL2_ttf for text.
// SDL fills the triangles and blends; this file only turns shapes into triangles.
#include "platform/render/canvas.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/log.hpp"
#include "platform/math/scalar.hpp"
#include "platform/render/raster.hpp"
#include "platform/render/sdl_library.hpp"
#include "platform/render/texture.hpp"
#include "platform/render/triangulate.hpp"

namespace pf {
namespace {

std::filesystem::path& font_file_setting() {
  static std::filesystem::path path = Canvas::k_default_font;
  return path;
}

// A missing font is said once per file for the whole run, however many canvases there are.
void report_font_problem(const std::filesystem::path& file, const std::string& why,
                         const char* package = "fonts-dejavu-core") {
  static std::mutex m;
  static std::set<std::string> said;
  std::lock_guard lock(m);
  if (!said.insert(file.string()).second) return;
  log::warn("canvas: cannot use the font " + file.string() + " (" + why +
            "); text is not drawn. On Debian: apt-get install " + package);
}

uint8_t to_byte(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color to_sdl(Color c) {
  return {to_byte(c.r), to_byte(c.g), to_byte(c.b), to_byte(c.a)};
}

constexpr SDL_Color k_plain{255, 255, 255, 255};  // a tint that changes nothing

// Segments for a circle of this radius: short enough sides that it reads round.
int circle_segments(float radius_px) {
  return clamp_to_int(std::ceil(2 * k_pi * radius_px / 4.0f), 8, 96);
}

// The smallest whole number not below x, for |x| well inside the int range.
int ceil_to_int(float x) {
  const int i = static_cast<int>(x);
  return i + (x > static_cast<float>(i) ? 1 : 0);
}

// A translucent colour laid over one pixel (R, G, B, A bytes).
void blend_over(uint8_t* px, SDL_Color c) {
  const int a = c.a, keep = 255 - a;
  auto mix = [&](int below, int above) {
    return static_cast<uint8_t>((above * a + below * keep + 127) / 255);
  };
  px[0] = mix(px[0], c.r);
  px[1] = mix(px[1], c.g);
  px[2] = mix(px[2], c.b);
  px[3] = static_cast<uint8_t>(a + (px[3] * keep + 127) / 255);
}

// Four pixels at a time, in the compiler's portable vectors (loads and stores through memcpy,
// so nothing needs to be aligned); two of them a step.
using Pixels4 = uint32_t __attribute__((vector_size(16)));

Pixels4 load4(const uint32_t* p) {
  Pixels4 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

void store4(uint32_t* p, Pixels4 v) {
  std::memcpy(p, &v, sizeof v);
}

// Two pixels as eight 16-bit channels (R, G, B, A twice), where a byte times a weight of up to
// 256 fits; SSE2 multiplies these directly, while four-byte lanes take several steps.
using Bytes8 = uint8_t __attribute__((vector_size(8)));
using Bytes16 = uint8_t __attribute__((vector_size(16)));
using Channels8 = uint16_t __attribute__((vector_size(16)));

Channels8 low_pair(Bytes16 four) {
  return __builtin_convertvector(__builtin_shufflevector(four, four, 0, 1, 2, 3, 4, 5, 6, 7),
                                 Channels8);
}

Channels8 high_pair(Bytes16 four) {
  return __builtin_convertvector(__builtin_shufflevector(four, four, 8, 9, 10, 11, 12, 13, 14, 15),
                                 Channels8);
}

Bytes16 as_bytes(Channels8 low, Channels8 high) {
  const Bytes8 l = __builtin_convertvector(low, Bytes8), h = __builtin_convertvector(high, Bytes8);
  return __builtin_shufflevector(l, h, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
}

// Channels times tint channels / 255, rounded.
Channels8 tinted_by(Channels8 c, Channels8 tint) {
  const Channels8 v = c * tint + 128;
  return (v + (v >> 8)) >> 8;
}

// One pixel d under a colour whose red and blue (src_rb) and green and full alpha (src_ga) are
// already weighted by its alpha a (0..256), the pixel by ia = 256 - a.
uint32_t blend_pixel(uint32_t d, uint32_t src_rb, uint32_t src_ga, uint32_t ia) {
  const uint32_t rb = (((d & 0x00ff00ffu) * ia + src_rb) >> 8) & 0x00ff00ffu;
  const uint32_t ga = ((((d >> 8) & 0x00ff00ffu) * ia + src_ga) >> 8) & 0x00ff00ffu;
  return rb | (ga << 8);
}

// A colour of alpha a8 over n pixels, eight at a time as sixteen 16-bit channels twice:
// pixel * (256 - a) + colour * a stays below 65536, so a vector multiplies them directly.
__attribute__((target_clones("avx2", "default"))) void blend_colour(uint32_t* out, int n, uint8_t r,
                                                                    uint8_t g, uint8_t b,
                                                                    uint8_t a8) {
  const uint32_t a = a8 + (a8 >> 7);  // 0..256
  using Bytes = uint8_t __attribute__((vector_size(16)));
  using Channels = uint16_t __attribute__((vector_size(32)));
  const uint16_t ra = static_cast<uint16_t>(r * a), ga = static_cast<uint16_t>(g * a),
                 ba = static_cast<uint16_t>(b * a), aa = static_cast<uint16_t>(255 * a);
  const Channels over_by = {ra, ga, ba, aa, ra, ga, ba, aa, ra, ga, ba, aa, ra, ga, ba, aa};
  const uint16_t keep = static_cast<uint16_t>(256 - a);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    Bytes d[2];
    std::memcpy(d, out + i, sizeof d);
    for (Bytes& half : d)
      half = __builtin_convertvector(
          (__builtin_convertvector(half, Channels) * keep + over_by) >> 8, Bytes);
    std::memcpy(out + i, d, sizeof d);
  }
  const uint32_t src_rb = (static_cast<uint32_t>(r) | static_cast<uint32_t>(b) << 16) * a;
  const uint32_t src_ga = (static_cast<uint32_t>(g) | 255u << 16) * a;
  for (; i < n; ++i) out[i] = blend_pixel(out[i], src_rb, src_ga, 256 - a);
}

// Each texel over its pixel by the texel's own alpha, eight at a time: eight that are all
// see-through leave their pixels, eight opaque ones replace them. The same pixel for pixel
// whichever way a machine takes it.
__attribute__((target_clones("avx2", "default"))) void blend_texels(uint32_t* out,
                                                                    const uint32_t* texels, int n) {
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    constexpr uint64_t k_alpha = 0xff000000ff000000ull;
    uint64_t q[4];
    std::memcpy(q, texels + i, sizeof q);
    if (((q[0] | q[1] | q[2] | q[3]) & k_alpha) == 0) continue;
    if ((q[0] & q[1] & q[2] & q[3] & k_alpha) == k_alpha) {
      std::memcpy(out + i, q, sizeof q);
      continue;
    }
    // As sixteen 16-bit channels twice (R, G, B, A four times each), where a byte times a
    // weight of up to 256 fits: pixel * (256 - a) + texel * a, the texel's alpha taken as full.
    using Bytes = uint8_t __attribute__((vector_size(16)));
    using Channels = uint16_t __attribute__((vector_size(32)));
    Bytes d[2], tx[2];
    std::memcpy(d, out + i, sizeof d);
    std::memcpy(tx, texels + i, sizeof tx);
    const Channels full_alpha = {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
    for (int half = 0; half < 2; ++half) {
      const Channels p = __builtin_convertvector(d[half], Channels);
      const Channels c = __builtin_convertvector(tx[half], Channels);
      Channels a =
          __builtin_shufflevector(c, c, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
      a += a >> 7;
      d[half] = __builtin_convertvector((p * (256 - a) + (c | full_alpha) * a) >> 8, Bytes);
    }
    std::memcpy(out + i, d, sizeof d);
  }
  for (; i < n; ++i) {
    const uint32_t t = texels[i], a8 = t >> 24, a = a8 + (a8 >> 7);
    out[i] =
        blend_pixel(out[i], (t & 0x00ff00ffu) * a, (((t >> 8) & 255) | 255u << 16) * a, 256 - a);
  }
}

// A colour as the four bytes of one pixel, in the picture's order.
uint32_t pixel_value(SDL_Color c) {
  const uint8_t bytes[4] = {c.r, c.g, c.b, c.a};
  uint32_t value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

}  // namespace

struct Canvas::Impl {
  int width = 0;
  int height = 0;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::vector<SDL_Vertex> verts;  // scratch, reused between calls
  std::vector<int> indices;
  std::vector<Vec2> points;
  std::vector<SDL_Rect> rects;

  // Texels kept beside an SDL texture for the blits done by hand: rows from the top, 4 bytes a
  // texel in the picture's byte order.
  struct Texels {
    std::vector<uint32_t> px;
    int w = 0, h = 0;
  };
  // A copy of some texels times a tint. A picture often keeps its tint from frame to frame (a
  // panel, a label), so once a tint comes twice running the copy is made and the tint is not
  // applied again at each draw; one that changes every time (a lit face) is applied per draw.
  struct TintedCopy {
    Texels texels;
    SDL_Color tint{255, 255, 255, 255};  // what texels are tinted by, when there are any
    SDL_Color last{255, 255, 255, 255};  // the tint of the draw before
  };
  // Texels picked for a picture drawn at another size or mirrored, one per pixel. A UI image
  // keeps its size from frame to frame, so once a drawing comes twice running the copy is made
  // and drawn one to one.
  struct ResizedCopy {
    struct Key {
      SDL_Rect src{0, 0, 0, 0};
      int w = 0, h = 0;
      bool flip_x = false, flip_y = false;
      SDL_Color tint{255, 255, 255, 255};  // of the texels it was picked from
      bool operator==(const Key& o) const {
        return src.x == o.src.x && src.y == o.src.y && src.w == o.src.w && src.h == o.src.h &&
               w == o.w && h == o.h && flip_x == o.flip_x && flip_y == o.flip_y &&
               same_colour(tint, o.tint);
      }
    };
    Texels texels;
    Key made, last;
  };
  struct CachedTexture {
    std::weak_ptr<const char> alive;  // the asset's token: an expired one means a new asset
    SDL_Texture* texture = nullptr;
    Texels texels;
    TintedCopy tinted;
    ResizedCopy resized;
  };
  std::unordered_map<const Texture*, CachedTexture> textures;

  // A texture's texels as backdrops use them: rows from the top in the picture's byte order,
  // alpha all or nothing, and what each row holds. A row keeps its runs of solid texels, and the
  // see-through ones between them are skipped. Scenery is mostly flat colour, so a row of long
  // runs of one colour each is kept as those runs and filled from them: the picture is written
  // without reading the texels (a band is megabytes of them, which would come from memory).
  enum class RowKind : uint8_t { Clear, Mixed, Opaque };
  struct Run {
    int from = 0, to = 0;  // texel columns, the end excluded
    uint32_t value = 0;    // the colour of every texel of the run, or 0: copy the texels
  };
  struct BandTexels {
    std::weak_ptr<const char> alive;
    int w = 0, h = 0;
    std::vector<uint32_t> texels;
    std::vector<RowKind> rows;
    std::vector<Run> runs;           // the solid runs of every mixed row, row after row
    std::vector<uint32_t> row_runs;  // where each row's runs start in `runs`; one more at the end

    std::span<const Run> runs_of(int row) const {
      const size_t r = static_cast<size_t>(row);
      return {runs.data() + row_runs[r], runs.data() + row_runs[r + 1]};
    }
  };
  std::unordered_map<const Texture*, BandTexels> band_texels;
  std::vector<int> band_columns;  // scratch: the texel column of each screen column, per band

  bool ttf_started = false;
  bool font_unusable = false;
  std::filesystem::path font_file = font_file_setting();
  std::map<int, TTF_Font*> fonts;  // by pixel size
  struct CachedText {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    uint64_t used = 0;
    Texels texels;
    TintedCopy tinted;
  };
  std::unordered_map<std::string, CachedText> texts;
  uint64_t frame = 0;

  ~Impl() {
    release_picture();
    for (auto& [size, font] : fonts) TTF_CloseFont(font);
    if (ttf_started) TTF_Quit();
  }

  void make_picture(int w, int h) {
    width = std::max(1, w);
    height = std::max(1, h);
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    if (!surface || !renderer) {
      log::error(std::string("canvas: cannot make a ") + std::to_string(width) + "x" +
                 std::to_string(height) + " picture: " + SDL_GetError());
      return;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  }

  void release_picture() {
    for (auto& [key, t] : textures) SDL_DestroyTexture(t.texture);
    textures.clear();
    band_texels.clear();
    for (auto& [key, t] : texts) SDL_DestroyTexture(t.texture);
    texts.clear();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    renderer = nullptr;
    surface = nullptr;
  }

  // SDL 2.26's software filler drops the fraction of each vertex, which shifts shapes by up to
  // a pixel and opens one pixel seams between pieces of a line. Whole pixel corners, rounded
  // to the nearest, keep shapes where they belong and neighbours closed.
  SDL_FPoint flip(Vec2 p) const {
    return {std::round(p.x), std::round(static_cast<float>(height) - p.y)};
  }

  void push(Vec2 p, SDL_Color c, SDL_FPoint uv = {0, 0}) { verts.push_back({flip(p), c, uv}); }

  // Sends the scratch vertices (and indices, if any) and empties them.
  void submit(SDL_Texture* texture = nullptr) {
    drop_flat_triangles();
    if (renderer && !verts.empty() && !indices.empty()) {
      if (texture) {
        SDL_RenderGeometry(renderer, texture, verts.data(), static_cast<int>(verts.size()),
                           indices.data(), static_cast<int>(indices.size()));
      } else {
        fill_untextured();
      }
    }
    verts.clear();
    indices.clear();
  }

  // Triangles in one opaque colour are filled here, by SDL's rules: SDL's filler tests every
  // pixel of a triangle's bounding box and writes around the cache. The others (translucent or
  // shaded across) go to SDL, in their order among the rest.
  void fill_untextured() {
    const raster::Target target = raster_target();
    size_t waiting = 0;  // the first index of the triangles still to go to SDL
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
      const SDL_Vertex& a = verts[static_cast<size_t>(indices[t])];
      const SDL_Vertex& b = verts[static_cast<size_t>(indices[t + 1])];
      const SDL_Vertex& c = verts[static_cast<size_t>(indices[t + 2])];
      if (a.color.a != 255 || !same_colour(a.color, b.color) || !same_colour(a.color, c.color))
        continue;
      send_to_sdl(waiting, t);
      raster::fill_triangle(target, corner(a), corner(b), corner(c), pixel_value(a.color));
      waiting = t + 3;
    }
    send_to_sdl(waiting, indices.size());
  }

  // The untextured triangles of indices [from, to).
  void send_to_sdl(size_t from, size_t to) {
    if (from >= to) return;
    // Opaque fills skip blending, which SDL's software filler would do per pixel.
    const bool opaque = std::all_of(indices.begin() + static_cast<std::ptrdiff_t>(from),
                                    indices.begin() + static_cast<std::ptrdiff_t>(to), [&](int i) {
                                      return verts[static_cast<size_t>(i)].color.a == 255;
                                    });
    SDL_SetRenderDrawBlendMode(renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, nullptr, verts.data(), static_cast<int>(verts.size()),
                       indices.data() + from, static_cast<int>(to - from));
    SDL_RenderFlush(renderer);
  }

  static bool same_colour(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
  }

  // A vertex's whole-pixel corner, as SDL takes it.
  static raster::Point corner(const SDL_Vertex& v) {
    constexpr int k_far = raster::k_max_corner_px;
    return {clamp_to_int(v.position.x, -k_far, k_far), clamp_to_int(v.position.y, -k_far, k_far)};
  }

  // Where the canvas's own writers may draw: the picture inside the clip.
  raster::Target raster_target() const {
    const SDL_Rect in = clipped({0, 0, width, height});
    return {static_cast<uint8_t*>(surface->pixels),
            surface->pitch,
            in.x,
            in.y,
            in.x + in.w,
            in.y + in.h};
  }

  // A triangle squashed flat by rounding its corners makes SDL 2.26 drop every triangle of the
  // call it is in, so those go before anything is sent.
  void drop_flat_triangles() {
    if (indices.empty())
      for (int i = 0; i < static_cast<int>(verts.size()); ++i) indices.push_back(i);
    size_t kept = 0;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
      const SDL_FPoint a = verts[static_cast<size_t>(indices[t])].position;
      const SDL_FPoint b = verts[static_cast<size_t>(indices[t + 1])].position;
      const SDL_FPoint c = verts[static_cast<size_t>(indices[t + 2])].position;
      if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) == 0) continue;
      std::copy_n(indices.begin() + static_cast<std::ptrdiff_t>(t), 3,
                  indices.begin() + static_cast<std::ptrdiff_t>(kept));
      kept += 3;
    }
    indices.resize(kept);
  }

  // A quad from a to b, width_px across, as triangles into the scratch buffers. SDL's software
  // filler visits every pixel of a triangle's bounding box, so a long slanted line is cut into
  // short pieces whose boxes stay small.
  void push_segment(Vec2 a, Vec2 b, float width_px, SDL_Color c) {
    constexpr float k_piece_px = 24;
    constexpr int k_max_pieces = 4096;  // a line far longer than any screen is cut no finer
    const Vec2 d = b - a;
    const float len = length(d);
    if (len < 1e-4f) return;
    const Vec2 n = Vec2{-d.y, d.x} * (0.5f * width_px / len);
    const int pieces = clamp_to_int(std::ceil(len / k_piece_px), 1, k_max_pieces);
    const int base = static_cast<int>(verts.size());
    for (int i = 0; i <= pieces; ++i) {
      const Vec2 p = a + d * (static_cast<float>(i) / static_cast<float>(pieces));
      push(p + n, c);
      push(p - n, c);
    }
    for (int i = 0; i < pieces; ++i) {
      const int k = base + 2 * i;
      indices.insert(indices.end(), {k, k + 2, k + 3, k, k + 3, k + 1});
    }
  }

  void push_disc(Vec2 centre, float r, SDL_Color c) {
    const int n = circle_segments(r);
    const int base = static_cast<int>(verts.size());
    push(centre, c);
    for (int i = 0; i < n; ++i) {
      const float a = 2 * k_pi * static_cast<float>(i) / static_cast<float>(n);
      push(centre + Vec2{std::cos(a), std::sin(a)} * r, c);
    }
    for (int i = 0; i < n; ++i)
      indices.insert(indices.end(), {base, base + 1 + i, base + 1 + (i + 1) % n});
  }

  // Textures smaller than this on a side are enlarged (each texel repeated): SDL's software
  // triangle filler samples 1 and 2 texel textures wrongly.
  static constexpr int k_min_texture_side = 4;

  SDL_Texture* texture_for(const Texture& t) {
    if (!renderer || !t.has_pixels()) return nullptr;
    auto it = textures.find(&t);
    if (it != textures.end() && !it->second.alive.expired()) return it->second.texture;
    if (it != textures.end()) {
      SDL_DestroyTexture(it->second.texture);
      textures.erase(it);
    }
    const int small = std::min(t.width(), t.height());
    const int f = small >= k_min_texture_side ? 1 : (k_min_texture_side + small - 1) / small;
    const int w = t.width() * f, h = t.height() * f;
    SDL_Texture* tex =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!tex) {
      log::warn("canvas: texture '" + t.name() + "' cannot be made: " + SDL_GetError());
      return nullptr;
    }
    // Asset rows run from the bottom; SDL's from the top.
    std::vector<uint8_t> top_down(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    const uint8_t* src = t.pixels().data();
    for (int y = 0; y < h; ++y) {
      const size_t from_row =
          static_cast<size_t>(t.height() - 1 - y / f) * static_cast<size_t>(t.width());
      for (int x = 0; x < w; ++x) {
        const uint8_t* p = src + (from_row + static_cast<size_t>(x / f)) * 4;
        std::copy_n(
            p, 4,
            top_down.data() +
                (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4);
      }
    }
    SDL_UpdateTexture(tex, nullptr, top_down.data(), w * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    Texels texels{std::vector<uint32_t>(static_cast<size_t>(w) * static_cast<size_t>(h)), w, h};
    std::memcpy(texels.px.data(), top_down.data(), top_down.size());
    textures[&t] = {t.token(), tex, std::move(texels), {}, {}};
    return tex;
  }

  const BandTexels* band_texels_for(const Texture& t) {
    if (!t.has_pixels() || t.width() <= 0 || t.height() <= 0) return nullptr;
    BandTexels& b = band_texels[&t];
    if (!b.alive.expired()) return &b;
    b.alive = t.token();
    b.w = t.width();
    b.h = t.height();
    b.texels.resize(static_cast<size_t>(b.w) * static_cast<size_t>(b.h));
    b.rows.assign(static_cast<size_t>(b.h), RowKind::Mixed);
    b.runs.clear();
    b.row_runs.assign(1, 0);
    const uint8_t* src = t.pixels().data();
    for (int y = 0; y < b.h; ++y) {
      // Asset rows run from the bottom.
      const uint8_t* from = src + static_cast<size_t>(b.h - 1 - y) * static_cast<size_t>(b.w) * 4;
      uint32_t* to = b.texels.data() + static_cast<size_t>(y) * static_cast<size_t>(b.w);
      int opaque = 0;
      for (int x = 0; x < b.w; ++x) {
        const uint8_t* p = from + static_cast<size_t>(x) * 4;
        const bool solid = p[3] >= 128;
        opaque += solid;
        to[x] = solid ? pack(p[0], p[1], p[2]) : 0;
      }
      b.rows[static_cast<size_t>(y)] = opaque == 0     ? RowKind::Clear
                                       : opaque == b.w ? RowKind::Opaque
                                                       : RowKind::Mixed;
      // Runs of one colour, kept as such when they are long on average; else runs of solid
      // texels to copy.
      const size_t first_run = b.runs.size();
      for (int x = 0; x < b.w; ++x) {
        if (!to[x]) continue;
        if (b.runs.size() > first_run && b.runs.back().to == x && b.runs.back().value == to[x])
          ++b.runs.back().to;
        else
          b.runs.push_back({x, x + 1, to[x]});
      }
      constexpr int k_flat_run = 8;
      if (static_cast<int>(b.runs.size() - first_run) * k_flat_run > opaque) {
        b.runs.resize(first_run);
        for (int x = 0; x < b.w; ++x) {
          if (!to[x]) continue;
          if (b.runs.size() > first_run && b.runs.back().to == x)
            ++b.runs.back().to;
          else
            b.runs.push_back({x, x + 1, 0});
        }
      }
      b.row_runs.push_back(static_cast<uint32_t>(b.runs.size()));
    }
    return &b;
  }

  // An opaque pixel in the picture's memory order (R, G, B, A bytes).
  static uint32_t pack(uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 |
           static_cast<uint32_t>(b) << 16 | 0xff000000u;
  }

  // ---- Drawing by hand. SDL's software blender takes a slow general path for this picture's
  // byte order (around a hundred instructions a pixel), so translucent fills and texture blits
  // are done here: flush what SDL has queued, then write the pixels, within the clip.

  uint32_t* row(int y_from_top) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                       static_cast<size_t>(y_from_top) *
                                           static_cast<size_t>(surface->pitch));
  }

  // The part of r (rows from the top) inside the picture and the clip.
  SDL_Rect clipped(SDL_Rect r) const {
    SDL_Rect bounds{0, 0, width, height};
    if (SDL_RenderIsClipEnabled(renderer)) {
      SDL_Rect clip;
      SDL_RenderGetClipRect(renderer, &clip);
      SDL_Rect both;
      if (!SDL_IntersectRect(&bounds, &clip, &both)) return {0, 0, 0, 0};
      bounds = both;
    }
    SDL_Rect out;
    if (!SDL_IntersectRect(&bounds, &r, &out)) return {0, 0, 0, 0};
    return out;
  }

  // Lays c over every pixel of r (rows from the top).
  void blend_fill(SDL_Rect r, SDL_Color c) {
    const SDL_Rect in = clipped(r);
    if (in.w <= 0 || in.h <= 0 || c.a == 0) return;
    SDL_RenderFlush(renderer);
    for (int y = in.y; y < in.y + in.h; ++y) blend_colour(row(y) + in.x, in.w, c.r, c.g, c.b, c.a);
  }

  // Texels of src (rows from the top) over dst, the nearest texel for each pixel, multiplied by
  // tint and laid over what is there.
  void blit(const Texels& t, SDL_Rect src, SDL_Rect dst, bool flip_x, bool flip_y, SDL_Color tint) {
    SDL_Rect texture_bounds{0, 0, t.w, t.h};
    if (!SDL_IntersectRect(&texture_bounds, &src, &src) || dst.w <= 0 || dst.h <= 0) return;
    const SDL_Rect in = clipped(dst);
    if (in.w <= 0 || in.h <= 0 || tint.a == 0) return;
    SDL_RenderFlush(renderer);
    columns.resize(static_cast<size_t>(in.w));
    for (int x = in.x; x < in.x + in.w; ++x)
      columns[static_cast<size_t>(x - in.x)] = pick(x - dst.x, src.x, src.w, dst.w, flip_x);
    const bool plain = is_plain(tint);
    // Texels one to one along a row are read where they lie; otherwise a row's texels are
    // picked (and tinted) once and kept for the next rows that show the same texture row.
    const bool in_place = plain && !flip_x && src.w == dst.w;
    texel_row.resize(static_cast<size_t>(in.w));
    int picked = -1;  // the texture row in texel_row
    for (int y = in.y; y < in.y + in.h; ++y) {
      const int from_row = pick(y - dst.y, src.y, src.h, dst.h, flip_y);
      const uint32_t* from = t.px.data() + static_cast<size_t>(from_row) * static_cast<size_t>(t.w);
      if (in_place) {
        blend_texels(row(y) + in.x, from + columns[0], in.w);
        continue;
      }
      uint32_t* texels = texel_row.data();
      if (from_row != picked) {
        for (int i = 0; i < in.w; ++i) texels[i] = from[columns[static_cast<size_t>(i)]];
        if (!plain) tint_row(texels, in.w, tint);
        picked = from_row;
      }
      blend_texels(row(y) + in.x, texels, in.w);
    }
  }

  static bool is_plain(SDL_Color tint) {
    return tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  }

  // The texels to draw for a tint, and in `tint` what is left to apply to them.
  static const Texels& tinted(const Texels& plain, TintedCopy& copy, SDL_Color& tint) {
    if (is_plain(tint)) return plain;
    if (copy.texels.px.empty() || !same_colour(copy.tint, tint)) {
      const bool again = same_colour(copy.last, tint);
      copy.last = tint;
      if (!again) return plain;
      copy.texels = plain;
      tint_row(copy.texels.px.data(), static_cast<int>(copy.texels.px.size()), tint);
      copy.tint = tint;
    }
    tint = k_plain;
    return copy.texels;
  }

  // The texel column (or row) of src, n texels from `from` over `size` pixels, for the pixel i
  // from the drawing's start: the nearest texel to the pixel's centre.
  static int pick(int i, int from, int n, int size, bool flip) {
    int k = static_cast<int>((static_cast<int64_t>(i) * 2 + 1) * n / (2 * size));
    if (flip) k = n - 1 - k;
    return from + std::clamp(k, 0, n - 1);
  }

  // The texels of src as drawn over w by h pixels, when the same drawing came the time before.
  static const Texels* resized(const Texels& t, ResizedCopy& copy, const ResizedCopy::Key& key) {
    if (key.src.x < 0 || key.src.y < 0 || key.src.w <= 0 || key.src.h <= 0 ||
        key.src.x + key.src.w > t.w || key.src.y + key.src.h > t.h)
      return nullptr;
    if (!(copy.made == key) || copy.texels.px.empty()) {
      const bool again = copy.last == key;
      copy.last = key;
      if (!again) return nullptr;
      copy.texels = {std::vector<uint32_t>(static_cast<size_t>(key.w) * static_cast<size_t>(key.h)),
                     key.w, key.h};
      for (int y = 0; y < key.h; ++y) {
        const uint32_t* from =
            t.px.data() + static_cast<size_t>(pick(y, key.src.y, key.src.h, key.h, key.flip_y)) *
                              static_cast<size_t>(t.w);
        uint32_t* to = copy.texels.px.data() + static_cast<size_t>(y) * static_cast<size_t>(key.w);
        for (int x = 0; x < key.w; ++x)
          to[x] = from[pick(x, key.src.x, key.src.w, key.w, key.flip_x)];
      }
      copy.made = key;
    }
    return &copy.texels;
  }

  // c times t / 255, rounded, for bytes.
  static uint32_t times(uint32_t c, uint32_t t) { return ((c * t + 128) * 257) >> 16; }

  static uint32_t tinted(uint32_t texel, SDL_Color tint) {
    return times(texel & 255, tint.r) | times((texel >> 8) & 255, tint.g) << 8 |
           times((texel >> 16) & 255, tint.b) << 16 | times(texel >> 24, tint.a) << 24;
  }

  static void tint_row(uint32_t* texels, int n, SDL_Color tint) {
    const Channels8 by = {tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b, tint.a};
    int i = 0;
    for (; i + 4 <= n; i += 4) {
      Bytes16 four;
      std::memcpy(&four, texels + i, sizeof four);
      four = as_bytes(tinted_by(low_pair(four), by), tinted_by(high_pair(four), by));
      std::memcpy(texels + i, &four, sizeof four);
    }
    for (; i < n; ++i) texels[i] = tinted(texels[i], tint);
  }

  std::vector<int> columns;         // scratch of blit
  std::vector<uint32_t> texel_row;  // scratch of blit

  TTF_Font* font(int size) {
    if (font_unusable) return nullptr;
    if (!ttf_started) {
      if (TTF_Init() != 0) {
        font_unusable = true;
        const std::string missing = detail::font_library_problem();
        if (!missing.empty())
          report_font_problem(font_file, "font library: " + missing, "libsdl2-ttf-2.0-0");
        else
          report_font_problem(font_file, std::string("font library: ") + TTF_GetError());
        return nullptr;
      }
      ttf_started = true;
    }
    auto it = fonts.find(size);
    if (it != fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(font_file.c_str(), size);
    if (!f) {
      font_unusable = true;
      report_font_problem(font_file, TTF_GetError());
      return nullptr;
    }
    fonts[size] = f;
    return f;
  }

  // The white text image for a string at a size and line alignment, made once while in use.
  CachedText* text(std::string_view utf8, float size_px, HAlign h) {
    if (utf8.empty() || !renderer) return nullptr;
    const int size = std::max(1, static_cast<int>(std::lround(size_px)));
    std::string key = std::to_string(size) + "|" + std::to_string(static_cast<int>(h)) + "|";
    key.append(utf8);
    auto it = texts.find(key);
    if (it != texts.end()) {
      it->second.used = frame;
      return &it->second;
    }
    TTF_Font* f = font(size);
    if (!f) return nullptr;
    TTF_SetFontWrappedAlign(f, h == HAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                               : h == HAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                     : TTF_WRAPPED_ALIGN_RIGHT);
    const std::string s(utf8);
    // Wrapping at width 0 breaks lines at newlines only.
    SDL_Surface* img =
        TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!img) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer, img);
    CachedText entry{tex, img->w, img->h, frame, {}, {}};
    if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_RGBA32, 0)) {
      entry.texels = {
          std::vector<uint32_t>(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h)),
          rgba->w, rgba->h};
      for (int y = 0; y < rgba->h; ++y)
        std::memcpy(entry.texels.px.data() + static_cast<size_t>(y) * static_cast<size_t>(rgba->w),
                    static_cast<const uint8_t*>(rgba->pixels) +
                        static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                    static_cast<size_t>(rgba->w) * 4);
      SDL_FreeSurface(rgba);
    }
    SDL_FreeSurface(img);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return &(texts[key] = entry);
  }
};

Canvas::Canvas(int width_px, int height_px) : impl_(std::make_unique<Impl>()) {
  impl_->make_picture(width_px, height_px);
}

Canvas::~Canvas() = default;

int Canvas::width() const {
  return impl_->width;
}

int Canvas::height() const {
  return impl_->height;
}

void Canvas::resize(int width_px, int height_px) {
  if (width_px == impl_->width && height_px == impl_->height) return;
  impl_->release_picture();
  impl_->make_picture(width_px, height_px);
}

void Canvas::begin_frame() {
  Impl& m = *impl_;
  ++m.frame;
  // Copies of textures that have been freed: their addresses may never be looked up again
  // (the garage makes a new picture for every outfit), so they go here rather than on reuse.
  std::erase_if(m.textures, [](auto& entry) {
    if (!entry.second.alive.expired()) return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
  std::erase_if(m.band_texels, [](const auto& entry) { return entry.second.alive.expired(); });
  std::erase_if(m.texts, [&](auto& entry) {
    if (entry.second.used + 1 >= m.frame) return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

void Canvas::clear(Color color) {
  Impl& m = *impl_;
  if (!m.renderer) return;
  SDL_RenderFlush(m.renderer);
  // Every pixel, whatever the clip, with ordinary stores: SDL's clear streams past the cache
  // (non-temporal stores), so everything drawn over it next would read from memory.
  const raster::Target all{
      static_cast<uint8_t*>(m.surface->pixels), m.surface->pitch, 0, 0, m.width, m.height};
  raster::fill_rect(all, 0, 0, m.width, m.height, pixel_value(to_sdl(color)));
}

void Canvas::set_clip(const Rect& px) {
  if (!impl_->renderer) return;
  // Kept within a screen's reach: a garbage rectangle must not overflow the conversion.
  constexpr int k_far = 1 << 24;
  const SDL_Rect r{clamp_to_int(std::floor(px.xmin()), -k_far, k_far),
                   impl_->height - clamp_to_int(std::ceil(px.ymax()), -k_far, k_far),
                   clamp_to_int(std::round(px.size().x), 0, k_far),
                   clamp_to_int(std::round(px.size().y), 0, k_far)};
  SDL_RenderSetClipRect(impl_->renderer, &r);
}

void Canvas::clear_clip() {
  if (impl_->renderer) SDL_RenderSetClipRect(impl_->renderer, nullptr);
}

void Canvas::fill_triangles(std::span<const CanvasVertex> vertices) {
  Impl& m = *impl_;
  for (const CanvasVertex& v : vertices) m.push(v.px, to_sdl(v.color));
  m.submit();
}

void Canvas::fill_textured_triangles(const Texture& texture, std::span<const CanvasVertex> vertices,
                                     std::span<const Vec2> uv) {
  Impl& m = *impl_;
  SDL_Texture* tex = m.texture_for(texture);
  if (!tex || uv.size() != vertices.size()) {
    fill_triangles(vertices);
    return;
  }
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  for (size_t i = 0; i < vertices.size(); ++i)
    m.push(vertices[i].px, to_sdl(vertices[i].color),
           {std::clamp(uv[i].x, 0.0f, 1.0f), 1 - std::clamp(uv[i].y, 0.0f, 1.0f)});
  m.submit(tex);
}

void Canvas::fill_triangles(std::span<const Vec2> points, std::span<const uint32_t> indices,
                            Color color) {
  Impl& m = *impl_;
  const SDL_Color c = to_sdl(color);
  for (Vec2 p : points) m.push(p, c);
  for (uint32_t i : indices)
    if (i < points.size()) m.indices.push_back(static_cast<int>(i));
  m.indices.resize(m.indices.size() / 3 * 3);
  if (m.indices.empty()) m.verts.clear();
  m.submit();
}

void Canvas::fill_polygon(std::span<const Vec2> outline, Color color) {
  if (outline.size() < 3) return;
  if (is_convex_outline(outline)) {
    fill_convex(outline, color);
    return;
  }
  const std::vector<uint32_t> tris = triangulate(outline);
  fill_triangles(outline, tris, color);
}

void Canvas::fill_convex(std::span<const Vec2> outline, Color color) {
  Impl& m = *impl_;
  const size_t n = outline.size();
  if (n < 3) return;
  const SDL_Color c = to_sdl(color);
  for (Vec2 p : outline) m.push(p, c);
  for (int i = 1; i + 1 < static_cast<int>(n); ++i)
    m.indices.insert(m.indices.end(), {0, i, i + 1});
  m.submit();
}

void Canvas::fill_convex_many(std::span<const Vec2> points, std::span<const uint32_t> counts,
                              std::span<const Color> colors) {
  Impl& m = *impl_;
  if (!m.surface || colors.size() < counts.size()) return;
  SDL_RenderFlush(m.renderer);  // what SDL still holds goes under these
  // Rows and columns that may be written, in pixels from the bottom left.
  int x_lo = 0, x_hi = m.width, y_lo = 0, y_hi = m.height;
  if (SDL_RenderIsClipEnabled(m.renderer)) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(m.renderer, &clip);
    x_lo = std::max(x_lo, clip.x);
    x_hi = std::min(x_hi, clip.x + clip.w);
    y_lo = std::max(y_lo, m.height - (clip.y + clip.h));
    y_hi = std::min(y_hi, m.height - clip.y);
  }
  auto* pixels = static_cast<uint8_t*>(m.surface->pixels);
  const int pitch = m.surface->pitch;
  size_t first = 0;
  for (size_t k = 0; k < counts.size(); ++k) {
    const std::span<const Vec2> poly =
        points.subspan(first, std::min<size_t>(counts[k], points.size() - first));
    first += poly.size();
    if (poly.size() < 3) continue;
    float ymin = poly[0].y, ymax = poly[0].y;
    for (Vec2 p : poly) {
      ymin = std::min(ymin, p.y);
      ymax = std::max(ymax, p.y);
    }
    if (!(ymin >= -1e6f && ymax <= 1e6f)) continue;  // NaN or nowhere near the picture
    const int row0 = std::max(y_lo, ceil_to_int(ymin - 0.5f));
    const int row1 = std::min(y_hi, ceil_to_int(ymax - 0.5f));
    const SDL_Color c = to_sdl(colors[k]);
    if (c.a == 0) continue;
    const uint32_t value = pixel_value(c);
    // A convex outline rises from its lowest point to its highest along two chains, one each
    // way round; each row meets one edge of each.
    const size_t n = poly.size();
    size_t low = 0, high = 0;
    for (size_t i = 1; i < n; ++i) {
      if (poly[i].y < poly[low].y) low = i;
      if (poly[i].y > poly[high].y) high = i;
    }
    const auto next = [n](size_t i) { return i + 1 == n ? 0 : i + 1; };
    const auto prev = [n](size_t i) { return i == 0 ? n - 1 : i - 1; };
    const auto x_at = [](Vec2 a, Vec2 b, float y) {
      return b.y == a.y ? a.x : a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
    };
    size_t ia = low, ib = low;  // the lower ends of the current edge of each chain
    for (int row = row0; row < row1; ++row) {
      const float yc = static_cast<float>(row) + 0.5f;
      while (ia != high && poly[next(ia)].y <= yc) ia = next(ia);
      while (ib != high && poly[prev(ib)].y <= yc) ib = prev(ib);
      if (ia == high || ib == high) break;
      const float xa = x_at(poly[ia], poly[next(ia)], yc);
      const float xb = x_at(poly[ib], poly[prev(ib)], yc);
      const float xl = std::min(xa, xb), xr = std::max(xa, xb);
      const int c0 = std::max(x_lo, ceil_to_int(std::max(xl, -1e6f) - 0.5f));
      const int c1 = std::min(x_hi, ceil_to_int(std::min(xr, 1e6f) - 0.5f));
      if (c1 <= c0) continue;
      uint8_t* out = pixels + static_cast<ptrdiff_t>(m.height - 1 - row) * pitch + 4 * c0;
      if (c.a == 255) {
        raster::fill_pixels(reinterpret_cast<uint32_t*>(out), c1 - c0, value);
        continue;
      }
      for (int x = c0; x < c1; ++x, out += 4) blend_over(out, c);
    }
  }
}

void Canvas::draw_line(Vec2 a, Vec2 b, float width_px, Color color) {
  impl_->push_segment(a, b, width_px, to_sdl(color));
  impl_->submit();
}

void Canvas::draw_polyline(std::span<const Vec2> points, float width_px, Color color, bool closed) {
  Impl& m = *impl_;
  const size_t n = points.size();
  if (n < 2) return;
  const SDL_Color c = to_sdl(color);
  const size_t segments = closed && n > 2 ? n : n - 1;
  for (size_t i = 0; i < segments; ++i) m.push_segment(points[i], points[(i + 1) % n], width_px, c);
  // Thick opaque lines get round joints so corners do not show notches; translucent ones would
  // show the overlap darker, and thin ones do not need it.
  if (width_px >= 3 && c.a == 255) {
    for (size_t i = closed ? 0 : 1; i < (closed ? n : n - 1); ++i)
      m.push_disc(points[i], 0.5f * width_px, c);
  }
  m.submit();
}

void Canvas::fill_circle(Vec2 centre, float radius_px, Color color) {
  if (!(radius_px > 0)) return;
  impl_->push_disc(centre, radius_px, to_sdl(color));
  impl_->submit();
}

void Canvas::draw_circle(Vec2 centre, float radius_px, float width_px, Color color) {
  Impl& m = *impl_;
  if (!(radius_px > 0) || !(width_px > 0)) return;
  const int n = circle_segments(radius_px);
  const float r_in = std::max(0.0f, radius_px - 0.5f * width_px);
  const float r_out = radius_px + 0.5f * width_px;
  const SDL_Color c = to_sdl(color);
  for (int i = 0; i < n; ++i) {
    const float a = 2 * k_pi * static_cast<float>(i) / static_cast<float>(n);
    const Vec2 dir{std::cos(a), std::sin(a)};
    m.push(centre + dir * r_in, c);
    m.push(centre + dir * r_out, c);
  }
  for (int i = 0; i < n; ++i) {
    const int a = 2 * i, b = 2 * ((i + 1) % n);
    m.indices.insert(m.indices.end(), {a, a + 1, b + 1, a, b + 1, b});
  }
  m.submit();
}

void Canvas::fill_rect(const Rect& px, Color color) {
  fill_rects(std::span<const Rect>(&px, 1), color);
}

void Canvas::fill_rects(std::span<const Rect> px, Color color) {
  Impl& m = *impl_;
  if (!m.renderer || px.empty()) return;
  // Whole pixels as SDL takes them: the corner cut towards zero, at least one pixel a side.
  constexpr int k_far = raster::k_max_corner_px;
  std::vector<SDL_Rect>& whole = m.rects;
  whole.clear();
  for (const Rect& r : px) {
    const Vec2 size = r.size();
    whole.push_back({clamp_to_int(r.xmin(), -k_far, k_far),
                     clamp_to_int(static_cast<float>(m.height) - r.ymax(), -k_far, k_far),
                     std::max(clamp_to_int(size.x, 0, k_far), 1),
                     std::max(clamp_to_int(size.y, 0, k_far), 1)});
  }
  const SDL_Color c = to_sdl(color);
  if (c.a < 255) {
    for (const SDL_Rect& r : whole) m.blend_fill(r, c);
    return;
  }
  // Filled here rather than by SDL, whose filler streams past the cache.
  SDL_RenderFlush(m.renderer);
  const raster::Target target = m.raster_target();
  const uint32_t value = pixel_value(c);
  for (const SDL_Rect& r : whole) raster::fill_rect(target, r.x, r.y, r.w, r.h, value);
}

void Canvas::draw_rect(const Rect& px, float width_px, Color color) {
  const Vec2 corners[4] = {{px.xmin(), px.ymin()},
                           {px.xmax(), px.ymin()},
                           {px.xmax(), px.ymax()},
                           {px.xmin(), px.ymax()}};
  draw_polyline(corners, width_px, color, true);
}

namespace {

// n pixels copied; short runs (most of a row of scenery) without a call.
void copy_pixels(uint32_t* out, const uint32_t* src, int n) {
  if (n > 16) {
    std::memcpy(out, src, static_cast<size_t>(n) * sizeof(uint32_t));
    return;
  }
  int i = 0;
  for (; i + 4 <= n; i += 4) store4(out + i, load4(src + i));
  for (; i < n; ++i) out[i] = src[i];
}

void put_texels(uint32_t* out, const uint32_t* src, const int* columns, int n, bool opaque) {
  for (int i = 0; i < n; ++i) {
    const uint32_t t = src[columns[i]];
    if (opaque || (t >> 31)) out[i] = t;
  }
}

}  // namespace

void Canvas::fill_backdrop(Color top, Color bottom, std::span<const BackdropBand> bands) {
  Impl& m = *impl_;
  if (!m.surface || !m.renderer) return;
  SDL_RenderFlush(m.renderer);
  const int w = m.width, h = m.height;
  struct Live {
    const Impl::BandTexels* t;
    float bottom_px;
    float inv_scale;
    int shift;           // texel column under screen column 0, when texels are pixels
    const int* columns;  // else the texel column of every screen column
  };
  std::vector<Live> live;
  m.band_columns.resize(bands.size() * static_cast<size_t>(w));
  for (const BackdropBand& b : bands) {
    const Impl::BandTexels* t = b.texture ? m.band_texels_for(*b.texture) : nullptr;
    if (!t || !(b.scale > 0) || !std::isfinite(b.scroll_px) || !std::isfinite(b.bottom_px))
      continue;
    const float scroll = std::round(b.scroll_px);
    Live l{t, b.bottom_px, 1 / b.scale, 0, nullptr};
    if (b.scale == 1) {
      l.shift = static_cast<int>(std::fmod(-scroll, static_cast<float>(t->w)));
      if (l.shift < 0) l.shift += t->w;
    } else {
      int* cols = m.band_columns.data() + live.size() * static_cast<size_t>(w);
      for (int x = 0; x < w; ++x) {
        const float tx = std::floor((static_cast<float>(x) + 0.5f - scroll) * l.inv_scale);
        int c = static_cast<int>(std::fmod(tx, static_cast<float>(t->w)));
        cols[x] = c < 0 ? c + t->w : c;
      }
      l.columns = cols;
    }
    live.push_back(l);
  }
  std::vector<int> row_of(live.size());
  uint8_t* pixels = static_cast<uint8_t*>(m.surface->pixels);
  for (int r = 0; r < h; ++r) {
    uint32_t* out = reinterpret_cast<uint32_t*>(pixels + static_cast<size_t>(r) *
                                                             static_cast<size_t>(m.surface->pitch));
    const float y = static_cast<float>(h - r) - 0.5f;  // the row's middle, from the bottom
    // Each band's texel row here (-1: the band is below this row); behind the nearest band
    // that covers the whole row nothing shows.
    size_t first = 0;
    for (size_t i = 0; i < live.size(); ++i) {
      const Live& l = live[i];
      const float ty = std::floor((y - l.bottom_px) * l.inv_scale);
      row_of[i] =
          ty >= static_cast<float>(l.t->h) ? -1 : l.t->h - 1 - static_cast<int>(std::max(0.0f, ty));
      if (row_of[i] >= 0 && l.t->rows[static_cast<size_t>(row_of[i])] == Impl::RowKind::Opaque)
        first = i + 1;
    }
    if (first == 0) {
      const Color c =
          lerp(top, bottom, h > 1 ? static_cast<float>(r) / static_cast<float>(h - 1) : 0);
      raster::fill_pixels(out, w, Impl::pack(to_byte(c.r), to_byte(c.g), to_byte(c.b)));
    }
    for (size_t i = first == 0 ? 0 : first - 1; i < live.size(); ++i) {
      if (row_of[i] < 0) continue;
      const Live& l = live[i];
      const Impl::RowKind kind = l.t->rows[static_cast<size_t>(row_of[i])];
      if (kind == Impl::RowKind::Clear) continue;
      const uint32_t* src =
          l.t->texels.data() + static_cast<size_t>(row_of[i]) * static_cast<size_t>(l.t->w);
      if (l.columns) {
        put_texels(out, src, l.columns, w, kind == Impl::RowKind::Opaque);
        continue;
      }
      // Texel column c of each repeat lands on screen column c - tx + x.
      const std::span<const Impl::Run> runs = l.t->runs_of(row_of[i]);
      for (int x = 0, tx = l.shift; x < w; tx = 0) {
        const int span = std::min(w - x, l.t->w - tx);
        const int end = tx + span;
        auto run = std::partition_point(runs.begin(), runs.end(),
                                        [tx](const Impl::Run& r) { return r.to <= tx; });
        for (; run != runs.end() && run->from < end; ++run) {
          const int a = std::max(run->from, tx), b = std::min(run->to, end);
          if (run->value)
            raster::fill_pixels(out + (x + a - tx), b - a, run->value);
          else
            copy_pixels(out + (x + a - tx), src + a, b - a);
        }
        x += span;
      }
    }
  }
}

void Canvas::draw_texture(const Texture& texture, const Rect& dst_px, const Rect& uv, Color tint) {
  draw_texture_quad(texture,
                    {Vec2{dst_px.xmin(), dst_px.ymin()}, Vec2{dst_px.xmax(), dst_px.ymin()},
                     Vec2{dst_px.xmax(), dst_px.ymax()}, Vec2{dst_px.xmin(), dst_px.ymax()}},
                    uv, tint);
}

namespace {

// Where a texture coordinate running from `from` by `span` over the drawing crosses whole
// numbers: the fractions of the drawing (0 and 1 included) between which it stays in one copy
// of the texture. At most k_max_repeats copies are cut out; beyond that the last stretches.
constexpr int k_max_repeats = 64;

std::vector<float> repeat_cuts(float from, float span) {
  std::vector<float> cuts{0};
  if (span != 0) {
    const float lo = std::min(from, from + span), hi = std::max(from, from + span);
    for (float k = std::floor(lo) + 1; k < hi && cuts.size() < k_max_repeats; ++k)
      cuts.push_back((k - from) / span);
    if (span < 0) std::sort(cuts.begin() + 1, cuts.end());
  }
  cuts.push_back(1);
  return cuts;
}

bool within_one_copy(const Rect& uv) {
  return uv.xmin() >= 0 && uv.xmax() <= 1 && uv.ymin() >= 0 && uv.ymax() <= 1;
}

}  // namespace

void Canvas::draw_texture_quad(const Texture& texture, const std::array<Vec2, 4>& corners,
                               const Rect& uv, Color tint) {
  if (!within_one_copy(uv)) {
    draw_repeated(texture, corners, uv, tint);
    return;
  }
  Impl& m = *impl_;
  SDL_Texture* tex = m.texture_for(texture);
  if (!tex) {
    fill_convex(corners, tint);
    return;
  }
  const SDL_Color c = to_sdl(tint);
  const bool upright = corners[0].y == corners[1].y && corners[2].y == corners[3].y &&
                       corners[0].x == corners[3].x && corners[1].x == corners[2].x;
  if (upright) {
    // An upright rectangle goes through SDL's blitter: exact texels, and faster.
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    const float fw = static_cast<float>(tw), fh = static_cast<float>(th);
    const float u0 = std::clamp(uv.xmin(), 0.0f, 1.0f), u1 = std::clamp(uv.xmax(), 0.0f, 1.0f);
    const float v0 = std::clamp(uv.ymin(), 0.0f, 1.0f), v1 = std::clamp(uv.ymax(), 0.0f, 1.0f);
    const SDL_Rect src{static_cast<int>(std::lround(u0 * fw)),
                       static_cast<int>(std::lround((1 - v1) * fh)),
                       static_cast<int>(std::lround((u1 - u0) * fw)),
                       static_cast<int>(std::lround((v1 - v0) * fh))};
    const Rect box{std::min(corners[0].x, corners[1].x), std::min(corners[0].y, corners[3].y),
                   std::fabs(corners[1].x - corners[0].x), std::fabs(corners[3].y - corners[0].y)};
    const SDL_FRect dst{box.x, static_cast<float>(m.height) - (box.y + box.h), box.w, box.h};
    int flip = SDL_FLIP_NONE;
    if ((corners[1].x < corners[0].x) != (uv.w < 0)) flip |= SDL_FLIP_HORIZONTAL;
    if ((corners[3].y < corners[0].y) != (uv.h < 0)) flip |= SDL_FLIP_VERTICAL;
    if (src.w > 0 && src.h > 0) {
      Impl::CachedTexture& cached = m.textures[&texture];
      SDL_Color left = c;
      const Impl::Texels& texels = Impl::tinted(cached.texels, cached.tinted, left);
      const SDL_Rect to{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                        static_cast<int>(dst.h)};
      const bool flip_x = flip & SDL_FLIP_HORIZONTAL, flip_y = flip & SDL_FLIP_VERTICAL;
      const bool one_to_one = src.w == to.w && src.h == to.h && !flip_x && !flip_y;
      const Impl::Texels* copy =
          one_to_one || !Impl::is_plain(left) || to.w <= 0 || to.h <= 0
              ? nullptr
              : Impl::resized(texels, cached.resized,
                              {src, to.w, to.h, flip_x, flip_y,
                               &texels == &cached.texels ? k_plain : cached.tinted.tint});
      if (copy)
        m.blit(*copy, {0, 0, to.w, to.h}, to, false, false, k_plain);
      else
        m.blit(texels, src, to, flip_x, flip_y, left);
    }
    return;
  }
  // The tint rides on the vertices here.
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  // Texture coordinates run from the bottom here and from the top in SDL.
  const float u0 = uv.x, u1 = uv.x + uv.w;
  const float v0 = 1 - uv.y, v1 = 1 - (uv.y + uv.h);
  // Four triangles around the centre: SDL 2.26's software path takes two triangles that make
  // an axis-aligned rectangle for a blit and gets quarter turns wrong.
  const Vec2 mid = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
  m.push(mid, c, {0.5f * (u0 + u1), 0.5f * (v0 + v1)});
  m.push(corners[0], c, {u0, v0});
  m.push(corners[1], c, {u1, v0});
  m.push(corners[2], c, {u1, v1});
  m.push(corners[3], c, {u0, v1});
  m.indices.insert(m.indices.end(), {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1});
  m.submit(tex);
}

// Cuts the drawing where the texture coordinates cross whole numbers and draws each piece with
// its coordinates taken back into [0, 1], so the texture repeats.
void Canvas::draw_repeated(const Texture& texture, const std::array<Vec2, 4>& corners,
                           const Rect& uv, Color tint) {
  if (!std::isfinite(uv.x) || !std::isfinite(uv.y) || !std::isfinite(uv.w) ||
      !std::isfinite(uv.h) || std::fabs(uv.x) > 1e6f || std::fabs(uv.y) > 1e6f)
    return;
  const std::vector<float> su = repeat_cuts(uv.x, uv.w), sv = repeat_cuts(uv.y, uv.h);
  // A point of the drawing at fractions (s, t) from its bottom left corner.
  auto at = [&](float s, float t) {
    const Vec2 bottom = corners[0] + (corners[1] - corners[0]) * s;
    const Vec2 top = corners[3] + (corners[2] - corners[3]) * s;
    return bottom + (top - bottom) * t;
  };
  for (size_t i = 0; i + 1 < su.size(); ++i)
    for (size_t j = 0; j + 1 < sv.size(); ++j) {
      const float s0 = su[i], s1 = su[i + 1], t0 = sv[j], t1 = sv[j + 1];
      if (s1 - s0 <= 0 || t1 - t0 <= 0) continue;
      const float u0 = uv.x + uv.w * s0, u1 = uv.x + uv.w * s1;
      const float v0 = uv.y + uv.h * t0, v1 = uv.y + uv.h * t1;
      // The copy of the texture this piece lies in, from its middle.
      const float cu = std::floor(0.5f * (u0 + u1)), cv = std::floor(0.5f * (v0 + v1));
      const Rect piece{std::clamp(u0 - cu, 0.0f, 1.0f), std::clamp(v0 - cv, 0.0f, 1.0f),
                       std::clamp(u1 - cu, 0.0f, 1.0f) - std::clamp(u0 - cu, 0.0f, 1.0f),
                       std::clamp(v1 - cv, 0.0f, 1.0f) - std::clamp(v0 - cv, 0.0f, 1.0f)};
      draw_texture_quad(texture, {at(s0, t0), at(s1, t0), at(s1, t1), at(s0, t1)}, piece, tint);
    }
}

bool Canvas::has_font() {
  return impl_->font(16) != nullptr;
}

Vec2 Canvas::measure_text(std::string_view utf8, float size_px) {
  const Impl::CachedText* t = impl_->text(utf8, size_px, HAlign::Left);
  if (!t) return {};
  return {static_cast<float>(t->w), static_cast<float>(t->h)};
}

void Canvas::draw_text(std::string_view utf8, const Rect& box_px, float size_px, Color color,
                       HAlign h, VAlign v) {
  Impl& m = *impl_;
  Impl::CachedText* t = m.text(utf8, size_px, h);
  if (!t) return;
  const float w = static_cast<float>(t->w), th = static_cast<float>(t->h);
  const float x = h == HAlign::Left     ? box_px.xmin()
                  : h == HAlign::Center ? box_px.center().x - 0.5f * w
                                        : box_px.xmax() - w;
  const float y = v == VAlign::Bottom   ? box_px.ymin()
                  : v == VAlign::Middle ? box_px.center().y - 0.5f * th
                                        : box_px.ymax() - th;
  const SDL_Color c = to_sdl(color);
  // Whole pixels keep glyphs sharp.
  const SDL_Rect dst{static_cast<int>(std::round(x)),
                     static_cast<int>(std::round(static_cast<float>(m.height) - (y + th))), t->w,
                     t->h};
  SDL_Color left = c;
  const Impl::Texels& texels = Impl::tinted(t->texels, t->tinted, left);
  m.blit(texels, {0, 0, t->texels.w, t->texels.h}, dst, false, false, left);
}

void Canvas::set_font_file(std::filesystem::path path) {
  font_file_setting() = std::move(path);
}

size_t Canvas::cached_textures() const {
  return impl_->textures.size() + impl_->band_texels.size();
}

Rgba8 Canvas::pixel(int x, int y) const {
  const PixelView v = pixels();
  if (!v.data || x < 0 || y < 0 || x >= v.width || y >= v.height) return {};
  const uint8_t* p = v.data + static_cast<size_t>(v.height - 1 - y) * static_cast<size_t>(v.pitch) +
                     static_cast<size_t>(x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

PixelView Canvas::pixels() const {
  Impl& m = *impl_;
  if (!m.surface) return {};
  SDL_RenderFlush(m.renderer);
  return {static_cast<const uint8_t*>(m.surface->pixels), m.width, m.height, m.surface->pitch};
}

}  // namespace pf
