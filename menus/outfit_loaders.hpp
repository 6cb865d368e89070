// Texture loaders that dress models from textures loaded by name: the rider's helmet, jersey
// and pants (Helmetchange), and one painted part of a bike by its material's name
// (biketexturechange).
#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"

class Helmetchange : public pf::Copyable<Helmetchange> {
 public:
  pf::Ref<pf::SceneObject> Jersey, Paint;  // objects whose renderers wear the jersey and pants

  // Dresses all three parts at the first frame, except in the menu scene.
  void on_start() override;

  // Each loads texture number 0 of its kind ("Helmets/Helmet0", "Jersey/jersy0", "Pants/pant0")
  // onto its renderer: this object's, Jersey's, Paint's. A name that is not a texture clears it.
  void Changehelmettexture();
  void Changejersytexture();
  void Changepainttexture();
  void Changepacktexture();
  void Viewhelmettexture() { Changehelmettexture(); }
  void Viewjersytexture() { Changejersytexture(); }
  void Viewpainttexture() { Changepainttexture(); }
  void Viewpacktexture() { Changepacktexture(); }
};

class biketexturechange : public pf::Copyable<biketexturechange> {
 public:
  inline static bool isbikeclicked = false;
  std::string Texturetoload;  // the material's name without " (Instance)"

  biketexturechange();
  void on_start() override;
  void on_frame() override;
  // Applies the part's texture of bike 0, chosen by the material's name.
  void changebiketexture();
  void False();

  // The resource path of a material name's part of bike `bike` ("BIKES/BIKE0/Seat0"), or empty
  // for a name that is no part's.
  static std::string PartTexturePath(std::string_view material_name, int bike);
};
