/*
 * Draws lines of text onto a clear surface with SDL_ttf. The lines are measured at the style's
 * size, shrunk if the widest exceeds the style's width, and placed; then the outline is printed,
 * and the letters over it. Fonts are opened once per path and kept. Size and outline are settings
 * of that shared font, so each call sets them afresh, and one Typesetter must not serve two
 * threads at once.
 */
#include "platform/typesetter.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace traybien {
namespace {

constexpr double lineSpacing = 1.2;
constexpr double capitalHeight = 0.7;

int rounded(double value) { return static_cast<int>(std::lround(value)); }

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  // Empty text gives no lines, and a final newline adds none; a blank line in the middle is kept.
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    lines.push_back(line);
  }
  return lines;
}

/// Sizes are whole points, so eight times the size at an eighth of the resolution gives finer steps.
void setSize(TTF_Font& font, double pixels) {
  TTF_SetFontOutline(&font, 0);
  // At 9 dots per inch a point is 9/72, or an eighth, of a pixel: 20.3 pixels become 162 points,
  // which is 20.25 pixels.
  TTF_SetFontSizeDPI(&font, std::max(8, rounded(pixels * 8)), 9, 9);
}

int widthOf(TTF_Font& font, const std::string& line) {
  int width = 0;
  TTF_SizeUTF8(&font, line.c_str(), &width, nullptr);
  return width;
}

int widest(TTF_Font& font, const std::vector<std::string>& lines) {
  // Starting at 1 keeps the surface from having no width when there is no text.
  int width = 1;
  for (const std::string& line : lines) {
    width = std::max(width, widthOf(font, line));
  }
  return width;
}

void print(TTF_Font& font, const std::string& line, Colour colour, SDL_Surface& page, SDL_Point at) {
  const SurfacePtr letters(
      TTF_RenderUTF8_Blended(&font, line.c_str(), {colour.red, colour.green, colour.blue, SDL_ALPHA_OPAQUE}));
  if (letters) {
    SDL_Rect place{at.x, at.y, 0, 0};
    SDL_BlitSurface(letters.get(), nullptr, &page, &place);
  }
}

}  // namespace

Typesetter::Typesetter() { TTF_Init(); }

Typesetter::~Typesetter() {
  // The fonts must be closed while the library still runs; the member's own destruction would come
  // after TTF_Quit.
  fonts_.clear();
  TTF_Quit();
}

TTF_Font& Typesetter::font(const TextStyle& style) {
  auto& font = fonts_[style.font];
  if (!font) {
    font.reset(made(TTF_OpenFont(style.font.c_str(), 16), "read the font " + style.font));
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
  }
  return *font;
}

Raster Typesetter::rasterise(const Lettering& lettering, double scale) {
  const TextStyle& style = *lettering.style;
  const std::vector<std::string> lines = linesOf(lettering.text);
  TTF_Font& face = font(style);

  double size = style.size * scale;
  setSize(face, size);
  int width = widest(face, lines);
  if (style.width > 0 && width > style.width * scale) {
    size *= style.width * scale / width;
    setSize(face, size);
    width = widest(face, lines);
  }

  const int outline = style.outline > 0 ? std::max(1, rounded(style.outline * scale)) : 0;
  const int margin = outline + 1;
  const int pitch = rounded(size * lineSpacing);
  const int extraHeight = pitch * std::max(0, static_cast<int>(lines.size()) - 1);
  // The number behind align counts halves of the spare room: 0 leaves none before the line, 1
  // half, 2 all of it.
  const auto indent = [&style](int spare) { return spare * static_cast<int>(style.align) / 2; };
  // The block of capitals is centred on the origin's height. One line of size 100 has capitals 70
  // high, so its baseline lies 35 below the origin.
  Raster raster{blankSurface(width + 2 * margin, TTF_FontHeight(&face) + extraHeight + 2 * margin),
                {-margin - indent(width),
                 -margin - TTF_FontAscent(&face) + rounded((size * capitalHeight - extraHeight) / 2)},
                scale};

  std::vector<SDL_Point> places;
  places.reserve(lines.size());
  for (const std::string& line : lines) {
    places.push_back(
        {margin + indent(width - widthOf(face, line)), margin + pitch * static_cast<int>(places.size())});
  }
  const auto printAll = [&](int thickening, Colour colour) {
    TTF_SetFontOutline(&face, thickening);
    for (std::size_t index = 0; index < lines.size(); ++index) {
      // An outlined line's picture is larger by the outline on each side, so it starts that much
      // earlier to sit evenly round the letters.
      print(face, lines[index], colour, *raster.surface,
            {places[index].x - thickening, places[index].y - thickening});
    }
  };

  // Clear pixels take the colour of the letters' rim, or that rim would blend to a dark fringe.
  const Colour rim = outline > 0 ? style.outlineColour : style.colour;
  SDL_FillRect(raster.surface.get(), nullptr,
               SDL_MapRGBA(raster.surface->format, rim.red, rim.green, rim.blue, SDL_ALPHA_TRANSPARENT));
  // All outlines go down before any letters, so that no line's outline covers its neighbour.
  if (outline > 0) {
    printAll(outline, style.outlineColour);
  }
  printAll(0, style.colour);
  return raster;
}

}  // namespace traybien
