// Draws a symbol of the stage files to a PNG, for whoever works on the art.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cmath>

#include "platform/canvas.h"
#include "runtime/stage_catalogue.h"

namespace traybien {
namespace {

// Filled in by the command line; the values given here hold for options that are left out.
struct Request {
  std::string symbol;
  std::string file;
  std::string assets = TRAYBIEN_SOURCE_ASSETS;
  std::vector<std::string> extras;
  std::vector<std::string> changes;
  std::array<double, 2> at{};
  double scale = 1;
  int ticks = 0;
  int strip = 1;
  int every = 1;
  bool boxes = false;
};

/// Carries out one PATH.WHAT=VALUE.
void change(Clip& root, const std::string& order) {
  const auto equals = order.find('=');
  // Searches backwards from the equals sign, so a dot in the value isn't taken for the end of the
  // path. For a.b.x=1.5 the path is a.b, what is x and the value is 1.5.
  const auto dot = order.rfind('.', equals);
  Clip& clip = dot == std::string::npos ? root : root[order.substr(0, dot)];
  // Without a dot, dot is npos and dot + 1 wraps round to 0, so for x=5 this takes the one
  // character from the start.
  const std::string what = order.substr(dot + 1, equals - dot - 1);
  const std::string value = order.substr(equals + 1);
  if (what == "text") {
    clip.setText(value);
  } else if (what == "frame") {
    clip.stopAt(std::stoi(value));
  } else if (what == "play") {
    clip.playFrom(std::stoi(value));
  } else if (what == "visible") {
    clip.setVisible(value != "0");
  } else if (what == "scale") {
    clip.setScale(std::stod(value));
  } else if (what == "alpha") {
    clip.setAlpha(std::stod(value));
  } else if (what == "x" || what == "y") {
    // Starts from the present position, so that setting one coordinate keeps the other.
    Point position = clip.position();
    (what == "x" ? position.x : position.y) = std::stod(value);
    clip.moveTo(position);
  } else {
    throw std::runtime_error("cannot set " + order);
  }
}

void outlineBoxes(DrawList& list, const Clip& clip) {
  // Ends the walk for this clip and its children alike.
  if (!clip.present()) {
    return;
  }
  if (clip.blueprint().press != Blueprint::Press::none) {
    const auto [left, top, right, bottom] = clip.bounds();
    // Four filled strips, one unit thick and inside the bounds, make the outline. For a box from
    // 0, 0 to 100, 40 the bottom strip runs from 0, 39 to 100, 40.
    for (const Box& edge : {Box{left, top, right, top + 1}, Box{left, bottom - 1, right, bottom},
                            Box{left, top, left + 1, bottom}, Box{right - 1, top, right, bottom}}) {
      list.push_back({Fill{{255, 0, 255}, edge}, Pose{}});
    }
  }
  for (const auto& child : clip.children()) {
    outlineBoxes(list, *child);
  }
}

void advance(Clip& root, int ticks) {
  for (int tick = 0; tick < ticks; ++tick) {
    root.advance();
  }
}

// The order matters: extra files are added before the symbol is looked up, so it may come from one
// of them, and the changes are made before the timelines run, so the ticks start from the changed
// state.
void view(const Request& request) {
  StageCatalogue catalogue(request.assets);
  for (const std::string& extra : request.extras) {
    catalogue.add(extra);
  }
  Clip root(catalogue.symbol(request.symbol));
  // Added to the symbol's own position. A later change to the x or y of the symbol itself replaces
  // that coordinate, offset included.
  root.moveTo(root.position() + Point{request.at[0], request.at[1]});
  for (const std::string& order : request.changes) {
    change(root, order);
  }
  advance(root, request.ticks);

  const auto pixels = [&request](double length) {
    // Rounded to whole pixels: a length of 480 at scale 0.33 is 158.4 and becomes 158.
    return static_cast<int>(std::lround(length * request.scale));
  };
  const Art none;
  Canvas canvas(pixels(stageBox.width()), pixels(stageBox.height()), none);
  for (int picture = 1; picture <= request.strip; ++picture) {
    // Each picture gets a new list, with the backdrop first, then the symbol, and the outlines
    // last.
    DrawList list{{Fill{{0xf3, 0xdf, 0xb8}, stageBox}, Pose{}}};
    appendShown(list, root, 1);
    if (request.boxes) {
      outlineBoxes(list, root);
    }
    canvas.paint(list);
    std::filesystem::path file = request.file;
    if (request.strip > 1) {
      // Only a strip is numbered, from 01: button.png becomes button.01.png, button.02.png and so
      // on. Past 99 the number simply grows longer.
      file.replace_extension(fmt::format("{:02}.png", picture));
    }
    canvas.save(file);
    // Comes after saving, so the first picture shows the state that --ticks left. With --ticks 5
    // --every 2, a strip of three shows ticks 5, 7 and 9.
    advance(root, request.every);
  }
}

}  // namespace
}  // namespace traybien

int main(int argc, char** argv) try {
  traybien::Request request;
  CLI::App app("Draws a symbol of the stage files on an 800 x 480 stage.");
  app.add_option("symbol", request.symbol)->required();
  app.add_option("file", request.file, "The PNG to write")->required();
  // Takes several orders, carried out as listed, so a later one for the same property wins.
  app.add_option("--set", request.changes,
                 "PATH.WHAT=VALUE ...; WHAT is frame, play, visible, scale, alpha, x, y or text.\n"
                 "Without PATH. it is the symbol itself");
  // The target is an array of two, so the option needs both numbers.
  app.add_option("--at", request.at, "Moves the symbol by X Y");
  app.add_option("--scale", request.scale, "Pixels to a stage pixel")->check(CLI::Range(0.1, 8.0));
  app.add_option("--ticks", request.ticks, "Lets the timelines run first");
  app.add_option("--strip", request.strip, "Writes this many successive pictures, FILE.01.png and so on");
  app.add_option("--every", request.every, "Ticks between the pictures of a strip");
  app.add_flag("--boxes", request.boxes, "Outlines the press areas");
  app.add_option("--extra", request.extras, "Further stage files");
  app.add_option("--assets", request.assets, "Another assets folder");
  // Returns from main by itself after --help or a parse error, so view gets only a request that
  // was read in full.
  CLI11_PARSE(app, argc, argv);
  traybien::view(request);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "stageview: %s\n", error.what());
  return 1;
}
