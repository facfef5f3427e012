#pragma once

#include "runtime/clip.h"

namespace traybien {

/// The frames of a customer's face. Played on from `walking`, it turns happy.
enum class Face { calm = 1, impatient, angry, walking };

/// `om` is the person inside a customer's clip, and `in1` that person's face.
inline Clip& faceOf(Clip& customer) { return customer["om.in1"]; }

inline void showFace(Clip& customer, Face face) { faceOf(customer).stopAt(static_cast<int>(face)); }

}  // namespace traybien
