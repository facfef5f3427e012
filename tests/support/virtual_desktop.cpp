/*
 * Starts Xvfb as a child and wraps other commands in env, so that they run on its display with a
 * home folder of their own and software drawing. The constructor learns the display number that
 * command() needs. xdotool() goes through command() too.
 */
#include "support/virtual_desktop.h"

#include <fmt/format.h>

namespace traybien {

// With -displayfd 1, Xvfb picks a free display and prints its number: "7" becomes DISPLAY=:7.
// server_ must be declared before display_, which reads from it.
VirtualDesktop::VirtualDesktop()
    : server_(
          Command{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"}),
      display_(server_.readLine().value_or("")) {
  if (display_.empty()) {
    throw std::runtime_error(fmt::format("Xvfb did not start: {}", fmt::join(server_.errors(), "\n")));
  }
}

Command VirtualDesktop::command(const Command& program) const {
  // D-Bus, which SDL starts, leaks a buffer. Graphics drivers leak too, so they are kept out altogether.
  const std::string knownLeaks = home_.write("known-leaks", "leak:libdbus-1.so\n");
  Command whole{"env",
                "--unset=XDG_CONFIG_HOME",
                "--unset=XDG_DATA_HOME",
                "--unset=XDG_RUNTIME_DIR",
                "--unset=WAYLAND_DISPLAY",
                "--unset=SDL_VIDEODRIVER",
                "SDL_AUDIODRIVER=none",
                "SDL_RENDER_DRIVER=software",
                "SDL_FRAMEBUFFER_ACCELERATION=0",
                "DBUS_SESSION_BUS_ADDRESS=disabled:",
                "LSAN_OPTIONS=print_suppressions=0:suppressions=" + knownLeaks,
                "HOME=" + home_.path().string(),
                "DISPLAY=:" + display_};
  // env takes the first word that is neither option nor assignment as the program, so this goes
  // last.
  whole.insert(whole.end(), program.begin(), program.end());
  return whole;
}

std::string VirtualDesktop::xdotool(Command arguments) const {
  arguments.insert(arguments.begin(), "xdotool");
  const std::string output = run(command(arguments)).output;
  return output.substr(0, output.find('\n'));
}

}  // namespace traybien
