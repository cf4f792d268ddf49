/*
 * Wraps the OpenGL ES calls that the renderer shares: building programs, describing vertex
 * layouts, setting the scissor and keeping textures. A GlTexture settles its texel order when it
 * is made, and Write converts to that order from then on. Its constructor and destructor make the
 * window's context current themselves, while its other methods work in whichever context is
 * current, so a caller must see to that first. Shader and size errors throw at once; other failed
 * calls stay pending in OpenGL until CheckGl is called.
 */
#include "engine/render/gl.h"

#include <GLES2/gl2ext.h>
#include <fmt/format.h>
#include <glm/common.hpp>

#include <algorithm>
#include <cstring>

#include "engine/desktop/window.h"
#include "engine/graphics.h"

namespace korvane {
namespace {

// A failed compile is not reported here: it makes the link fail, which LinkProgram checks. The
// version line must be the very first of a shader, so it goes in ahead of the source.
void AttachShader(GLuint program, GLenum stage, const char* source) {
  const char* lines[] = {"#version 300 es\nprecision highp float;\n", source};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, std::size(lines), lines, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // This only marks the shader, which lives on for as long as it is attached to the program.
  glDeleteShader(shader);
}

// Asked of the first context and taken to hold for all: they share one driver.
bool DriverTakesBgra() {
  // Runs once, on the first call, and needs a current context by then.
  static const bool takes = [] {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint index = 0; index < count; ++index) {
      const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, index));
      if (name && std::strcmp(name, "GL_EXT_texture_format_BGRA8888") == 0) return true;
    }
    return false;
  }();
  return takes;
}

}  // namespace

void CheckGl(std::string_view doing) {
  if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
    throw GraphicsError(fmt::format("OpenGL error {:#x} while {}", error, doing));
  }
}

GLuint LinkProgram(const char* vertexSource, const char* fragmentSource) {
  const GLuint program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, vertexSource);
  AttachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    char log[256] = "";
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    // With no line break in the log, find gives npos and substr keeps the whole of it.
    const std::string_view reason = log;
    throw GraphicsError(fmt::format("a shader was refused: {}", reason.substr(0, reason.find('\n'))));
  }
  return program;
}

void NewVertexArray(GLuint& array, GLuint& buffer) {
  glGenVertexArrays(1, &array);
  glBindVertexArray(array);
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
}

void SetAttribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // Whole-number types are normalised, so a colour byte of 255 reaches the shader as 1.0. The
  // offset counts bytes into the buffer bound at this moment.
  glVertexAttribPointer(location, components, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

void ScissorTo(const Rect& pixels) {
  // Rounds both edges, not the size, so that rectangles sharing an edge still meet. From 10.4 to
  // 20.6 gives 10 to 21, 11 pixels wide, where rounding the width of 10.2 would give 10.
  const glm::ivec2 corner = glm::round(pixels.min);
  const glm::ivec2 size = glm::ivec2(glm::round(pixels.max)) - corner;
  glScissor(corner.x, corner.y, size.x, size.y);
}

GlTexture::GlTexture(std::shared_ptr<const Window> window, glm::ivec2 size)
    : TextureData(size.x, size.y), window(std::move(window)) {
  // Storage of no pixels is refused, but an image of none is not.
  if (size.x <= 0 || size.y <= 0) throw GraphicsError(fmt::format("a texture cannot be {}x{}", size.x, size.y));
  // The parameter of the same name has been moved from, so only the member still holds the window.
  this->window->MakeCurrent();
  bgra = DriverTakesBgra();
  glGenTextures(1, &name);
  Bind();
  // A software driver has a fast way for texels in the order of its screen's, blue first, and for no other.
  if (bgra) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, width, height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
  } else {
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
  }
  // The default filter reads mipmaps, without which a texture given only its first level by
  // glTexImage2D would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTexture::~GlTexture() {
  // Names belong to a context, so the right one must be current before they are deleted. Those
  // never made are 0, which OpenGL ignores.
  window->MakeCurrent();
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteFramebuffers(1, &framebufferWithDepth);
  glDeleteRenderbuffers(1, &depth);
  glDeleteTextures(1, &name);
}

GlTexture& GlTexture::Of(const Texture& texture) {
  if (!texture) throw GraphicsError("there is no texture");
  // The cast is unchecked: a texture of another kind must not get here.
  return static_cast<GlTexture&>(*texture);
}

void GlTexture::Write(glm::ivec2 origin, const Bitmap& premultiplied) {
  Repainted();
  Bind();
  if (!bgra) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, premultiplied.width, premultiplied.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, premultiplied.pixels.data());
    return;
  }
  std::vector<Pixel> blueFirst(premultiplied.pixels.size());
  // Swaps red and blue in a copy, so {255, 0, 0, 128} goes up as {0, 0, 255, 128}.
  std::ranges::transform(premultiplied.pixels, blueFirst.begin(), [](Pixel p) { return Pixel{p.b, p.g, p.r, p.a}; });
  glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, premultiplied.width, premultiplied.height, GL_BGRA_EXT,
                  GL_UNSIGNED_BYTE, blueFirst.data());
}

// Leaves it bound.
GLuint GlTexture::NewFramebuffer() const {
  GLuint made = 0;
  glGenFramebuffers(1, &made);
  glBindFramebuffer(GL_FRAMEBUFFER, made);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
  return made;
}

GLuint GlTexture::Framebuffer() {
  // The first call leaves the framebuffer bound and later ones bind nothing, so callers must bind
  // the result themselves.
  if (!framebuffer) framebuffer = NewFramebuffer();
  return framebuffer;
}

GLuint GlTexture::FramebufferWithDepth() {
  if (framebufferWithDepth) return framebufferWithDepth;
  glGenRenderbuffers(1, &depth);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  framebufferWithDepth = NewFramebuffer();
  // Attaches to whatever framebuffer is bound, so it has to follow NewFramebuffer, which leaves
  // the new one bound.
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  return framebufferWithDepth;
}

}  // namespace korvane
