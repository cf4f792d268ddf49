#pragma once

#include <GLES3/gl3.h>
#include <glm/vec2.hpp>

#include <memory>
#include <string_view>

#include "engine/picture.h"

// Thin wrappers of OpenGL ES 3. Programs and buffers are made once and go with their context.
namespace korvane {

class Window;

// Throws GraphicsError when a call since the last check has failed.
void CheckGl(std::string_view doing);

// The sources come without their version and precision lines.
GLuint LinkProgram(const char* vertexSource, const char* fragmentSource);
// Leaves the new vertex array and its buffer bound.
void NewVertexArray(GLuint& array, GLuint& buffer);
void SetAttribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset);
// Sets the scissor to the whole pixels nearest to the rectangle's edges; it is not enabled.
void ScissorTo(const Rect& pixels);

// Premultiplied RGBA, kept blue first where the driver takes that, filtered linearly and clamped at its edges. It
// keeps its window's context alive.
class GlTexture : public TextureData {
 public:
  GlTexture(std::shared_ptr<const Window> window, glm::ivec2 size);
  GlTexture(const GlTexture&) = delete;
  ~GlTexture() override;

  // Throws GraphicsError for none.
  static GlTexture& Of(const Texture& texture);

  glm::ivec2 Size() const { return {width, height}; }
  void Bind() const { glBindTexture(GL_TEXTURE_2D, name); }
  void Write(glm::ivec2 origin, const Bitmap& premultiplied);
  // Each is made when it is first asked for. They draw into the same texels.
  GLuint Framebuffer();
  GLuint FramebufferWithDepth();

 private:
  GLuint NewFramebuffer() const;

  std::shared_ptr<const Window> window;
  GLuint name = 0;
  GLuint framebuffer = 0;
  GLuint framebufferWithDepth = 0;
  GLuint depth = 0;
  bool bgra = false;
};

}  // namespace korvane
