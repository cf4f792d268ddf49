// The game's window on a real screen: what it shows there, read back from the X server.

#include "engine/desktop/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "base/layout.h"

// After the tests' own headers, whose names Xlib's macros would take over.
#include <GL/glx.h>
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
  Fill({glm::ivec2(0), window.SurfaceSize()}, colour);
}

// Draws a whole frame and shows it until it can be drawn over.
void ShowWhole(const Window& window, unsigned long colour) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    FillWhole(window, colour);
    if (window.Show()) return;
  }
  FAIL() << "the window never kept what it showed";
}

// The window's pixels as the X server has them, row by row from the top, and their size.
struct OnScreen {
  glm::ivec2 size{0};
  std::vector<unsigned long> pixels;

  explicit OnScreen(const Window& window) {
    window.MakeCurrent();
    Display* display = glXGetCurrentDisplay();
    XSync(display, False);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, glXGetCurrentDrawable(), &attributes);
    size = {attributes.width, attributes.height};
    XImage* image = XGetImage(display, glXGetCurrentDrawable(), 0, 0, size.x, size.y, AllPlanes, ZPixmap);
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) pixels.push_back(XGetPixel(image, x, y) & 0xffffff);
    }
    XDestroyImage(image);
  }

  unsigned long At(glm::ivec2 fromTopLeft) const { return pixels[fromTopLeft.y * size.x + fromTopLeft.x]; }
};

class OnAScreen : public testing::Test {
 protected:
  void SetUp() override {
    // A window that has never been shown may be drawn over by the server when it first appears.
    for (int frame = 0; frame < 10; ++frame) ShowWhole(*window, Red);
  }

  // One for all the tests, and never closed: a driver unloaded before the end leaks its tables.
  static inline const std::shared_ptr<Window>& window = *new std::shared_ptr(Window::Open("Test", ReferenceSize));
};

TEST_F(OnAScreen, AFrameDrawnOverTheLastShowsBothWhereEachWasDrawn) {
  ASSERT_TRUE(window->KeepsPixels()) << "a software driver on X keeps what it shows";
  Fill({{0, 0}, {10, 20}}, Green);
  EXPECT_TRUE(window->Show());

  const OnScreen shown(*window);
  EXPECT_EQ(shown.size, window->SurfaceSize());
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
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), size.x, size.y);
    for (int wait = 0; wait < 1000 && window->SurfaceSize() != size; ++wait) {
      SDL_PumpEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(window->SurfaceSize(), size);

    ShowWhole(*window, Blue);
    Fill({size - 10, glm::ivec2(10)}, Green);
    EXPECT_TRUE(window->Show());

    OnScreen shown(*window);
    ASSERT_EQ(shown.size, size);
    EXPECT_EQ(shown.At({size.x - 1, 0}), Green);
    EXPECT_EQ(shown.At({size.x - 10, 9}), Green);
    std::erase(shown.pixels, Green);
    EXPECT_EQ(shown.pixels.size(), size_t(size.x * size.y - 100));
    EXPECT_THAT(shown.pixels, Each(Eq(Blue)));
  }
}

}  // namespace
}  // namespace korvane
