/*
 * Loads small JSON stage descriptions through SmallStage, without the real assets. The first test
 * builds one description and checks that defaults, overrides, repeats and formulas end up in the
 * right positions, bounds and visibility. The second loads broken descriptions and checks that the
 * AssetError text points to the culprit.
 */
#include <gmock/gmock.h>

#include "runtime/asset_error.h"
#include "runtime/clip.h"
#include "support/small_stage.h"

namespace traybien {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(StageCatalogue, ExpandsFamiliesFromOneDescription) {
  SmallStage stage(R"json({
    "day": {"with": {"gap": 10, "top": 7}, "art": "dot", "x": "=(n - 1) % 3 * gap", "y": "=top"},
    "root": {"frames": 2, "children": [
      {"repeat": {"n": [1, 6]}, "use": "day", "name": "day{n}", "with": {"gap": 20}, "on": "=floor((n + 2) / 3)"},
      {"children": [{"each": [{"id": "a", "at": 3}, {"id": "b", "at": -4}], "name": "{id}{at * 2}", "x": "=-at"}]}]}
  })json");
  Clip root(stage.symbol());

  // The gap of 20 given with the use overrides day's own 10, while top keeps its default of 7: (6
  // - 1) % 3 * 20 = 40.
  EXPECT_EQ(root["day6"].position(), (Point{40, 7}));
  EXPECT_EQ(root["day2"].bounds(), (Box{15, 2, 25, 12}));
  EXPECT_TRUE(root["day3"].shown());
  // The "on" formula gives floor(5 / 3) = 1 for day3 and floor(6 / 3) = 2 for day4, and root
  // stands on frame 1.
  EXPECT_FALSE(root["day4"].shown());
  EXPECT_EQ(root["b-8"].position().x, 4);
}

TEST(StageCatalogue, NamesWhatIsWrong) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"({"root": {"children": [{"name": "pan", "use": "egg"}]}})", "root > egg: no such symbol"},
      {R"({"root": {"children": [{"name": "pan", "scael": 2}]}})", "root > pan: unknown key \"scael\""},
      {R"({"root": {"art": "gone"}})", "gone.svg"},
      {R"({"root": {"art": "cut"}})", "cut.svg"},
      {R"({"root": {"text": "Hi", "style": {"font": "gone.ttf"}}})", "gone.ttf"},
      {R"({"root": {"x": "=n + 1"}})", "unknown variable \"n\""},
      {R"({"root": {"x": "=1 +"}})", "bad formula"},
      {R"({"root": {"fill": "red"}})", "\"red\" is not a colour"},
      {R"({"root": {"keys": [{"frame": 1, "ease": "wobbly"}]}})", "wobbly"},
      {R"({"root": {"frames": 3, "loop": 4}})", "no frame 4"},
      {R"({"root": {"children": [{"use": "root"}]}})", "uses itself"},
      {R"({"root": )", "test.json"},
  };
  for (const auto& [json, message] : cases) {
    // Construction and symbol() both run inside the lambda, so an error counts whether it comes
    // from parsing or from building the symbol.
    const auto load = [&text = json] { SmallStage(text).symbol(); };
    EXPECT_THAT(load, ThrowsMessage<AssetError>(HasSubstr(message))) << json;
  }
}

}  // namespace
}  // namespace traybien
