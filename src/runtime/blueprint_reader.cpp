/*
 * Builds blueprints from the JSON of the stage symbols, recursively. For a clip, Reader gathers
 * its own keys and, beneath them, those of the symbols it uses into one Fields, reads pose, look
 * and timeline out of that, and then reads the children with the clip's variables in scope.
 * Reading a key removes it, so whatever remains at the end is refused as unknown. Errors are
 * thrown where they are found and gain the trail of symbols and names in one place, readBlueprint.
 */
#include "runtime/blueprint_reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <span>

#include "runtime/asset_error.h"
#include "runtime/variables.h"

namespace traybien {
namespace {

using nlohmann::json;
using namespace std::string_view_literals;

constexpr Colour ink{0x4a, 0x26, 0x18};
// Bounds the recursion: a symbol that uses itself would go on for ever, so a trail of this length
// is taken for such a circle.
constexpr int deepestNesting = 64;

/// "scale" comes first, so that "scaleX" and "scaleY" beside it have the last word.
constexpr std::array<std::pair<std::string_view, double Pose::*>, 8> poseKeys{{
    {"scale", &Pose::scaleX},
    {"scale", &Pose::scaleY},
    {"scaleX", &Pose::scaleX},
    {"scaleY", &Pose::scaleY},
    {"x", &Pose::x},
    {"y", &Pose::y},
    {"rotation", &Pose::rotation},
    {"alpha", &Pose::alpha},
}};

/// The members of one JSON object, or of several laid over each other. Reading one takes it away, so
/// whatever is left at the end was misspelt.
class Fields {
public:
  // emplace keeps a member that is already there, so objects must be added from the topmost down.
  // Keys and values point into the JSON, which has to outlive these Fields.
  void addBeneath(const json& object) {
    for (const auto& [key, value] : object.get_ref<const json::object_t&>()) {
      members_.emplace(key, &value);
    }
  }

  const json* take(std::string_view key) {
    const auto member = members_.extract(key);
    return member ? member.mapped() : nullptr;
  }

  const json* peek(std::string_view key) const {
    const auto member = members_.find(key);
    return member != members_.end() ? member->second : nullptr;
  }

  // Leaves `into` alone if the key is absent, so whatever the caller put there is the default.
  template <typename Value>
  bool read(std::string_view key, const Variables& variables, Value& into) {
    const json* value = take(key);
    if (value != nullptr) {
      into = variables.resolve(*value).get<Value>();
    }
    return value != nullptr;
  }

  void requireAllRead() {
    // These are not read through Fields, so they would be left over. "use" and "with", for
    // example, are taken straight from the description by Reader::gather.
    for (const auto elsewhere : {"note"sv, "repeat"sv, "each"sv, "use"sv, "with"sv}) {
      take(elsewhere);
    }
    if (!members_.empty()) {
      throw AssetError(fmt::format("unknown key \"{}\"", members_.begin()->first));
    }
  }

private:
  std::map<std::string_view, const json*> members_;
};

// Peeks first and takes afterwards because "scale" is listed twice, and taking it for scaleX would
// lose it for scaleY. With "scale" 2 and "scaleY" 3, the store gets 2 for both and then 3 for
// scaleY.
void readPose(Fields& fields, const Variables& variables,
              const std::function<void(double Pose::*, double)>& store) {
  for (const auto& [key, property] : poseKeys) {
    if (const json* value = fields.peek(key)) {
      store(property, variables.resolve(*value).get<double>());
    }
  }
  for (const auto& [key, property] : poseKeys) {
    fields.take(key);
  }
}

bool readColour(Fields& fields, std::string_view key, const Variables& variables, Colour& into) {
  std::string text;
  if (!fields.read(key, variables, text)) {
    return false;
  }
  unsigned rgb = 0;
  const char* end = text.data() + text.size();
  // from_chars stops at the first character that is no hex digit, so falling short of the end
  // means a bad digit. "#ff8000" gives 255, 128 and 0.
  if (text.size() != 7 || text[0] != '#' || std::from_chars(&text[1], end, rgb, 16).ptr != end) {
    throw AssetError(fmt::format("\"{}\" is not a colour of the form #rrggbb", text));
  }
  into = {static_cast<std::uint8_t>(rgb >> 16U), static_cast<std::uint8_t>(rgb >> 8U),
          static_cast<std::uint8_t>(rgb)};
  return true;
}

/// Reads a word that stands for the enumerator of the same index.
template <typename Choice>
void readChoice(Fields& fields, std::string_view key, const Variables& variables,
                std::span<const std::string_view> words, Choice& into) {
  std::string word;
  if (fields.read(key, variables, word)) {
    const auto found = std::ranges::find(words, word);
    if (found == words.end()) {
      throw AssetError(fmt::format("unknown {} \"{}\"", key, word));
    }
    into = static_cast<Choice>(found - words.begin());
  }
}

TextStyle readStyle(const json& description, const Variables& variables) {
  TextStyle style{.font = "Quicksand-Bold.ttf", .colour = ink, .outlineColour = ink};
  Fields fields;
  fields.addBeneath(description);
  fields.read("font", variables, style.font);
  fields.read("size", variables, style.size);
  fields.read("outline", variables, style.outline);
  fields.read("width", variables, style.width);
  readColour(fields, "color", variables, style.colour);
  readColour(fields, "outlineColor", variables, style.outlineColour);
  readChoice(fields, "align", variables, std::array{"left"sv, "center"sv, "right"sv}, style.align);
  fields.requireAllRead();
  return style;
}

// Spreads one key description over a track for each property that it sets: a "scale" key feeds
// both the scaleX and the scaleY track. Tracks are made when first needed.
void readKey(const json& description, const Variables& variables, std::vector<Track>& tracks) {
  Fields fields;
  fields.addBeneath(description);
  double frame = 0;
  std::string easeName = "linear";
  fields.read("ease", variables, easeName);
  const auto ease = easeNamed(easeName);
  if (!fields.read("frame", variables, frame) || !ease) {
    throw AssetError(ease ? "a key without a frame" : fmt::format("unknown ease \"{}\"", easeName));
  }
  readPose(fields, variables, [&](double Pose::*property, double value) {
    auto track = std::ranges::find(tracks, property, &Track::property);
    auto& keys = track != tracks.end() ? track->keys : tracks.emplace_back(Track{property, {}}).keys;
    // A later key on the same frame replaces the earlier one, and the insertion keeps frame order,
    // which the binary search in Track::at relies on.
    std::erase_if(keys, [frame](const Track::Key& key) { return key.frame == frame; });
    keys.insert(std::ranges::upper_bound(keys, frame, {}, &Track::Key::frame), {frame, value, *ease});
  });
  fields.requireAllRead();
}

void readTimeline(Fields& fields, const Variables& variables, Blueprint& clip) {
  fields.read("frames", variables, clip.frames);
  fields.read("frame", variables, clip.firstFrame);
  fields.read("plays", variables, clip.plays);
  fields.read("stops", variables, clip.stops);
  if (int loop = 0; fields.read("loop", variables, loop)) {
    clip.loop = loop;
  }
  // Without a loop, 1 stands in and passes whenever the clip has a frame at all. A frame count
  // below 1 is refused here too, since no first frame can fit it.
  for (const int frame : {clip.firstFrame, clip.loop.value_or(1)}) {
    if (frame < 1 || frame > clip.frames) {
      throw AssetError(fmt::format("there is no frame {}", frame));
    }
  }

  fields.read("label", variables, clip.label);
  // [3, 8] keeps the clip on from frame 3 to 8, and a plain 5 on frame 5 alone. Without the key it
  // is on from frame 1 for good.
  if (json on; fields.read("on", variables, on)) {
    clip.onFrom = on.is_array() ? on.at(0) : on;
    clip.onTo = on.is_array() ? on.at(1) : on;
  }
  if (const json* keys = fields.take("keys")) {
    for (const json& key : *keys) {
      variables.expand(key, [&](const Variables& member) { readKey(key, member, clip.tracks); });
    }
  }
}

// Carries the trail through the recursion. One Reader serves one top symbol, and its trail is of
// use after a failure.
class Reader {
public:
  Reader(const json& symbols, ArtLibrary& library) : symbols_(symbols), library_(library) {}

  std::shared_ptr<const Blueprint> read(const json& description, const Variables& outer) {
    Fields fields;
    Variables variables(&outer);
    // Taken before gather, which already lengthens the trail by the symbols that it enters.
    const std::size_t outerTrail = trail_.size();
    gather(description, outer, fields, variables);

    auto clip = std::make_shared<Blueprint>();
    if (fields.read("name", variables, clip->name)) {
      enter(clip->name);
    }
    readPose(fields, variables, [&](double Pose::*property, double value) { clip->pose.*property = value; });
    fields.read("visible", variables, clip->visible);
    if (std::array<double, 4> edges{}; fields.read("box", variables, edges)) {
      clip->box = Box{edges[0], edges[1], edges[2], edges[3]};
    }
    // The words must stay in the order of Blueprint::Press, since the index becomes the
    // enumerator: "area" is 1.
    readChoice(fields, "press", variables, std::array{"none"sv, "area"sv, "button"sv}, clip->press);
    // The box has to be read by now, because a fill takes its extent from it.
    clip->look = readLook(fields, variables, clip->box.value_or(Box{}));
    readTimeline(fields, variables, *clip);
    const json* children = fields.take("children");
    // Comes before the children are read, so that a misspelt key is reported with the trail of
    // this clip.
    fields.requireAllRead();

    if (children != nullptr) {
      for (const json& child : *children) {
        variables.expand(child,
                         [&](const Variables& member) { clip->children.push_back(read(child, member)); });
      }
    }
    // Reached on success alone: an exception skips it and leaves the trail pointing at the faulty
    // clip.
    trail_.resize(outerTrail);
    return clip;
  }

  /// The symbols and named clips that lead to the one being read.
  std::string trail() const {
    std::string joined;
    for (const std::string& step : trail_) {
      joined += joined.empty() ? step : " > " + step;
    }
    return joined;
  }

private:
  /// Collects a description's keys and variables, and beneath them those of the symbols that it uses.
  void gather(const json& description, const Variables& outer, Fields& fields, Variables& variables) {
    // The values handed to a symbol are worked out in the scope outside, where the description was
    // written, not among the variables being filled.
    if (description.contains("with")) {
      variables.set(description["with"], outer);
    }
    fields.addBeneath(description);
    // Follows the chain of "use" from symbol to symbol. If a clip uses A and A uses B, a key in
    // the clip beats the same key in A, which beats B's, because Fields keeps the first.
    for (const json* layer = &description; layer->contains("use");) {
      const std::string name = variables.resolve((*layer)["use"]);
      // Entered before the check, so that the trail in the error ends with the missing name.
      enter(name);
      if (!symbols_.contains(name)) {
        throw AssetError("no such symbol");
      }
      layer = &symbols_[name];
      if (layer->contains("with")) {
        variables.setDefaults((*layer)["with"]);
      }
      fields.addBeneath(*layer);
    }
  }

  void enter(const std::string& step) {
    if (trail_.size() == deepestNesting) {
      // Cut down to the latest step, or the message would repeat the circle dozens of times.
      trail_ = {step};
      throw AssetError("it uses itself");
    }
    trail_.push_back(step);
  }

  // The first of "art", "fill" and "text" that is present decides. A second one, or a "style"
  // without a text, stays unread and is then refused by requireAllRead. A clip with none of them
  // has an empty look.
  Look readLook(Fields& fields, const Variables& variables, const Box& box) {
    if (std::string name; fields.read("art", variables, name)) {
      return Picture{&library_.art(name)};
    }
    if (Colour colour; readColour(fields, "fill", variables, colour)) {
      return Fill{colour, box};
    }
    if (std::string text; fields.read("text", variables, text)) {
      json style = json::object();
      fields.read("style", variables, style);
      return Lettering{text, &library_.style(readStyle(style, variables))};
    }
    return {};
  }

  const json& symbols_;
  ArtLibrary& library_;
  std::vector<std::string> trail_;
};

}  // namespace

std::shared_ptr<const Blueprint> readBlueprint(const json& symbols, const std::string& name,
                                               ArtLibrary& library) {
  // Lives outside the try block, since the handler needs its trail.
  Reader reader(symbols, library);
  try {
    // Wrapped as a description that just uses the symbol, so the top one takes the same path as
    // nested ones. Errors from the JSON library are turned into AssetError below as well.
    return reader.read({{"use", name}}, Variables{});
  } catch (const std::exception& error) {
    throw AssetError(fmt::format("stage symbol {}: {}", reader.trail(), error.what()));
  }
}

}  // namespace traybien
