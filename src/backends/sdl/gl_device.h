#pragma once
// The one place that talks to OpenGL (3.3 core, or ES 3.0 / WebGL 2 from the same shaders).
// Everything else hands it triangles in a single vertex format and a texture, and reads
// pixels back for screenshots. Needs a current GL context from the window module before
// init().
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "backends/sdl/program_cache.h"
#include "engine/texture.h"

namespace manja::sdl {

struct Vertex {
  float x, y, z;
  float u, v;
  float r, g, b, a;
};

using GpuTexture = uint32_t;  // 0 = plain white

struct DrawState {
  glm::mat4 transform{1};
  bool depth_test = false;
  bool depth_write = false;
  // Opaque geometry skips blending and the alpha test, so the rasteriser can drop hidden
  // fragments early (this matters most in software GL).
  bool opaque = false;
  // Pictures drawn near their own size (the interface) sample one level, with a much
  // shorter shader in software GL; the 3D view filters across the smaller levels.
  bool filtered = false;
  // Triangles facing away (wound clockwise on screen) are not drawn: the far sides of
  // closed shapes.
  bool cull_back = false;
};

class GlDevice {
 public:
  GlDevice() = default;
  ~GlDevice();
  GlDevice(const GlDevice&) = delete;

  // Where linked programs are kept between runs (default: the user's cache folder; empty
  // keeps none). Before init().
  void set_program_cache(std::filesystem::path dir) { programs_ = ProgramCache(std::move(dir)); }
  // Compiles the shader and makes the buffers; false (with why) when the context cannot.
  bool init(std::string* why);
  // Frames go to an offscreen target of this size from now on (screenshots of any size
  // without a display); otherwise to the window.
  void use_offscreen_target(int width, int height);
  // Starts a width x height frame with the 3D scene's part: cleared to r g b and drawn at
  // scene_w x scene_h. Smaller than the frame, the scene goes to a target of its own that
  // end_scene() scales up over the whole frame; at the frame's size it is drawn straight in.
  // A scene of 0 x 0 is none: something drawn later covers the whole frame, so nothing is
  // cleared either.
  void begin_frame(int width, int height, int scene_w, int scene_h, float r, float g, float b);
  // From here on draws go to the whole frame (the interface, at its full size).
  void end_scene();
  // Counts the fragments that pass the depth test (each a pixel written) between the two
  // calls; in desktop GL only (0 elsewhere). Waits for the GPU.
  void begin_count();
  uint64_t end_count();
  void set_state(const DrawState& s);
  // Limits drawing to a rectangle of the frame (pixels from the bottom-left); off when null.
  void set_scissor(const int* x_y_w_h);
  void draw(const std::vector<Vertex>& triangles, GpuTexture texture);

  // A texture for an engine picture, uploaded once (0 when it has no pixels).
  GpuTexture texture(const engine::TexturePtr& t);
  // Whether an uploaded texture has no pixel that shows what lies behind it.
  bool is_opaque(GpuTexture t) const { return opaque_.count(t) > 0; }
  // Whether that picture was uploaded (or found to have no pixels) already.
  bool has_texture(const engine::Texture& t) const { return cache_.count(&t) > 0; }
  // Without `smaller_levels` the texture can only be drawn unfiltered (labels).
  GpuTexture create_texture(int width, int height, const uint8_t* rgba, bool smaller_levels = true);
  void destroy_texture(GpuTexture t);

  // Waits until every command so far has been carried out (for timing).
  void finish();
  // The framebuffer as RGBA rows, top row first.
  std::vector<uint8_t> read_pixels(int width, int height);
  // Rows top..top+count-1 of a width x height framebuffer (0 = the top row) into `out`,
  // top first, opaque.
  void read_rows(int width, int height, int top, int count, uint8_t* out);
  // GL_RENDERER, for logs and the benchmark notes.
  std::string renderer_name() const;
  // Whether init() found an OpenGL ES (or WebGL 2) context rather than desktop GL.
  bool is_es() const { return es_; }

 private:
  uint32_t program_ = 0, opaque_program_ = 0, vao_ = 0, vbo_ = 0, white_ = 0;
  int transform_loc_ = -1, opaque_transform_loc_ = -1;
  uint32_t fbo_ = 0, fbo_colour_ = 0, fbo_depth_ = 0;
  uint32_t plain_sampler_ = 0, filtered_sampler_ = 0;
  int fbo_w_ = 0, fbo_h_ = 0;
  // The scaled scene's own target, made when first needed and let go at full size.
  uint32_t scene_fbo_ = 0, scene_colour_ = 0, scene_depth_ = 0, count_query_ = 0;
  int scene_w_ = 0, scene_h_ = 0, frame_w_ = 0, frame_h_ = 0;
  bool scaled_ = false;
  void free_scene_target();
  std::map<const engine::Texture*, std::pair<engine::TexturePtr, GpuTexture>> cache_;
  std::set<GpuTexture> opaque_;
  ProgramCache programs_{ProgramCache::default_dir()};
  bool texture_storage_ = false;  // GL_ARB_texture_storage
  bool es_ = false;
};

}  // namespace manja::sdl
