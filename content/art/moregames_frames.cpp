// The more-games frames: each a card with its game's sky and ground, the game's vehicle in the
// middle and a play badge in the corner.
#include "content/art/moregames_frames.hpp"

#include "content/art/picture.hpp"

namespace content::art {
namespace {

using pf::Color;
using pf::Vec2;

constexpr int k_w = 192;
constexpr int k_h = 96;
constexpr Color k_tyre = rgb(30, 30, 34);
constexpr Color k_rim = rgb(200, 200, 210);

// The card: a rounded frame, sky above and ground below, with the play badge at the bottom right.
Picture card(Color sky, Color ground) {
  Picture p(k_w, k_h);
  p.rounded_rect(0, 0, k_w, k_h, 12, rgb(245, 235, 200));
  p.rounded_rect(3, 3, k_w - 3, k_h - 3, 10, sky);
  p.rect(3, 3, k_w - 3, 28, ground);
  p.rounded_rect(3, 3, k_w - 3, 10, 8, shade(ground, 0.75f));
  p.disc({k_w - 20, 20}, 13, rgb(255, 255, 255));
  const Vec2 play[] = {{k_w - 25, 13}, {k_w - 25, 27}, {k_w - 13, 20}};
  p.polygon(play, rgb(60, 170, 80));
  return p;
}

void wheel(Picture& p, Vec2 at, float r) {
  p.disc(at, r, k_tyre);
  p.disc(at, r * 0.5f, k_rim);
}

Picture bike_game() {
  Picture p = card(rgb(90, 160, 230), rgb(190, 130, 70));
  const Vec2 ramp[] = {{40, 28}, {120, 28}, {120, 50}};
  p.polygon(ramp, rgb(150, 95, 50));
  wheel(p, {76, 50}, 11);
  wheel(p, {108, 59}, 11);
  p.line({76, 50}, {94, 64}, 5, rgb(240, 150, 30));
  p.line({94, 64}, {108, 59}, 5, rgb(240, 150, 30));
  p.line({94, 66}, {90, 76}, 5, rgb(40, 60, 160));  // the rider
  p.disc({91, 81}, 6, rgb(250, 250, 250));          // and the helmet
  return p;
}

Picture car_game() {
  Picture p = card(rgb(250, 190, 120), rgb(70, 70, 80));
  p.rect(20, 18, 150, 20, rgb(250, 250, 250));
  p.rounded_rect(50, 34, 140, 54, 6, rgb(210, 40, 40));
  p.rounded_rect(68, 50, 118, 68, 6, rgb(210, 40, 40));
  p.rect(74, 54, 112, 64, rgb(160, 210, 240));
  wheel(p, {70, 34}, 10);
  wheel(p, {122, 34}, 10);
  return p;
}

Picture truck_game() {
  Picture p = card(rgb(140, 200, 240), rgb(90, 150, 60));
  p.rounded_rect(48, 48, 138, 64, 4, rgb(60, 120, 210));
  p.rounded_rect(104, 60, 134, 80, 4, rgb(60, 120, 210));
  p.rect(110, 66, 128, 76, rgb(200, 230, 250));
  wheel(p, {66, 40}, 16);
  wheel(p, {120, 40}, 16);
  return p;
}

Picture boat_game() {
  Picture p = card(rgb(120, 190, 250), rgb(30, 100, 180));
  const Vec2 hull[] = {{50, 32}, {140, 32}, {126, 18}, {62, 18}};
  p.polygon(hull, rgb(240, 240, 240));
  p.line({96, 32}, {96, 84}, 3, rgb(110, 80, 50));
  const Vec2 sail[] = {{99, 82}, {99, 36}, {132, 36}};
  p.polygon(sail, rgb(250, 210, 60));
  p.disc({40, 76}, 10, rgb(255, 230, 120));  // the sun
  return p;
}

}  // namespace

void register_moregames_frames() {
  bike_game().texture("Moregamestex/M1");
  car_game().texture("Moregamestex/M2");
  truck_game().texture("Moregamestex/M3");
  boat_game().texture("Moregamestex/M4");
}

}  // namespace content::art
