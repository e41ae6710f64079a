#include "backends/sdl/gl_device.h"

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#endif

#include <algorithm>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <string_view>

#include "assets/procedural.h"

namespace manja::sdl {
namespace {

// One source for OpenGL 3.3 core and OpenGL ES 3.0 / WebGL 2: the version line (and the
// precision ES asks for) is put in front of each at start, by the context's kind.
constexpr const char* kDesktopPrelude = "#version 330 core\n";
constexpr const char* kEsPrelude = "#version 300 es\nprecision highp float;\n";

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_colour;
uniform mat4 u_transform;
out vec2 v_uv;
out vec4 v_colour;
void main() {
  gl_Position = u_transform * vec4(a_pos, 1.0);
  v_uv = a_uv;
  v_colour = a_colour;
})";

constexpr const char* kOpaqueFragmentShader = R"(
in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_texture;
out vec4 o_colour;
void main() {
  o_colour = vec4((texture(u_texture, v_uv) * v_colour).rgb, 1.0);
})";

// Blended draws never write depth, so a clear texel needs no discard: blending leaves the
// pixel as it was, and without discard the rasteriser may test depth early.
constexpr const char* kFragmentShader = R"(
in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_texture;
out vec4 o_colour;
void main() {
  o_colour = texture(u_texture, v_uv) * v_colour;
})";

// Whether the current context is OpenGL ES (WebGL 2 reports itself as one).
bool context_is_es() {
  const auto* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return v && std::string_view(v).starts_with("OpenGL ES");
}

GLuint compile(GLenum kind, const char* src, std::string* why) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[512] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    if (why) *why = std::string("RENDER: shader does not compile: ") + log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

// A box-filtered level half the size (a side of 1 stays 1).
std::vector<uint8_t> half_size(const uint8_t* px, int w, int h, int nw, int nh) {
  std::vector<uint8_t> out(static_cast<size_t>(nw) * nh * 4);
  for (int y = 0; y < nh; ++y)
    for (int x = 0; x < nw; ++x) {
      const int x0 = std::min(w - 1, x * 2), x1 = std::min(w - 1, x * 2 + 1);
      const int y0 = std::min(h - 1, y * 2), y1 = std::min(h - 1, y * 2 + 1);
      for (int c = 0; c < 4; ++c) {
        const int sum = px[(static_cast<size_t>(y0) * w + x0) * 4 + c] +
                        px[(static_cast<size_t>(y0) * w + x1) * 4 + c] +
                        px[(static_cast<size_t>(y1) * w + x0) * 4 + c] +
                        px[(static_cast<size_t>(y1) * w + x1) * 4 + c];
        out[(static_cast<size_t>(y) * nw + x) * 4 + c] = static_cast<uint8_t>((sum + 2) / 4);
      }
    }
  return out;
}

GLuint link(const char* vertex, const char* fragment, bool keep_binary, std::string* why) {
  GLuint vs = compile(GL_VERTEX_SHADER, vertex, why);
  GLuint fs = compile(GL_FRAGMENT_SHADER, fragment, why);
  if (!vs || !fs) return 0;
  GLuint p = glCreateProgram();
  if (keep_binary) glProgramParameteri(p, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    if (why) *why = "RENDER: shader program does not link";
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

// A kept binary when the cache has one this driver takes, else compiled and kept.
GLuint cached_program(const ProgramCache& cache, const char* vertex, const char* fragment,
                      std::string* why) {
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  const auto text = [](GLenum what) {
    const auto* s = reinterpret_cast<const char*>(glGetString(what));
    return std::string(s ? s : "");
  };
  const std::string key = text(GL_VENDOR) + '\n' + text(GL_RENDERER) + '\n' + text(GL_VERSION) +
                          '\n' + vertex + '\n' + fragment;
  GLuint p = 0;
  if (formats > 0)
    if (auto blob = cache.load(key)) {
      p = glCreateProgram();
      glProgramBinary(p, blob->format, blob->bytes.data(),
                      static_cast<GLsizei>(blob->bytes.size()));
      GLint ok = 0;
      glGetProgramiv(p, GL_LINK_STATUS, &ok);
      if (!ok) {
        glDeleteProgram(p);
        p = 0;
        // A refused binary is only a miss; its error is not the device's.
        while (glGetError() != GL_NO_ERROR) continue;
      }
    }
  if (!p) {
    p = link(vertex, fragment, formats > 0, why);
    GLint size = 0;
    if (p && formats > 0) glGetProgramiv(p, GL_PROGRAM_BINARY_LENGTH, &size);
    if (size > 0) {
      ProgramBlob blob;
      blob.bytes.resize(static_cast<size_t>(size));
      GLenum format = 0;
      glGetProgramBinary(p, size, nullptr, &format, blob.bytes.data());
      blob.format = format;
      cache.store(key, blob);
    }
  }
  if (!p) return 0;
  glUseProgram(p);
  glUniform1i(glGetUniformLocation(p, "u_texture"), 0);
  return p;
}

}  // namespace

GlDevice::~GlDevice() {
  if (!program_) return;
  for (auto& [key, entry] : cache_) glDeleteTextures(1, &entry.second);
  if (fbo_) {
    glDeleteFramebuffers(1, &fbo_);
    glDeleteRenderbuffers(1, &fbo_colour_);
    glDeleteRenderbuffers(1, &fbo_depth_);
  }
  free_scene_target();
  if (count_query_) glDeleteQueries(1, &count_query_);
  glDeleteTextures(1, &white_);
  glDeleteSamplers(1, &plain_sampler_);
  glDeleteSamplers(1, &filtered_sampler_);
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
  glDeleteProgram(program_);
  glDeleteProgram(opaque_program_);
}

bool GlDevice::init(std::string* why) {
  GLint extensions = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &extensions);
  for (GLint i = 0; i < extensions; ++i) {
    const auto* e =
        reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
    if (e && std::string_view(e) == "GL_ARB_texture_storage") texture_storage_ = true;
  }
  es_ = context_is_es();
  const std::string prelude = es_ ? kEsPrelude : kDesktopPrelude;
  const std::string vertex = prelude + kVertexShader;
  program_ = cached_program(programs_, vertex.c_str(), (prelude + kFragmentShader).c_str(), why);
  opaque_program_ =
      cached_program(programs_, vertex.c_str(), (prelude + kOpaqueFragmentShader).c_str(), why);
  if (!program_ || !opaque_program_) return false;
  opaque_transform_loc_ = glGetUniformLocation(opaque_program_, "u_transform");
  transform_loc_ = glGetUniformLocation(program_, "u_transform");
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, r)));
  // 2x2 with its smaller level, like every other picture: a texture of one level would need
  // a shader variant of its own, compiled on the first frame.
  const std::vector<uint8_t> white(2 * 2 * 4, 255);
  white_ = create_texture(2, 2, white.data());
  // How pictures are sampled is the draw's choice (DrawState::filtered), not the picture's.
  glGenSamplers(1, &plain_sampler_);
  glGenSamplers(1, &filtered_sampler_);
  for (GLuint s : {plain_sampler_, filtered_sampler_}) {
    glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(s, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(s, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  glSamplerParameteri(plain_sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // The nearest smaller level, not a blend of two: in software GL a blend of two levels
  // costs about a quarter of the frame, and at these sizes the step between levels does
  // not show.
  glSamplerParameteri(filtered_sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glUseProgram(program_);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  return glGetError() == GL_NO_ERROR || (why && (*why = "RENDER: GL error at start", false));
}

void GlDevice::use_offscreen_target(int width, int height) {
  if (fbo_ && width == fbo_w_ && height == fbo_h_) return;
  if (!fbo_) {
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(1, &fbo_colour_);
    glGenRenderbuffers(1, &fbo_depth_);
  }
  fbo_w_ = width;
  fbo_h_ = height;
  glBindRenderbuffer(GL_RENDERBUFFER, fbo_colour_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, fbo_depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, fbo_colour_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, fbo_depth_);
}

void GlDevice::free_scene_target() {
  if (!scene_fbo_) return;
  glDeleteFramebuffers(1, &scene_fbo_);
  glDeleteTextures(1, &scene_colour_);
  glDeleteRenderbuffers(1, &scene_depth_);
  scene_fbo_ = scene_colour_ = scene_depth_ = 0;
  scene_w_ = scene_h_ = 0;
}

void GlDevice::begin_frame(int width, int height, int scene_w, int scene_h, float r, float g,
                           float b) {
  frame_w_ = width, frame_h_ = height;
  const bool none = scene_w <= 0 || scene_h <= 0;
  scaled_ = !none && (scene_w < width || scene_h < height);
  if (none) {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, width, height);
  } else if (!scaled_) {
    free_scene_target();
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, width, height);
  } else {
    if (!scene_fbo_) {
      glGenFramebuffers(1, &scene_fbo_);
      glGenTextures(1, &scene_colour_);
      glGenRenderbuffers(1, &scene_depth_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, scene_fbo_);
    if (scene_w != scene_w_ || scene_h != scene_h_) {
      scene_w_ = scene_w, scene_h_ = scene_h;
      // A texture, drawn over the frame as one quad: in software GL a scaling blit costs
      // half as much again.
      glBindTexture(GL_TEXTURE_2D, scene_colour_);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, scene_w, scene_h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   nullptr);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
      glBindRenderbuffer(GL_RENDERBUFFER, scene_depth_);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, scene_w, scene_h);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, scene_colour_, 0);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, scene_depth_);
    }
    glViewport(0, 0, scene_w, scene_h);
  }
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(r, g, b, 1);
  if (!none) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glUseProgram(program_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glActiveTexture(GL_TEXTURE0);
}

void GlDevice::end_scene() {
  if (!scaled_) return;
  scaled_ = false;
  // Every pixel of the frame comes from the scaled scene, so the frame needs no clear; the
  // interface after it tests no depth.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, frame_w_, frame_h_);
  DrawState s;
  s.opaque = true;
  set_state(s);
  const Vertex c[4] = {{-1, -1, 0, 0, 0, 1, 1, 1, 1},
                       {1, -1, 0, 1, 0, 1, 1, 1, 1},
                       {1, 1, 0, 1, 1, 1, 1, 1, 1},
                       {-1, 1, 0, 0, 1, 1, 1, 1, 1}};
  draw({c[0], c[1], c[2], c[0], c[2], c[3]}, scene_colour_);
}

void GlDevice::begin_count() {
#ifdef GL_SAMPLES_PASSED
  if (es_) return;
  if (!count_query_) glGenQueries(1, &count_query_);
  glBeginQuery(GL_SAMPLES_PASSED, count_query_);
#endif
}

uint64_t GlDevice::end_count() {
#ifdef GL_SAMPLES_PASSED
  if (es_ || !count_query_) return 0;
  glEndQuery(GL_SAMPLES_PASSED);
  GLuint64 n = 0;
  glGetQueryObjectui64v(count_query_, GL_QUERY_RESULT, &n);
  return n;
#else
  return 0;
#endif
}

void GlDevice::set_scissor(const int* r) {
  if (!r) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  glEnable(GL_SCISSOR_TEST);
  glScissor(r[0], r[1], r[2], r[3]);
}

void GlDevice::set_state(const DrawState& s) {
  glUseProgram(s.opaque ? opaque_program_ : program_);
  glBindSampler(0, s.filtered ? filtered_sampler_ : plain_sampler_);
  glUniformMatrix4fv(s.opaque ? opaque_transform_loc_ : transform_loc_, 1, GL_FALSE,
                     glm::value_ptr(s.transform));
  if (s.opaque)
    glDisable(GL_BLEND);
  else
    glEnable(GL_BLEND);
  if (s.depth_test)
    glEnable(GL_DEPTH_TEST);
  else
    glDisable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(s.depth_write ? GL_TRUE : GL_FALSE);
  if (s.cull_back)
    glEnable(GL_CULL_FACE);
  else
    glDisable(GL_CULL_FACE);
}

void GlDevice::draw(const std::vector<Vertex>& triangles, GpuTexture texture) {
  if (triangles.empty()) return;
  glBindTexture(GL_TEXTURE_2D, texture ? texture : white_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(Vertex)),
               triangles.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
}

GpuTexture GlDevice::texture(const engine::TexturePtr& t) {
  if (!t || t->width <= 0 || t->height <= 0) return 0;
  auto it = cache_.find(t.get());
  if (it != cache_.end()) return it->second.second;
  // Procedural pictures get their pixels on first use; a stand-in without any stays 0.
  const auto& px = assets::texture_pixels(*t);
  if (px.size() < static_cast<size_t>(t->width) * t->height * 4) {
    cache_.emplace(t.get(), std::make_pair(t, GpuTexture{0}));
    return 0;
  }
  const GpuTexture id = create_texture(t->width, t->height, px.data());
  cache_.emplace(t.get(), std::make_pair(t, id));
  bool opaque = true;
  for (size_t i = 3; opaque && i < px.size(); i += 4) opaque = px[i] == 255;
  if (opaque) opaque_.insert(id);
  assets::release_pixels(*t);  // the driver keeps its own copy
  return id;
}

GpuTexture GlDevice::create_texture(int width, int height, const uint8_t* rgba,
                                    bool smaller_levels) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Every level's room at once where the driver can: level by level, it rebuilds the
  // texture as each one arrives.
  int levels = 1;
  for (int w = width, h = height; w > 1 || h > 1; w = std::max(1, w / 2), h = std::max(1, h / 2))
    ++levels;
  // A label gets one smaller level only: it is drawn at its own size, and a texture of a
  // single level would need a shader variant of its own.
  if (!smaller_levels) levels = std::min(levels, 2);
  if (texture_storage_) glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);
  auto put = [this](int lv, int w, int h, const uint8_t* px) {
    if (texture_storage_)
      glTexSubImage2D(GL_TEXTURE_2D, lv, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px);
    else
      glTexImage2D(GL_TEXTURE_2D, lv, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
  };
  put(0, width, height, rgba);
  // Smaller levels made here: the driver's own mipmap pass is a draw with shaders of its own
  // to compile, and it holds up the frame.
  std::vector<uint8_t> level;
  const uint8_t* from = rgba;
  for (int lv = 1, w = width, h = height; lv < levels; ++lv) {
    const int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
    level = half_size(from, w, h, nw, nh);
    put(lv, nw, nh, level.data());
    from = level.data();
    w = nw, h = nh;
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
  return id;
}

void GlDevice::destroy_texture(GpuTexture t) {
  opaque_.erase(t);
  if (t && t != white_) glDeleteTextures(1, &t);
}

std::vector<uint8_t> GlDevice::read_pixels(int width, int height) {
  std::vector<uint8_t> px(static_cast<size_t>(width) * height * 4);
  read_rows(width, height, 0, height, px.data());
  return px;
}

void GlDevice::read_rows(int width, int height, int top, int count, uint8_t* out) {
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // GL counts rows from the bottom: read the band, then turn it over in place.
  glReadPixels(0, height - top - count, width, count, GL_RGBA, GL_UNSIGNED_BYTE, out);
  const size_t row = static_cast<size_t>(width) * 4;
  for (int y = 0; y < count / 2; ++y)
    std::swap_ranges(out + y * row, out + (y + 1) * row, out + (count - 1 - y) * row);
  for (size_t i = 3; i < row * count; i += 4) out[i] = 255;
}

void GlDevice::finish() {
  glFinish();
}

std::string GlDevice::renderer_name() const {
  const auto* s = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return s ? s : "";
}

}  // namespace manja::sdl
