#pragma once

#include <memory>
#include <string>

#include "runtime/stage_catalogue.h"

namespace traybien {

/// A menu's id at counter place 1, 2 or 3, which is also the name of its order bubble: "m37", "m37b", "m37c".
std::string menuId(int menu, int place);

/// The picture of an order, round its middle, composed from the menu catalogue.
std::shared_ptr<const Blueprint> orderPicture(StageCatalogue& catalogue, int menu);

/// A group of all order bubbles, each at scale 0 over the speech bubble of its place.
std::shared_ptr<const Blueprint> orderBubbles(StageCatalogue& catalogue);

}  // namespace traybien
