/*
 * Turns a finished draw list into OpenGL ES calls, either for the bound framebuffer or for one of
 * its own whose pixels are read back. A frame first brings in the pages its batches name, then
 * streams the vertices into one buffer, and then sets stencil, program and textures for each batch
 * before drawing its range. Content pages arrive through futures, pictures from outside through
 * the decoders, and textures without a file bring their own coverage. The maps are keyed by the
 * address of a texture, so a texture must stay in place while it is known here. The frame counter
 * dates each use, and by it the textures longest idle are dropped once the batches are drawn.
 */
#include "engine/graphics/Gpu.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/graphics/Texture.h"

namespace vosk {
namespace {

// In bytes, 96 MiB. Textures drawn in the current frame stay even when they alone exceed it.
constexpr std::size_t kTextureBudget = 96 << 20;
// 18,000 frames, or five minutes at 60 frames a second. Time is counted in drawn frames, so a
// pause in drawing ages nothing.
constexpr long kIdleFrames = 5 * 60 * 60;
constexpr long kIdlePictureFrames = 60;
// A picture from outside that has not been drawn in as many frames is no longer decoded.
constexpr long kWantedFrames = 2;
// The stencil byte is split: the top bit holds the mark, the lower seven a level from 0 to 127.
// Raising a pixel at 127 would carry into the mark, so levels have to stay below that.
constexpr GLuint kMarkBit = 0x80;
constexpr GLuint kLevelBits = 0x7f;

struct Attribute {
  const char* name;
  int size;
  GLenum type;
  std::size_t offset;
};
// An entry's index is its attribute location, both when a program is linked and when the buffer is
// described, so one vertex layout serves every program. The names must match those in the vertex
// shader.
constexpr Attribute kAttributes[] = {
    {"position", 2, GL_FLOAT, offsetof(Vertex, position)},
    {"uv", 2, GL_FLOAT, offsetof(Vertex, uv)},
    {"multiply", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, ink.multiply)},
    {"add", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, ink.add)},
    {"slot", 1, GL_FLOAT, offsetof(Vertex, slot)},
};

// Positions are in pixels from the lower left, and scale is 2 / screen size. On a screen 1280
// wide, x = 0 gives -1 and x = 1280 gives 1280 * 2 / 1280 - 1 = 1.
constexpr const char* kVertexShader = R"(
uniform vec2 scale;
attribute vec2 position, uv;
attribute vec4 multiply, add;
attribute float slot;
varying vec3 vPlace;
varying vec4 vMultiply, vAdd;
void main() {
  vPlace = vec3(uv, slot);
  vMultiply = multiply;
  vAdd = add;
  gl_Position = vec4(position * scale - 1.0, 0.0, 1.0);
})";

// A format string, hence the doubled braces; its gaps take the number of samplers, the sampling
// code and the mask's test. The added colour is weighted by the texel's brightness when vAdd.a is
// 0 and by its alpha when it is 1. A GL_ALPHA texture samples as black with alpha, so it gets
// colour only through the latter.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D pages[{}];
varying vec3 vPlace;
varying vec4 vMultiply, vAdd;
void main() {{
  vec4 t;
  {}
  {}
  float k = mix(dot(t.rgb, vec3(0.299, 0.587, 0.114)), t.a, vAdd.a);
  gl_FragColor = t * vMultiply + vec4(k * vAdd.rgb, 0.0);
}})";

// Samplers can only be indexed by constants, so the slot is found by halving.
std::string SampleCode(int first, int end) {
  // The range must hold at least one slot, as only a single one ends the recursion.
  if (end - first == 1) return fmt::format("t = texture2D(pages[{}], vPlace.xy);", first);
  const int middle = (first + end) / 2;
  // For three textures this gives: below 0.5 page 0, else below 1.5 page 1, else page 2. Limits
  // halfway between slots leave room for rounding in the interpolated value.
  return fmt::format("if (vPlace.z < {}.5) {{ {} }} else {{ {} }}", middle - 1, SampleCode(first, middle),
                     SampleCode(middle, end));
}

// The compile status is not read here; a shader that failed to compile shows up as a failed link.
void AttachShader(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // This only flags the shader, which GL keeps for as long as it is attached to the program.
  glDeleteShader(shader);
}

// The mask variant discards texels of less than half alpha, since a discarded fragment leaves the
// stencil as it was. Otherwise the whole rectangle of a sprite would count as mask.
GLuint LinkProgram(int textureCount, bool drawsMask) {
  const GLuint program = glCreateProgram();
  const std::string fragment = fmt::format(kFragmentShader, textureCount, SampleCode(0, textureCount),
                                           drawsMask ? "if (t.a < 0.5) discard;" : "");
  AttachShader(program, GL_VERTEX_SHADER, kVertexShader);
  AttachShader(program, GL_FRAGMENT_SHADER, fragment.c_str());
  // Locations take effect at the next link, so they are bound before it.
  for (GLuint i = 0; i < std::size(kAttributes); ++i) glBindAttribLocation(program, i, kAttributes[i].name);
  glLinkProgram(program);

  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 512> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    throw std::runtime_error(fmt::format("The shaders do not link: {}", reason.data()));
  }
  // Sampler i reads texture unit i. Uniforms go to the program in use and stay with it, so setting
  // them once after linking is enough.
  constexpr std::array<GLint, Batch::kMaxTextures> kUnits{0, 1, 2, 3, 4, 5, 6, 7};
  glUseProgram(program);
  glUniform1iv(glGetUniformLocation(program, "pages"), textureCount, kUnits.data());
  return program;
}

// A batch writes either colours or the stencil, never both. The colour mask stays in force after
// the call and also limits glClear.
void SetStencil(const Stencil& stencil) {
  const GLboolean colors = !stencil.Writes();
  glColorMask(colors, colors, colors, colors);
  if (stencil.use == Stencil::Use::None) return glDisable(GL_STENCIL_TEST);

  // The change is made only where the test passes; elsewhere the stencil keeps its value.
  const auto set = [](GLenum test, GLint value, GLuint bits, GLenum change) {
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(test, value, bits);
    glStencilOp(GL_KEEP, GL_KEEP, change);
  };
  switch (stencil.use) {
    case Stencil::Use::None: return;
    case Stencil::Use::Marked: return set(GL_EQUAL, kMarkBit, kMarkBit, GL_KEEP);
    case Stencil::Use::Unmarked: return set(GL_NOTEQUAL, kMarkBit, kMarkBit, GL_KEEP);
    case Stencil::Use::Mark: return set(GL_ALWAYS, kMarkBit, kMarkBit, GL_REPLACE);
    case Stencil::Use::AtLevel: return set(GL_EQUAL, stencil.level, kLevelBits, GL_KEEP);
    case Stencil::Use::OffLevel: return set(GL_NOTEQUAL, stencil.level, kLevelBits, GL_KEEP);
    // Only pixels exactly at the level are stepped. At level 2 a pixel becomes 3 and then fails
    // the test, so overlapping triangles raise it just once.
    case Stencil::Use::Raise: return set(GL_EQUAL, stencil.level, kLevelBits, GL_INCR);
    case Stencil::Use::Lower: return set(GL_EQUAL, stencil.level, kLevelBits, GL_DECR);
  }
}

// Leaves it bound.
GLuint NewTexture(GLenum format, int width, int height, const void* pixels) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  // The default filter for shrinking expects mipmaps, and without them the texture would sample as
  // black. OpenGL ES 2 also demands clamping for sizes that are not powers of two.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
  return name;
}

using Surface = std::shared_ptr<SDL_Surface>;

// Runs on a thread of its own and so makes no GL calls. What it throws is kept in the future and
// comes out in Upload.
Surface DecodePage(const std::string& file) {
  Surface image(IMG_Load(file.c_str()), SDL_FreeSurface);
  if (image && image->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The conversion is finished before reset lets go of the old surface. If it fails, the pointer
    // is null and the check below throws.
    image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  }
  if (!image) throw std::runtime_error(fmt::format("{}: {}", file, SDL_GetError()));
  return image;
}

// Is the target of all drawing while it exists.
class Framebuffer {
 public:
  Framebuffer(int width, int height) : colors(NewTexture(GL_RGBA, width, height, nullptr)) {
    // Asked for before the new one is bound, so that the destructor can return drawing to where it
    // went before, also when an exception ends the capture.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glGenFramebuffers(1, &name);
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
  }
  Framebuffer(const Framebuffer&) = delete;
  Framebuffer& operator=(const Framebuffer&) = delete;
  ~Framebuffer() {
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    glDeleteFramebuffers(1, &name);
    glDeleteRenderbuffers(1, &stencil);
    glDeleteTextures(1, &colors);
  }

 private:
  GLuint colors = 0;
  GLuint stencil = 0;
  GLuint name = 0;
  GLint previous = 0;
};

}  // namespace

Gpu::Gpu(PictureDecoders::Decode decodeOutside) : outsideDecoders(std::move(decodeOutside)) {
  IMG_Init(IMG_INIT_PNG);  // here, since the decoding threads would race to do it
  glGenBuffers(1, &buffer);
}

// Needs the GL context still current. GL ignores the name 0, so a clear texture that was never
// made needs no test. Futures left in decoding wait for their threads as they are destroyed.
Gpu::~Gpu() {
  for (const auto& [texture, loaded] : textures) glDeleteTextures(1, &loaded.name);
  glDeleteTextures(1, &clear);
  for (const auto& [kind, program] : programs) glDeleteProgram(program.name);
  glDeleteBuffers(1, &buffer);
}

void Gpu::Draw(const DrawList& list) {
  // Counted up first, so that textures uploaded or bound below carry this frame's number and
  // DropUnused finds them idle for 0 frames.
  ++frame;
  LoadPages(list);
  glViewport(0, 0, RoundToInt(list.screenSize.x), RoundToInt(list.screenSize.y));
  // The last batch of the previous frame may have left the colour mask off, and then glClear would
  // not touch the colours.
  SetStencil({});
  glClearColor(list.background.r, list.background.g, list.background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glEnable(GL_BLEND);
  // Colours are taken as already multiplied by their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(list.vertices) * sizeof(Vertex), list.vertices.data(), GL_STREAM_DRAW);
  for (GLuint i = 0; i < std::size(kAttributes); ++i) {
    const auto& [name, size, type, offset] = kAttributes[i];
    glEnableVertexAttribArray(i);
    // Byte attributes are normalised, so 255 reaches the shader as 1. The offset counts from the
    // start of the bound buffer.
    glVertexAttribPointer(i, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<const void*>(offset));
  }

  for (const Batch& batch : list.batches) {
    if (batch.clearsStencil) glClear(GL_STENCIL_BUFFER_BIT);
    SetStencil(batch.stencil);
    UseProgram(batch, list.screenSize);
    for (int slot = 0; slot < batch.textureCount; ++slot) {
      // Must precede Bind, which binds to whichever unit is active.
      glActiveTexture(GL_TEXTURE0 + slot);
      Bind(*batch.textures[slot]);
    }
    glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
  }
  DropUnused();
  // At frame 10 the limit is 9, so a picture wanted in frame 9 or 10 goes on being decoded.
  outsideDecoders.DropUnwantedBefore(frame - kWantedFrames + 1);
}

Picture Gpu::Capture(const DrawList& list, std::chrono::steady_clock::duration patience,
                     std::vector<std::string>* late) {
  Picture picture{RoundToInt(list.screenSize.x), RoundToInt(list.screenSize.y)};
  const Framebuffer target(picture.width, picture.height);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("There is no framebuffer to draw a picture in");
  }
  // A picture shows the covers decoded, whatever the threads' speed, unless a file holds one up past all patience.
  std::vector<const Texture*> outside;
  for (const Batch& batch : list.batches) {
    for (int slot = 0; slot < batch.textureCount; ++slot) {
      const Texture& page = *batch.textures[slot];
      if (!page.outside || textures.contains(&page)) continue;
      // Draw below counts the frame up before it loads pages, so the wish is dated for that coming
      // frame.
      outsideDecoders.Want(page, frame + 1);
      outside.push_back(&page);
    }
  }
  // One deadline holds for all the pictures together, so ten slow ones take no longer than one.
  const std::vector<const Texture*> notReady =
      outsideDecoders.Await(outside, std::chrono::steady_clock::now() + patience);
  if (late) {
    late->clear();
    for (const Texture* page : notReady) late->push_back(page->file);
  }
  Draw(list);

  const std::ptrdiff_t pitch = picture.width * 4;
  picture.rgba.resize(pitch * picture.height);
  glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
  const auto row = [&](int y) { return picture.rgba.begin() + y * pitch; };
  // GL reads rows from the bottom, while a picture starts at the top. Of five rows, 0 and 4 trade
  // places, then 1 and 3, and the middle one stays.
  for (int y = 0; y < picture.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(picture.height - 1 - y));
  return picture;
}

bool Gpu::IsNoPicture(const Texture& page) const {
  // The set knows the pictures already taken over from the decoders, the decoders those still with
  // them.
  return noPictures.contains(&page) || outsideDecoders.FoundNoPicture(page);
}

void Gpu::Expect(const Texture& page) {
  // A page without a file has nothing to decode; Bind uploads its coverage. A page dropped from
  // the textures passes this test again and is decoded anew.
  if (page.file.empty() || textures.contains(&page)) return;
  if (page.outside) return outsideDecoders.Want(page, frame);
  // The async policy matters: a deferred task would never report itself ready to LoadPages, and
  // would run only when waited for.
  if (!decoding.contains(&page)) decoding[&page] = std::async(std::launch::async, DecodePage, page.file);
}

// Waits for the content's pages that this frame needs, which are decoded side by side, and takes in one other that is
// ready. Pictures from outside the content, such as the covers that a scrolled list brings into view, are never
// waited for on the screen: each stays clear until it is decoded, so that no frame is held up by them.
void Gpu::LoadPages(const DrawList& list) {
  // Everything is started before anything is waited for. In a single loop the pages would be
  // decoded one after the other.
  for (const Batch& batch : list.batches) {
    for (int slot = 0; slot < batch.textureCount; ++slot) Expect(*batch.textures[slot]);
  }
  for (const Batch& batch : list.batches) {
    for (int slot = 0; slot < batch.textureCount; ++slot) {
      const Texture& page = *batch.textures[slot];
      if (!page.outside) {
        Upload(page);
      } else if (auto decoded = outsideDecoders.Take(page)) {
        Upload(page, *decoded);
      }
    }
  }
  // The pages this frame needs have left the map by now, so what is found here was only expected.
  // Taking one a frame spreads the cost of uploading.
  const auto ready = std::find_if(decoding.begin(), decoding.end(), [](const auto& each) {
    return each.second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  if (ready != decoding.end()) Upload(*ready->first);
}

// A picture from outside that is none is clear, without a word.
void Gpu::Upload(const Texture& page, const std::optional<Picture>& picture) {
  if (picture) {
    textures[&page] = {NewTexture(GL_RGBA, picture->width, picture->height, picture->rgba.data()), frame};
    return;
  }
  constexpr std::uint32_t kClear = 0;
  textures[&page] = {NewTexture(GL_RGBA, 1, 1, &kClear), frame};
  // Stays in the set after the texture is dropped, so the answer of IsNoPicture does not change
  // back.
  noPictures.insert(&page);
}

// A page that could not be decoded is clear.
void Gpu::Upload(const Texture& page) {
  // Taken out of the map first, as a future gives its result only once. Nothing is found when the
  // page is already uploaded or has no file.
  const auto decoded = decoding.extract(&page);
  if (!decoded) return;
  try {
    // Blocks until the thread is done, and throws here what DecodePage threw.
    const Surface image = decoded.mapped().get();
    textures[&page] = {NewTexture(GL_RGBA, image->w, image->h, image->pixels), frame};
  } catch (const std::runtime_error& failure) {
    Log::Error(failure.what());
    constexpr std::uint32_t kClear = 0;
    // The clear pixel counts as the page's texture, so a broken file is not decoded and logged
    // again in each frame.
    textures[&page] = {NewTexture(GL_RGBA, 1, 1, &kClear), frame};
  }
}

void Gpu::UseProgram(const Batch& batch, Vec2 screenSize) {
  // Both parts of the key shape the shader's text. A new entry has the name 0, which stands for
  // not linked yet.
  Program& program = programs[{batch.textureCount, batch.stencil.Writes()}];
  if (program.name == 0) {
    program.name = LinkProgram(batch.textureCount, batch.stencil.Writes());
    program.scale = glGetUniformLocation(program.name, "scale");
  }
  glUseProgram(program.name);
  // Set on every use, since each program has its own copy and the screen size may change.
  glUniform2f(program.scale, 2 / screenSize.x, 2 / screenSize.y);
}

void Gpu::Bind(Texture& texture) {
  if (texture.outside && !textures.contains(&texture)) {
    // Still being decoded.
    constexpr std::uint32_t kClear = 0;
    if (clear == 0) clear = NewTexture(GL_RGBA, 1, 1, &kClear);
    return glBindTexture(GL_TEXTURE_2D, clear);
  }
  Loaded& loaded = textures[&texture];
  loaded.lastFrame = frame;
  if (loaded.name == 0) {
    // Reached on first use, or after the texture was dropped, by one that brings its own coverage;
    // pages were uploaded in LoadPages. All rows are sent, whatever is marked as changed.
    loaded.name = NewTexture(GL_ALPHA, texture.width, texture.height, texture.coverage.data());
  } else {
    glBindTexture(GL_TEXTURE_2D, loaded.name);
    // Only whole changed rows are sent: with first 10 and end 13, three rows starting at
    // coverage[10 * width].
    if (const int rows = texture.endChangedRow - texture.firstChangedRow; rows > 0) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture.firstChangedRow, texture.width, rows, GL_ALPHA, GL_UNSIGNED_BYTE,
                      &texture.coverage[texture.firstChangedRow * texture.width]);
    }
  }
  texture.firstChangedRow = texture.endChangedRow = 0;
}

void Gpu::DropUnused() {
  // Pictures from outside the content, such as the covers in a long list, go soon after they leave the screen.
  std::erase_if(textures, [&](const auto& each) {
    const bool gone = each.first->outside && frame - each.second.lastFrame > kIdlePictureFrames;
    if (gone) glDeleteTextures(1, &each.second.name);
    return gone;
  });
  std::size_t bytes = 0;
  for (const auto& [texture, loaded] : textures) bytes += texture->Bytes();

  while (!textures.empty()) {
    const auto oldest = std::min_element(textures.begin(), textures.end(), [](const auto& a, const auto& b) {
      return a.second.lastFrame < b.second.lastFrame;
    });
    const long idle = frame - oldest->second.lastFrame;
    // The oldest decides for the rest: if it may stay, so may all the younger ones. Over budget, a
    // texture idle for a single frame can go; within it, only one idle for 18,000.
    if (idle == 0 || (idle < kIdleFrames && bytes <= kTextureBudget)) return;
    bytes -= oldest->first->Bytes();
    glDeleteTextures(1, &oldest->second.name);
    textures.erase(oldest);
  }
}

}  // namespace vosk
