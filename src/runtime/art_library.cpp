/*
 * Hands out pictures and text styles from the asset folder, checking a file when it is first asked
 * for, and reads whole files into memory. The references it returns stay valid as the library
 * grows, because std::map and std::set do not move their elements.
 */
#include "runtime/art_library.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

#include "runtime/asset_error.h"

namespace traybien {
namespace {

Box viewBoxOf(const std::filesystem::path& file) {
  constexpr std::string_view attribute = "viewBox=\"";
  const std::string svg = readAsset(file);
  const auto start = svg.find(attribute);
  Box box;
  // The rasteriser would draw half of a file that was cut short, without a word.
  if (start != std::string::npos && svg.rfind("</svg>") != std::string::npos) {
    // The viewBox gives a size, not edges: "10 20 100 50" becomes right 110 and bottom 70. Spaces
    // must part the numbers, as >> stops at a comma.
    std::istringstream numbers(svg.substr(start + attribute.size(), 80));
    double width = 0;
    double height = 0;
    numbers >> box.left >> box.top >> width >> height;
    box.right = box.left + width;
    box.bottom = box.top + height;
  }
  if (box.empty()) {
    throw AssetError(fmt::format("{} is not a whole SVG picture with a viewBox", file.string()));
  }
  return box;
}

}  // namespace

const Art& ArtLibrary::art(const std::string& name) {
  auto known = art_.find(name);
  if (known == art_.end()) {
    const auto file = assets_ / "art" / (name + ".svg");
    known = art_.emplace(name, Art{file, viewBoxOf(file)}).first;
  }
  return known->second;
}

const TextStyle& ArtLibrary::style(TextStyle style) {
  style.font = assets_ / "fonts" / style.font;
  if (!styles_.contains(style) && !std::filesystem::is_regular_file(style.font)) {
    throw AssetError(fmt::format("cannot read {}", style.font));
  }
  return *styles_.insert(std::move(style)).first;
}

std::string readAsset(const std::filesystem::path& file) {
  const std::ifstream stream(file, std::ios::binary);
  std::ostringstream content;
  // Inserting no characters sets the failbit, so an empty file is refused just like one that did
  // not open.
  if (!(content << stream.rdbuf())) {
    throw AssetError(fmt::format("cannot read {}", file.string()));
  }
  return std::move(content).str();
}

}  // namespace traybien
