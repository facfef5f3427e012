#pragma once

#include <string>

#include "runtime/look.h"

namespace traybien {

/// The bytes of a picture file of one colour.
std::string plainPng(int width, int height, Colour colour);
std::string plainJpeg(int width, int height, Colour colour);

}  // namespace traybien
