/*
 * Opens an SDL window with an OpenGL 3.3 core context and passes its events on to the world. Mouse
 * and key events become raw input pushed to the world's queue, while focus and closing become
 * notices. The drawable size is cached and renewed on window events; the mouse conversion relies
 * on it to scale and flip positions. A frame is shown by the buffer swap at its end.
 */
#include "engine/gfx/Window.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/world/World.h"
#include "engine/gfx/Gl.h"

namespace engine {

namespace {
// Keys outside the switch take SDL's own name in lower case, so "A" becomes "a" and "Left Shift"
// becomes "left shift". A key SDL has no name for gives an empty string.
std::string KeyName(SDL_Keycode key) {
  switch (key) {
    case SDLK_SPACE: return "space";
    case SDLK_ESCAPE: return "escape";
    case SDLK_RETURN: return "return";
    case SDLK_BACKSPACE: return "backspace";
    case SDLK_LEFT: return "left";
    case SDLK_RIGHT: return "right";
    case SDLK_UP: return "up";
    case SDLK_DOWN: return "down";
    default: break;
  }
  std::string name = SDL_GetKeyName(key);
  // The cast matters because tolower is undefined for negative values, which bytes of non-ASCII
  // key names can be.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}
}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display for a window (") + SDL_GetError() + ")";
    return nullptr;
  }
  // SDL reads these attributes when the window and context are created, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  // The constructor is private, which rules out make_unique.
  std::unique_ptr<Window> w(new Window());
  const char* driver = SDL_GetCurrentVideoDriver();
  w->offscreen_ = driver && std::strcmp(driver, "offscreen") == 0;
  // SDL falls back to drawing nowhere when there is no display; only take that when asked for.
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  // A driver that shows nothing is accepted only if the environment names that same one: "dummy"
  // with the variable unset is refused, "offscreen" with the variable set to "offscreen" goes on.
  const bool invisible = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  if (invisible && !(asked && std::strcmp(asked, driver) == 0)) {
    error = "no display for a window";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) {
    error = std::string("cannot open a window (") + SDL_GetError() + ")";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    error = std::string("no OpenGL 3.3 context (") + SDL_GetError() + ")";
    SDL_DestroyWindow(w->window_);
    w->window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // Offscreen there is no display refresh to wait for, so vsync is requested only for a visible
  // window.
  SDL_GL_SetSwapInterval(options.vsync && !w->offscreen_ ? 1 : 0);
  w->RefreshSize();
  // If the offscreen driver reports no drawable size, the requested one is used, since 0 × 0 would
  // pass for a minimised window.
  if (w->offscreen_ && (w->width_ == 0 || w->height_ == 0)) {
    w->width_ = options.width;
    w->height_ = options.height;
  }
  return w;
}

// The context goes before the window it was created for.
Window::~Window() {
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::RefreshSize() {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) w = h = 0;
  width_ = w;
  height_ = h;
}

// The queue is drained to the end even after a close request. The pause and quit notices follow
// the loop, so a quit and a close event in one call still send them once, pause first.
bool Window::PollEvents(World& world) {
  SDL_Event e;
  bool open = true;
  // Mouse coordinates are in window points; the drawable may be larger (high-dpi).
  int windowW = 1, windowH = 1;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  // Scales points to pixels and turns y upwards. With a 540 × 960 window and a 1080 × 1920
  // drawable, (100, 200) becomes (200, 1920 - 400) = (200, 1520).
  auto toScreen = [&](int x, int y) {
    float sx = windowW > 0 ? static_cast<float>(width_) / static_cast<float>(windowW) : 1.0f;
    float sy = windowH > 0 ? static_cast<float>(height_) / static_cast<float>(windowH) : 1.0f;
    return Vector2(static_cast<float>(x) * sx, static_cast<float>(height_) - static_cast<float>(y) * sy);
  };
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
          buttonHeld_ = true;
          world.Input().Push(RawPointerEvent{RawPointerEvent::Kind::Down, 0, toScreen(e.button.x, e.button.y)});
        }
        break;
      case SDL_MOUSEMOTION:
        // A touch has no hover, so motion counts only while the left button is held.
        if (buttonHeld_) world.Input().Push(RawPointerEvent{RawPointerEvent::Kind::Move, 0, toScreen(e.motion.x, e.motion.y)});
        break;
      case SDL_MOUSEBUTTONUP:
        // An Up is sent only for a press this window saw, so the world gets no release without its
        // Down.
        if (e.button.button == SDL_BUTTON_LEFT && buttonHeld_) {
          buttonHeld_ = false;
          world.Input().Push(RawPointerEvent{RawPointerEvent::Kind::Up, 0, toScreen(e.button.x, e.button.y)});
        }
        break;
      case SDL_KEYDOWN:
        // Auto-repeat is dropped: a held key gives one press until its release.
        if (!e.key.repeat) world.Input().Push(RawKeyEvent{KeyName(e.key.keysym.sym), true});
        break;
      case SDL_KEYUP:
        world.Input().Push(RawKeyEvent{KeyName(e.key.keysym.sym), false});
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED: RefreshSize(); break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: world.NotifyFocus(true); break;
          case SDL_WINDOWEVENT_FOCUS_LOST: world.NotifyFocus(false); break;
          case SDL_WINDOWEVENT_CLOSE: open = false; break;
          default: break;
        }
        break;
      default: break;
    }
  }
  if (!open) {
    world.NotifyPause(true);
    world.NotifyQuit();
  }
  return open;
}

void Window::Present() {
  SDL_GL_SwapWindow(window_);
  // An offscreen surface has nothing to swap, so nothing hands the software renderer's queued
  // work on: without this flush every frame's commands pile up in memory until exit.
  if (offscreen_) glFlush();
}

}  // namespace engine
