// The outfit and bike-part texture loaders.
#include "menus/outfit_loaders.hpp"

#include "platform/core/resources.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/texture.hpp"

namespace {

// The first material of the object's renderer wears the texture named `path`, or none when the
// name is not a texture.
void wear(pf::SceneObject* o, const std::string& path) {
  // Each link may be missing: without an object, renderer or material, nothing is changed.
  pf::Renderer* r = o ? o->get<pf::Renderer>() : nullptr;
  pf::Material* m = r ? r->material() : nullptr;
  if (!m) return;
  const pf::Ref<pf::Texture> t = pf::res::load<pf::Texture>(path);
  m->main_texture = t ? t->name() : std::string();
}

constexpr std::string_view k_instance_suffix = " (Instance)";

}  // namespace

void Helmetchange::on_start() {
  // In the menu scene the model keeps the textures it already has until one of the change methods
  // is called.
  if (pf::scene::active().name == "Menu") return;
  Changehelmettexture();
  Changejersytexture();
  Changepainttexture();
}

void Helmetchange::Changehelmettexture() {
  wear(&object(), "Helmets/Helmet" + std::to_string(0));
}

void Helmetchange::Changejersytexture() {
  wear(Jersey.get(), "Jersey/jersy" + std::to_string(0));
}

void Helmetchange::Changepainttexture() {
  wear(Paint.get(), "Pants/pant" + std::to_string(0));
}

void Helmetchange::Changepacktexture() {
  Changehelmettexture();
  Changejersytexture();
  Changepainttexture();
}

biketexturechange::biketexturechange() {
  expose("False", &biketexturechange::False);
}

void biketexturechange::on_start() {
  // The flag is static, so any part that starts clears it for all of them.
  isbikeclicked = false;
  changebiketexture();
}

void biketexturechange::on_frame() {
  // The request is repeated on every frame while the flag is up; False ends that by clearing the
  // flag.
  if (isbikeclicked) call_later("False", 0.75f);
}

void biketexturechange::False() {
  changebiketexture();
  isbikeclicked = false;
  // Drops the requests made by later frames while the first was waiting, which would otherwise
  // repaint the part again.
  cancel_calls("False");
}

std::string biketexturechange::PartTexturePath(std::string_view material_name, int bike) {
  struct Row {
    std::string_view material, part;
  };
  static constexpr Row k_parts[] = {{"seat (Instance)", "/Seat"},
                                    {"fork (Instance)", "/Fork"},
                                    {"seatbottom (Instance)", "/Seatbottom"},
                                    {"engine (Instance)", "/Engine"},
                                    {"silencenprote (Instance)", "/Silencer"},
                                    {"frontfork (Instance)", "/Frontfork"},
                                    {"handl_rod (Instance)", "/Handle"}};
  for (const Row& row : k_parts) {
    // The match is exact and includes the suffix, so "seat (Instance)" is found while plain "seat"
    // falls through to the empty path.
    if (row.material != material_name) continue;
    const std::string n = std::to_string(bike);
    // The bike number appears twice, as folder and as file ending: the engine of bike 2 is
    // "BIKES/BIKE2/Engine2".
    return "BIKES/BIKE" + n + std::string(row.part) + n;
  }
  return {};
}

void biketexturechange::changebiketexture() {
  pf::Renderer* r = object().get<pf::Renderer>();
  pf::Material* m = r ? r->material() : nullptr;
  if (!m) return;
  std::string name = m->name;
  // Only a suffix at the very end is cut: "seat (Instance)" loses 11 characters and becomes
  // "seat".
  if (name.ends_with(k_instance_suffix)) name.resize(name.size() - k_instance_suffix.size());
  Texturetoload = name;
  // Uses the full material name, not the shortened one, because the rows of the part table keep
  // the suffix.
  const std::string path = PartTexturePath(m->name, 0);
  if (path.empty()) return;
  // Unlike wear, a texture that fails to load leaves the current one in place.
  if (const pf::Ref<pf::Texture> t = pf::res::load<pf::Texture>(path)) m->main_texture = t->name();
}
