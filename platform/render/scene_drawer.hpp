// SceneDrawer: the world as flat shapes, camera by camera in ascending depth. Colliders stand in
// for meshes where there are none: each is filled in its object's material colour (or a default
// colour for its kind), sprites are rectangles, playing particle systems are dots.
//
// Which camera draws what: an object is drawn by the first enabled camera in its own tree
// (searched from its topmost ancestor), else by the main camera, else by the first active
// camera. On-screen controls under their own camera are drawn by that camera alone, the way
// touches find them (named_targets.hpp).
//
// Within a camera, shapes draw in ascending render queue, then sorting order, then from far to
// near (by world z for a camera looking along z, as the side view does), then ground before
// static shapes before moving ones before effects before triggers, then creation order. Seen
// along z, a static convex mesh collider (a solid piece of ground) is then moved within its queue
// and sorting order by its face planes: after what lies outside a face the eye sees, before what
// lies outside a face turned away, and among other such solids alike. An object whose first
// renderer is disabled draws nothing; one with a visible renderer draws its colliders
// even while they are disabled. A mesh renderer naming a known mesh (mesh.hpp) draws that mesh
// instead of the object's colliders, and a sketch renderer draws its own look instead of them.
// A camera with a Backdrop on its object paints it first.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/vec.hpp"

namespace pf {

class Canvas;
class Camera;
class SceneObject;

// The default colours, by what a shape is.
struct ScenePalette {
  Color ground{0.47f, 0.37f, 0.26f, 1};          // fill under an open edge chain
  Color ground_surface{0.36f, 0.58f, 0.25f, 1};  // the band along its top
  Color static_shape{0.55f, 0.56f, 0.6f, 1};
  Color kinematic{0.88f, 0.58f, 0.2f, 1};
  Color wheel{0.16f, 0.16f, 0.18f, 1};  // dynamic circles
  Color spoke{0.9f, 0.9f, 0.9f, 1};     // shows a circle's turn
  Color trigger{1.0f, 0.45f, 0.1f, 0.3f};
  Color particle{1.0f, 0.9f, 0.55f, 0.9f};
  // Dynamic bodies pick one of these by object name, so neighbours tell apart.
  std::vector<Color> dynamic{{0.85f, 0.25f, 0.2f, 1}, {0.2f, 0.42f, 0.82f, 1},
                             {0.95f, 0.6f, 0.15f, 1}, {0.15f, 0.65f, 0.6f, 1},
                             {0.6f, 0.35f, 0.75f, 1}, {0.9f, 0.8f, 0.2f, 1}};
};

class SceneDrawer {
 public:
  SceneDrawer();
  ~SceneDrawer();
  SceneDrawer(const SceneDrawer&) = delete;
  SceneDrawer& operator=(const SceneDrawer&) = delete;

  // Draws the current engine's active objects from every active camera.
  void draw(Canvas& canvas);
  // Whether the first camera paints a backdrop over the whole screen before anything else, so
  // that clearing the screen first would be wasted.
  bool backdrop_first() const;
  // Shapes drawn by the last draw, all cameras together.
  int shapes_drawn() const { return shapes_drawn_; }

  ScenePalette palette;

  // Per-frame scratch and cached triangles (defined with the drawing code).
  struct Cache;

 private:
  // The camera that draws `o` (see above); cached per root for one frame.
  Camera* camera_for(const SceneObject& o, Camera* fallback);

  std::unique_ptr<Cache> cache_;
  int shapes_drawn_ = 0;
};

}  // namespace pf
