/*
 * Runs a fixed course of play in child processes, kills them at chosen steps and checks what their
 * save folders hold. An unharmed run first records the saves after every step. A victim prints its
 * folder at the same steps, so the number of lines read is the index into that record. What is
 * left must lie between that step and the next, and money and goods must still add up.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "support/player.h"
#include "support/process.h"

namespace traybien {
namespace {

using testing::AnyOf;
using testing::IsEmpty;

constexpr double savings = 3000;
// Adds up to 2730, which leaves 270 of the savings once the whole shop is bought.
constexpr std::array prices{60, 70, 300, 300, 500, 500, 500, 500};

Saves richButOutOfMeat() {
  Saves saves = Saves::before(30);
  saves.zafrin["totalitate"] = savings;
  saves.zafrin2["numaratoarecarne"] = 0;
  return saves;
}

/// A day that starts with a refill and ends with the whole shop bought. `done` is called after each step.
void spendingSpree(Player& player, const std::function<void()>& done) {
  const auto step = [&](const std::string& clip) {
    player.tap(clip);
    done();
  };

  player.openMap();
  done();
  player.startDay(30);
  done();
  player.tap("tava1");
  for (const char* dispenser : {"chifla", "carne", "branza"}) {
    step(dispenser);
  }
  player.waitForBoard();
  player.tap("tablita2.butonshoptablita");
  done();
  for (std::size_t product = 1; product <= prices.size(); ++product) {
    const std::string tag = fmt::format("shop.lucrurishop.toate.pret{}", product);
    if (!player.shown(tag)) {
      player.tap("shop.josbun");
    }
    step(tag);
  }
}

struct Remains {
  std::size_t stepsDone = 0;
  Saves saves;
};

/// Kills a process that is on the spree, `delay` after it has reported so many steps, and starts the game on
/// what it leaves behind.
Remains killAfter(std::size_t steps, std::chrono::microseconds delay) {
  const TempFolder scratch;
  Process victim([&scratch] {
    // Must come before the player is made, so that its folder lies in `scratch`. A killed process
    // runs no destructors, so the parent owns the folder.
    setenv("TMPDIR", scratch.path().c_str(), 1);
    Player player(richButOutOfMeat());
    // Goes straight to the descriptor, as a line in a stdio buffer would be lost with the process.
    spendingSpree(player, [&player] { dprintf(STDOUT_FILENO, "%s\n", player.saveFolder().c_str()); });
    // Keeps a finished spree alive for the signal; an exit of its own would fail the status check
    // below.
    pause();
  });
  Remains remains;
  std::string folder;
  while (const auto report = victim.readLine()) {
    folder = *report;
    // Reading goes on after the kill, because the victim may have finished further steps before
    // the signal struck.
    if (++remains.stepsDone == steps) {
      std::this_thread::sleep_for(delay);
      victim.signal(SIGKILL);
    }
  }
  if (victim.wait() != 128 + SIGKILL) {
    throw std::runtime_error("it died by itself: " + testing::PrintToString(victim.errors()));
  }
  Driver relaunched(realStage(), TRAYBIEN_SOURCE_ASSETS, {.saveFolder = folder});
  EXPECT_THAT(relaunched.warnings(), IsEmpty());
  remains.saves = Saves::read(folder);
  return remains;
}

std::optional<double> valueOf(const Entries& entries, const std::string& key) {
  return entries.contains(key) ? std::optional(entries.at(key)) : std::nullopt;
}

/// Every key is as the last finished step left it, or as the interrupted one would have.
void expectBetween(const Entries& found, const Entries& before, const Entries& after) {
  // During the first purchase the total may be 3000 or 2940 but nothing between. A key that is new
  // in `after` may still be absent.
  for (const auto& [key, value] : after) {
    EXPECT_THAT(valueOf(found, key), AnyOf(valueOf(before, key), std::optional(value))) << key;
  }
}

void expectNothingPaidInVain(Saves saves) {
  double worth = saves.zafrin["totalitate"];
  for (std::size_t product = 1; product <= prices.size(); ++product) {
    // With products 1 and 2 bought, 2870 + 60 + 70 makes 3000 again. Goods stored without their
    // payment, or the reverse, break the sum.
    worth += saves.zafrin[fmt::format("ptprodus{}", product)] * prices.at(product - 1);
  }
  EXPECT_EQ(worth, savings);
  if (saves.zafrin2["valoarescore"] < 0) {
    EXPECT_EQ(saves.zafrin2["numaratoarecarne"], 8) << "the refill is paid for";
  }
}

TEST(Killed, AtAnyMomentItLosesNothingSavedAndNothingPaidFor) {
  std::vector<Saves> after{richButOutOfMeat()};
  {
    Player unharmed(after.front());
    spendingSpree(unharmed, [&] { after.push_back(unharmed.saved()); });
  }
  ASSERT_EQ(after.back().zafrin.at("totalitate"), 270);
  ASSERT_EQ(after.back().zafrin2.at("valoarescore"), -2);

  for (std::size_t steps = 1; steps + 1 < after.size(); ++steps) {
    // A save takes some hundreds of microseconds.
    for (const int delay : {0, 150, 500}) {
      const Remains remains = killAfter(steps, std::chrono::microseconds(delay));
      SCOPED_TRACE(fmt::format("killed after {} steps", remains.stepsDone));
      const Saves& last = after.at(remains.stepsDone);
      // Clamped, since a late signal may find the whole spree done, with no step after it.
      const Saves& next = after.at(std::min(remains.stepsDone + 1, after.size() - 1));
      expectBetween(remains.saves.zafrin, last.zafrin, next.zafrin);
      expectBetween(remains.saves.zafrin2, last.zafrin2, next.zafrin2);
      expectNothingPaidInVain(remains.saves);
    }
  }
}

}  // namespace
}  // namespace traybien
