// Screen strips through the engine's read-back and PNG encoder, and their viewer.
#include "menus/capture.hpp"

#include <cmath>
#include <fstream>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/resources.hpp"
#include "platform/input/input.hpp"
#include "platform/render/screen_capture.hpp"

pf::Routine capture::Capturedata1(bool /*Snap*/) {
  if (Count >= k_max_photos) co_return;
  // The slot is claimed before the wait below, so two photos started in the same frame get slots 0
  // and 1 rather than sharing one. A failed read does not give its slot back.
  const int s = Count++;
  co_await pf::end_of_frame();
  pf::Engine& engine = pf::Engine::current();
  const pf::Input& in = engine.system<pf::Input>();
  const int sw = in.screen_width();
  const int sh = in.screen_height();
  // Rounded up: a 1920 pixel screen gives 1098 columns, starting at x = 480.
  const int w = static_cast<int>(std::ceil(static_cast<float>(sw) / 1.75f));
  const std::string name = "Photos/Strip" + std::to_string(s);
  std::shared_ptr<pf::Texture> strip = pf::read_screen(engine, name, sw / 4, 0, w, sh);
  tex.get()[static_cast<std::size_t>(s)] = strip;
  if (!strip) co_return;
  // The bytes are stored before any file is attempted, since ShowImage reads Photosarray and not
  // the file; a failed write still leaves the photo viewable.
  Photosarray[static_cast<std::size_t>(s)] = pf::encode_png(*strip);
  const std::filesystem::path& folder = engine.config().data_dir;
  if (folder.empty()) co_return;  // a store in memory has no folder to write to
  const std::filesystem::path file = folder / ("capture" + std::to_string(s) + ".png");
  const std::vector<uint8_t>& png = Photosarray[static_cast<std::size_t>(s)];
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // Flushing pushes out buffered bytes, so a file that could not be opened and a write that failed
  // both end in the error branch.
  if (out.flush())
    pf::log::event("photo " + std::to_string(s + 1) + " saved to " + file.string());
  else
    pf::log::error("cannot write the photo to " + file.string());
}

void capture::TakePhoto() {
  start_routine(Capturedata1(true));
}

// Files already written stay, but numbering restarts at 0, so the next photo overwrites
// "capture0.png". The textures in tex are left alone.
void capture::Resetcapture() {
  for (std::vector<uint8_t>& slot : Photosarray) slot.clear();
  Count = 0;
}

void showphotos::ShowImage() {
  if (capture::Photosarray[0].empty()) {
    pf::log::info("showphotos: no photo taken yet");
    return;
  }
  std::string error;
  const std::string name = "Photos/Shown0";
  std::unique_ptr<pf::Texture> photo = pf::decode_png(name, capture::Photosarray[0], &error);
  if (!photo) {
    pf::log::warn("showphotos: the photo cannot be read: " + error);
    return;
  }
  // Ownership moves to the resource store here, so the texture is fetched back by name for the
  // sprite to use.
  pf::res::add_asset(name, std::move(photo));
  Textures[0] = pf::res::load<pf::Texture>(name);
  const pf::Input& in = pf::input::system();
  // Half the screen width fits inside the strip, which is about 0.57 of it: 960 of 1098 pixels at
  // 1920, if the screen size has not changed since the photo.
  const pf::Rect part{0, 0, static_cast<float>(in.screen_width() / 2),
                      static_cast<float>(in.screen_height() / 2)};
  pf::res::add_asset(name + " sprite", std::make_unique<pf::Sprite>(name + " sprite", Textures[0],
                                                                    part, pf::Vec2{0, 0}));
  Spr1 = pf::res::load<pf::Sprite>(name + " sprite");
  if (!Image.empty() && Image[0]) Image[0]->override_sprite = Spr1;
  // Emptying the slots frees both photos for new shots; if Mee is unset they stay and Count keeps
  // its value.
  if (capture* c = capture::Mee.get()) c->Resetcapture();
}
