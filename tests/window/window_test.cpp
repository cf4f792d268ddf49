// The game's window on a real screen: what it shows there, read back from the X server.

#include "engine/desktop/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <random>
#include <ranges>
#include <thread>
#include <vector>

#include "base/layout.h"
#include "engine/desktop/main_loop.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"

// After the tests' own headers, whose names Xlib's macros would take over.
#include <GL/glx.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace korvane {
namespace {

using testing::Each;
using testing::Eq;

constexpr unsigned long Red = 0xff0000, Green = 0x00ff00, Blue = 0x0000ff;

struct Box {
  glm::ivec2 from, size;
};

// Clears a box of the pixels to draw, measured as GL measures, from the bottom-left corner.
void Fill(Box box, unsigned long colour) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(box.from.x, box.from.y, box.size.x, box.size.y);
  glClearColor(float(colour >> 16 & 0xff) / 255, float(colour >> 8 & 0xff) / 255, float(colour & 0xff) / 255, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

void FillWhole(const Window& window, unsigned long colour) {
  Fill({glm::ivec2(0), window.PixelSize()}, colour);
}

// Draws a whole frame and shows it until it can be drawn over.
void ShowWhole(const Window& window, unsigned long colour) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    FillWhole(window, colour);
    if (window.Show()) return;
  }
  FAIL() << "the window never kept what it showed";
}

// The X window and the connection that the game's window is shown through.
SDL_SysWMinfo SystemWindow() {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info);
  return info;
}

// The window's pixels as the X server has them, row by row from the top, and their size. The server is held
// meanwhile, so that the size is that of the pixels.
struct OnScreen {
  glm::ivec2 size{0};
  std::vector<unsigned long> pixels;

  OnScreen(Display* display, ::Window window) {
    XGrabServer(display);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    size = {attributes.width, attributes.height};
    XImage* image = XGetImage(display, window, 0, 0, size.x, size.y, AllPlanes, ZPixmap);
    XUngrabServer(display);
    XFlush(display);
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) pixels.push_back(XGetPixel(image, x, y) & 0xffffff);
    }
    XDestroyImage(image);
  }

  unsigned long At(glm::ivec2 fromTopLeft) const { return pixels[fromTopLeft.y * size.x + fromTopLeft.x]; }
};

// Once all that the window was asked to do is done.
OnScreen ShownBy(const Window& window) {
  window.MakeCurrent();
  const SDL_SysWMinfo info = SystemWindow();
  XSync(info.info.x11.display, False);
  return {info.info.x11.display, info.info.x11.window};
}

class OnAScreen : public testing::Test {
 protected:
  void SetUp() override {
    // A window that has never been shown may be drawn over by the server when it first appears.
    for (int frame = 0; frame < 10; ++frame) ShowWhole(*window, Red);
  }

  // One for all the tests, and never closed: a driver unloaded before the end leaks its tables.
  static inline const std::shared_ptr<Window>& window = *new std::shared_ptr(Window::Open("Test", ReferenceSize));
};

TEST(Showing, KeepsPixelsOnlyWhereEachCostsAndTheirSizeCanBeKnown) {
  const struct {
    std::string_view driver;
    Driver offers;
    Showing chosen;
  } cases[] = {
      {"software through GLX", {.software = true, .copies = true, .onX = true}, Showing::Copying},
      {"software through EGL", {.software = true, .keepsWhenSwapped = true, .onX = true}, Showing::SwappingKept},
      {"software that loses what it swaps", {.software = true, .onX = true}, Showing::Swapping},
      {"a GPU through GLX", {.copies = true, .onX = true}, Showing::Swapping},
      {"a GPU through EGL", {.keepsWhenSwapped = true, .onX = true}, Showing::Swapping},
      {"software elsewhere than on X", {.software = true, .copies = true, .keepsWhenSwapped = true}, Showing::Swapping},
  };
  for (const auto& [driver, offers, chosen] : cases) EXPECT_EQ(ShowingFor(offers), chosen) << driver;
}

TEST_F(OnAScreen, AFrameDrawnOverTheLastShowsBothWhereEachWasDrawn) {
  const bool throughEgl = SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE);
  ASSERT_EQ(window->GetShowing(), throughEgl ? Showing::SwappingKept : Showing::Copying)
      << "a software driver on X keeps what it shows";
  Fill({{0, 0}, {10, 20}}, Green);
  EXPECT_TRUE(window->Show());

  const OnScreen shown = ShownBy(*window);
  EXPECT_EQ(shown.size, window->PixelSize());
  const glm::ivec2 bottomLeft(0, shown.size.y - 1);
  EXPECT_EQ(shown.At(bottomLeft), Green);
  EXPECT_EQ(shown.At(bottomLeft + glm::ivec2(9, -19)), Green);
  EXPECT_EQ(shown.At(bottomLeft + glm::ivec2(10, 0)), Red);
  EXPECT_EQ(shown.At(bottomLeft + glm::ivec2(0, -20)), Red);
  EXPECT_EQ(shown.At(shown.size - 1), Red);
}

TEST_F(OnAScreen, AResizedWindowShowsFramesOfItsNewSize) {
  for (const glm::ivec2 size : {glm::ivec2(200, 410), glm::ivec2(260, 520)}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    SDL_Window* resized = SDL_GL_GetCurrentWindow();
    SDL_SetWindowSize(resized, size.x, size.y);
    glm::ivec2 points(0);
    for (int wait = 0; wait < 1000 && points != size; ++wait) {
      SDL_PumpEvents();
      SDL_GetWindowSize(resized, &points.x, &points.y);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ShowWhole(*window, Blue);
    ASSERT_EQ(window->PixelSize(), size);
    Fill({size - 10, glm::ivec2(10)}, Green);
    EXPECT_TRUE(window->Show());

    OnScreen shown = ShownBy(*window);
    ASSERT_EQ(shown.size, size);
    EXPECT_EQ(shown.At({size.x - 1, 0}), Green);
    EXPECT_EQ(shown.At({size.x - 10, 9}), Green);
    std::erase(shown.pixels, Green);
    EXPECT_EQ(shown.pixels.size(), size_t(size.x * size.y - 100));
    EXPECT_THAT(shown.pixels, Each(Eq(Blue)));
  }
}

// Marks the corners of the canvas, and moves a box up and down its middle, so that most frames are drawn in parts.
class Corners : public Application {
 public:
  static constexpr Color Ground = Color::Grey(0.5f);
  static constexpr float Mark = 160;
  // The box stays within this share of the height about the middle.
  static constexpr float Band = 0.4f;
  static constexpr std::pair<Vec2, unsigned long> Marks[] = {
      {TopLeft, Red}, {TopRight, Green}, {BottomLeft, Blue}, {BottomRight, 0xffffff}};

  explicit Corners(Engine& engine) {
    engine.scene.clearColor = Ground;
    for (const auto& [corner, colour] : Marks) {
      const Color color{float(colour >> 16 & 0xff) / 255, float(colour >> 8 & 0xff) / 255, float(colour & 0xff) / 255};
      engine.scene.Root()
          .NewChild("Mark")
          .SetImage(nullptr, color)
          .SetAnchor(corner)
          .SetPivot(corner)
          .SetSize(Vec2(Mark));
    }
    box = engine.scene.Root().NewChild("Box").SetImage(nullptr, Color{1, 1, 0}).SetSize({300, 300});
  }

  void Step() override {
    ++frames;
    box.SetPosition({0, 0.5f * Band * ReferenceSize.y * std::sin(0.2f * float(frames))});
  }

  // Read by the person who resizes the window.
  std::atomic<int> frames = 0;

 private:
  Node box;
};

// What a frame of Corners shows at a pixel, counted from the top-left corner, where it is sure of it.
std::optional<unsigned long> Expected(glm::ivec2 frame, glm::ivec2 at, unsigned long ground) {
  constexpr int Blur = 2;
  const float scale = std::min(frame.x / ReferenceSize.x, frame.y / ReferenceSize.y);
  const int mark = int(Corners::Mark * scale);
  const int fromRight = frame.x - 1 - at.x;
  const int fromBottom = frame.y - 1 - at.y;
  const int x = std::min(at.x, fromRight);
  const int y = std::min(at.y, fromBottom);
  if (std::abs(x - mark) <= Blur || std::abs(y - mark) <= Blur) return std::nullopt;
  if (x < mark && y < mark) return Corners::Marks[(at.y > fromBottom) * 2 + (at.x > fromRight)].second;
  if (std::abs(at.y - frame.y / 2) < Corners::Band * frame.y / 2 + scale * 300) return std::nullopt;
  return ground;
}

// Whether the picture is a frame of `frame` pixels, as the server keeps it in a window that has since been as small as
// `kept` and is now of the picture's size.
bool ShowsFrameOf(const OnScreen& taken, glm::ivec2 frame, glm::ivec2 kept, unsigned long ground) {
  const glm::ivec2 seen = glm::min(glm::min(taken.size, frame), kept);
  constexpr int Step = 5;
  for (int y = 0; y < seen.y; y += Step) {
    for (int x = 0; x < seen.x; x += Step) {
      const std::optional<unsigned long> wanted = Expected(frame, {x, y}, ground);
      if (!wanted) continue;
      const unsigned long pixel = taken.pixels[y * taken.size.x + x];
      for (int shift = 0; shift < 24; shift += 8) {
        if (std::abs(int(pixel >> shift & 0xff) - int(*wanted >> shift & 0xff)) > 3) return false;
      }
    }
  }
  return true;
}

// Resizes the window back and forth as a person dragging its border would, and takes pictures of it meanwhile, from a
// connection of its own.
class Resizer {
 public:
  explicit Resizer(::Window window) : display(XOpenDisplay(nullptr)), window(window) {}
  Resizer(const Resizer&) = delete;
  ~Resizer() { XCloseDisplay(display); }

  void Resize(glm::ivec2 size) {
    XResizeWindow(display, window, size.x, size.y);
    XFlush(display);
  }

  OnScreen Take() const { return {display, window}; }

 private:
  Display* display;
  ::Window window;
};

TEST_F(OnAScreen, AWindowResizedWhileItDrawsShowsWholeFramesOnly) {
  constexpr glm::ivec2 Sizes[] = {{432, 900}, {300, 600}};
  constexpr int Rounds = 24;
  constexpr int PicturesPerRound = 24;
  // Then dragged by its corner, a few pixels at a time, each step a few milliseconds after the last.
  constexpr int Steps = 200;
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), Sizes[0].x, Sizes[0].y);
  const ::Window resized = SystemWindow().info.x11.window;
  Renderer renderer(window);
  Engine engine({.referenceSize = ReferenceSize, .screenSize = window->PixelSize()}, renderer);
  Corners corners(engine);
  const Pixel ground = Pixel::Of(Corners::Ground);
  const unsigned long groundPixel = ground.r << 16 | ground.g << 8 | ground.b;

  std::vector<OnScreen> wrong;
  int taken = 0;
  std::thread person([&] {
    Resizer resizer(resized);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pause(2, 10);
    // The sizes that the window was given, in turn. Each picture must show a frame of one of them, as the sizes that
    // came after it cropped it.
    std::vector<glm::ivec2> given{Sizes[0]};
    const auto look = [&] {
      const OnScreen seen = resizer.Take();
      ++taken;
      glm::ivec2 kept = seen.size;
      for (const glm::ivec2 size : given | std::views::reverse) {
        kept = glm::min(kept, size);
        if (ShowsFrameOf(seen, size, kept, groundPixel)) return;
      }
      wrong.push_back(seen);
    };
    const auto give = [&](glm::ivec2 size) {
      given.push_back(size);
      resizer.Resize(size);
    };
    // Until the game has shown some frames at the first size.
    while (corners.frames < 30) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    for (int round = 0; round < Rounds; ++round) {
      give(Sizes[(round + 1) % 2]);
      for (int picture = 0; picture < PicturesPerRound; ++picture) {
        std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
        look();
      }
    }
    std::uniform_int_distribution<int> step(-12, 12);
    for (int moved = 0; moved < Steps; ++moved) {
      give(glm::clamp(given.back() + glm::ivec2(step(random), 2 * step(random)), Sizes[1], Sizes[0]));
      std::this_thread::sleep_for(std::chrono::milliseconds(pause(random) / 2));
      look();
    }
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
  });
  MainLoop(*window, engine, corners).Run();
  person.join();

  EXPECT_EQ(taken, Rounds * PicturesPerRound + Steps);
  EXPECT_EQ(wrong.size(), 0) << "of " << taken << " pictures, after " << corners.frames << " frames";
  if (!wrong.empty()) {
    const OnScreen& first = wrong.front();
    Bitmap picture{first.size.x, first.size.y, std::vector<Pixel>(first.pixels.size())};
    for (int y = 0; y < first.size.y; ++y) {
      for (int x = 0; x < first.size.x; ++x) {
        const unsigned long pixel = first.pixels[(first.size.y - 1 - y) * first.size.x + x];
        picture.At(x, y) = {std::uint8_t(pixel >> 16), std::uint8_t(pixel >> 8), std::uint8_t(pixel), 255};
      }
    }
    const std::string path = testing::TempDir() + "wrong-frame.png";
    if (WritePng(picture, path)) ADD_FAILURE() << "the first wrong picture is in " << path;
  }
}

}  // namespace
}  // namespace korvane
