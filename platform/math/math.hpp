// Everything in the math module, for code that wants it all in one include.
#pragma once

#include "platform/math/mat4.hpp"
#include "platform/math/quat.hpp"
#include "platform/math/ray.hpp"
#include "platform/math/rect.hpp"
#include "platform/math/scalar.hpp"
#include "platform/math/vec.hpp"
