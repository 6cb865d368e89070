// The whole 2D physics layer in one include: world, bodies, colliders and joints.
#pragma once

#include "platform/physics2d/body2d.hpp"
#include "platform/physics2d/collider2d.hpp"
#include "platform/physics2d/joint2d.hpp"
#include "platform/physics2d/world2d.hpp"
