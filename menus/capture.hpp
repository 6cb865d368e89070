// Photo strips of the screen (capture) and their viewer (showphotos): up to two strips of the
// middle of the screen, kept as PNG images and written to the data folder.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"
#include "platform/render/texture.hpp"
#include "platform/ui/screen_elements.hpp"
#include "platform/ui/ui_graphics.hpp"

class capture : public pf::Copyable<capture> {
 public:
  static constexpr int k_slots = 10;
  static constexpr int k_max_photos = 2;

  std::string Path1;                                                    // not used
  std::vector<pf::Ref<pf::ScreenTexture>> Photo;                        // not used
  inline static int Count = 0;                                          // photos taken
  inline static std::array<std::vector<uint8_t>, k_slots> Photosarray;  // PNG bytes by slot
  inline static pf::Ref<capture> Mee;
  pf::Fresh<std::array<std::shared_ptr<pf::Texture>, k_slots>> tex;

  void on_start() override { Mee = this; }

  // Takes the next photo once the frame is drawn: a strip from a quarter of the screen width,
  // 1/1.75 of the width wide and the full height, into the next slot and, as "captureN.png",
  // into the data folder. Past two photos it does nothing. Snap is not read.
  pf::Routine Capturedata1(bool Snap);
  // Starts Capturedata1 (for buttons).
  void TakePhoto();
  void Resetcapture();
};

class showphotos : public pf::Copyable<showphotos> {
 public:
  pf::Ref<pf::Sprite> Spr1, Spr2, Spr3;
  std::array<pf::Ref<pf::Texture>, capture::k_slots> Textures;
  std::vector<pf::Ref<pf::UiImage>> Image = std::vector<pf::Ref<pf::UiImage>>(capture::k_slots);

  // Shows the first photo's bottom-left quarter screen in the first image, then clears the
  // photos; without a photo it leaves the image as it is.
  void ShowImage();
};
