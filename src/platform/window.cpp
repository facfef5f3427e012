#include "platform/window.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/hush.h"
#include "platform/input.h"
#include "platform/painter.h"
#include "runtime/metronome.h"

namespace traybien {
namespace {

using WindowPtr = std::unique_ptr<SDL_Window, FreedBy<SDL_DestroyWindow>>;
using Time = std::chrono::steady_clock;

/// SDL's video, running for as long as this lives.
class Video {
public:
  Video() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, SDL falls back on drivers that show nothing, and the game would run unseen.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm", SDL_HINT_DEFAULT);
    const Hush hush;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw std::runtime_error(std::string("no display to open a window on: ") + SDL_GetError());
    }
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// Without a graphics card OpenGL is emulated, at many times the cost of SDL's own software renderer.
void avoidEmulatedGraphics() {
  std::error_code ignored;
  for (const char* device : {"/dev/dri", "/dev/nvidiactl", "/dev/dxg"}) {
    if (std::filesystem::exists(device, ignored)) {
      return;
    }
  }
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  }
}

WindowPtr openWindow(const Window::Style& style) {
  avoidEmulatedGraphics();
  const auto width = static_cast<int>(stageBox.width());
  const auto height = static_cast<int>(stageBox.height());
  const Uint32 flags = Uint32{SDL_WINDOW_RESIZABLE} | SDL_WINDOW_ALLOW_HIGHDPI |
                       (style.fullscreen ? Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP} : 0);
  WindowPtr window(made(SDL_CreateWindow(style.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         width, height, flags),
                        "open a window"));
  SDL_SetWindowMinimumSize(window.get(), width / 4, height / 4);
  SDL_SetWindowIcon(window.get(), rasterise(style.icon, 1).surface.get());
  return window;
}

}  // namespace

struct Window::Parts {
  explicit Parts(const Style& style)
      : window(openWindow(style)),
        renderer(made(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC), "draw in the window")),
        painter(*renderer, style.surround) {}

  Video video;
  WindowPtr window;
  RendererPtr renderer;
  Painter painter;
};

/// Logic at its fixed rate, drawing at the display's, and sleep in the background.
class Window::Loop {
public:
  Loop(Parts& parts, Application& application)
      : parts_(parts), application_(application), input_(application) {}

  void run() {
    draw();
    parts_.painter.prepare(application_.prepare());
    auto last = Time::now();
    while (open_) {
      const bool active = input_.active();
      // A window that is resized in the background stays awake until its art is sharp again.
      const bool asleep = !active && !parts_.painter.preparing();
      handleEvents(asleep);
      const auto now = Time::now();
      if (active) {
        for (int due = metronome_.ticksAfter(now - last); due > 0; --due) {
          application_.tick();
        }
      }
      last = now;
      draw();
      // Vertical sync paces the loop only where there is any, and only while the picture changes.
      std::this_thread::sleep_until(asleep ? now : now + refreshPeriod());
    }
  }

private:
  void handleEvents(bool wait) {
    SDL_Event event;
    for (int more = wait ? SDL_WaitEvent(&event) : SDL_PollEvent(&event); more != 0;
         more = SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) {
        open_ = false;
      } else if (event.type == SDL_RENDER_DEVICE_RESET) {
        parts_.painter.forget();
      }
      damaged_ = damaged_ || event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_DEVICE_RESET;
      SDL_Point size{};
      SDL_GetWindowSize(parts_.window.get(), &size.x, &size.y);
      input_.handle(event, size);
    }
  }

  void draw() {
    SDL_ShowCursor(application_.cursorShown() ? SDL_ENABLE : SDL_DISABLE);
    DrawList picture = application_.picture(metronome_.share());
    if (parts_.painter.refresh() || damaged_ || picture != drawn_) {
      parts_.painter.paint(picture);
      SDL_RenderPresent(parts_.renderer.get());
      drawn_ = std::move(picture);
      damaged_ = false;
    }
  }

  /// A little short of the display's, so that the sleep never makes the loop miss a refresh.
  std::chrono::microseconds refreshPeriod() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(parts_.window.get()), &mode);
    return std::chrono::microseconds(970'000 /
                                     (mode.refresh_rate >= ticksPerSecond ? mode.refresh_rate : 60));
  }

  Parts& parts_;
  Application& application_;
  Input input_;
  Metronome metronome_;
  DrawList drawn_;
  bool damaged_ = true;
  bool open_ = true;
};

Window::Window(const Style& style) : parts_(std::make_unique<Parts>(style)) {}

Window::~Window() = default;

void Window::run(Application& application) { Loop(*parts_, application).run(); }

}  // namespace traybien
