#pragma once

#include <string_view>

#include "runtime/stage_catalogue.h"
#include "support/temp_folder.h"

namespace traybien {

/// A catalogue of a few symbols written in the test, with one picture, "dot", 10 pixels across.
class SmallStage {
public:
  explicit SmallStage(std::string_view json) : catalogue_(written(json)) {}

  std::shared_ptr<const Blueprint> symbol(const std::string& name = "root") {
    return catalogue_.symbol(name);
  }
  const Art& dot() { return catalogue_.art("dot"); }

private:
  const std::filesystem::path& written(std::string_view json) {
    folder_.write("stage/test.json", json);
    folder_.write(
        "art/dot.svg",
        R"(<svg viewBox="-5 -5 10 10"><rect x="-5" y="-5" width="10" height="10" fill="#ff0000"/></svg>)");
    folder_.write("art/cut.svg", R"(<svg viewBox="-5 -5 10 10"><rect x="-5")");
    return folder_.path();
  }

  TempFolder folder_;
  StageCatalogue catalogue_;
};

}  // namespace traybien
