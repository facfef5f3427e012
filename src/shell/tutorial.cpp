/*
 * Runs the guided serve as a chain in which one step starts the next. The sign's exit starts the
 * customer's walk, the arrival opens the order bubble, and that starts the hint. From then on a
 * tap on the hint does one step and plays it on, until the full tray can be dragged to the
 * customer. Serving it drops the coins, whose owner reports back through coinsTapped() and
 * money2(), and the board leads on to the first day.
 */
#include "shell/tutorial.h"

#include <algorithm>
#include <array>

#include "shell/customer.h"
#include "shell/ready_sign.h"

namespace traybien {
namespace {

constexpr int counterFrame = 120;

/// The frames on which the hint waits for a tap, and those from which it is played on.
enum HintFrame {
  // This tap has no step of its own: it only clicks and plays the hint on.
  readOrder = 15,
  takeTray = 29,
  pourJuice = 54,
  addBun = 79,
  addCheese = 94,
  addPatty = 104,
  addJuice = 119,
  addFries = 139,
  // From here on the hint is sent to its frames: to 151 when the tray is picked up, 166 when it is
  // served and 180 when the coins are tapped.
  dragging = 151,
  served = 166,
  paid = 180,
};

constexpr std::array tapFrames{readOrder, takeTray, pourJuice, addBun,
                               addCheese, addPatty, addJuice,  addFries};

}  // namespace

Tutorial::Tutorial(Stage& stage, Progress& progress, Sounds& sounds, Board& board,
                   std::function<void()> dropCoins, std::function<void()> toFirstDay)
    : scene_(stage.screen()),
      pointer_(stage.pointer()),
      sounds_(sounds),
      board_(board),
      dropCoins_(std::move(dropCoins)),
      toFirstDay_(std::move(toFirstDay)),
      omtutorial_(scene_["omtutorial"]),
      indice2_(scene_["indice2"]),
      tavatutorial_(scene_["tavatutorial"]) {
  progress.enterTutorial();
  showFace(omtutorial_, Face::walking);
  dropReadySign(scene_, scene_["ready"], 1.5, [this] { red3(); });
  scene_.everyTick([this] {
    omtutFrame();
    indice2Frame();
  });
}

void Tutorial::red3() {
  scene_["efectready"].play();
  sounds_.walk(12);
  omtutorial_.play();
  walkingIn_ = true;
}

void Tutorial::omtutFrame() {
  // Without the flag, the customer would say hello again in every tick spent on frame 120, and
  // could be stopped there again when setting off after the serve.
  if (!walkingIn_ || omtutorial_.frame() != counterFrame) {
    return;
  }
  walkingIn_ = false;
  sounds_.play(Sound::salutare);
  omtutorial_.stop();
  grow(scene_["balonpregatire"], [this] {
    grow(scene_["mancare"], [this] {
      indice2_.setVisible(true);
      indice2_.play();
    });
  });
}

void Tutorial::indice2Frame() {
  const int frame = indice2_.frame();
  if (std::ranges::count(tapFrames, frame) > 0) {
    Clip& interior = indice2_["interior"];
    // The frame is captured because it chooses the step. Disarming first keeps a second press
    // before the next tick from doing the step twice.
    interior.onPress([this, frame, &interior] {
      interior.onPress(nullptr);
      indiceBtn(frame);
    });
  }
}

void Tutorial::indiceBtn(int frame) {
  sounds_.play(Sound::click1);
  indice2_.play();
  switch (frame) {
    case takeTray: grow(tavatutorial_); break;
    case pourJuice:
      sounds_.play(Sound::cafeaSnd);
      scene_["suctutorial"].stopAt(2);
      scene_["suc1tutorial"].play();
      break;
    case addBun:
      putOnTray("pifla", "chiflajos");
      grow(tavatutorial_["chiflasus"]);
      break;
    case addCheese: stack("casul", "branzatut"); break;
    case addPatty: stack("vaca", "carnetut"); break;
    case addJuice: putOnTray("suc1tutorial", "suctut"); break;
    case addFries:
      putOnTray("prajiti", "cartofitut");
      // Only the last filling makes the tray a handle, so an unfinished tray cannot be served.
      tavatutorial_.onPress([this] { tavatutBtn(); });
      tavatutorial_.on(Clip::Event::release, [this] { tavatutBtn2(); });
      break;
    default: break;
  }
}

void Tutorial::putOnTray(std::string_view picture, std::string_view part) {
  scene_[picture].setVisible(false);
  grow(tavatutorial_[part]);
}

void Tutorial::stack(std::string_view picture, std::string_view layer) {
  putOnTray(picture, layer);
  Clip& chiflasus = tavatutorial_["chiflasus"];
  // `chiflasus` makes room for each layer: cheese and patty together lift it by 4 and move it on
  // by two frames.
  chiflasus.moveTo(chiflasus.position() - Point{0, 2});
  // Its next frame lifts its drawing the rest of the layer's thickness.
  chiflasus.stopAt(chiflasus.frame() + 1);
}

void Tutorial::tavatutBtn() {
  tavatutorial_.onPress(nullptr);
  sounds_.play(Sound::click1);
  // Out from under the hint's shade.
  tavatutorial_.raise();
  tavatutorial_.moveTo(pointer_.position());
  pointer_.startDrag(tavatutorial_);
  pointer_.showCursor(false);
  indice2_.playFrom(dragging);
}

void Tutorial::tavatutBtn2() {
  // Let go anywhere else, the tray keeps following the hidden cursor, so the next release is
  // another try.
  if (!tavatutorial_.touches(omtutorial_)) {
    return;
  }
  sounds_.play(Sound::iupiSnd);
  sounds_.play(Sound::cadSnd);
  scene_["nroamenitutorial"].stopAt(2);
  sounds_.walk(3);
  showFace(omtutorial_, Face::calm);
  omtutorial_.play();
  pointer_.showCursor(true);
  pointer_.stopDrag();
  tavatutorial_.setVisible(false);
  for (const char* name : {"balonpregatire", "mancare"}) {
    scene_.tween(scene_[name], {.scale = 0, .seconds = 0.2, .ease = Ease::bounceIn});
  }
  indice2_.playFrom(served);
  dropCoins_();
}

void Tutorial::coinsTapped() { indice2_.playFrom(paid); }

void Tutorial::money2() {
  scene_["scortutorial"].stopAt(2);
  // Praise and the way on wait for the board's callback.
  board_.tabla(0, 5, [this] {
    board_.praise(3);
    board_.offerNext(toFirstDay_);
  });
}

void Tutorial::grow(Clip& clip, std::function<void()> then) {
  scene_.tween(clip, {.scale = 1, .seconds = 0.2, .ease = Ease::bounceOut, .then = std::move(then)});
}

}  // namespace traybien
