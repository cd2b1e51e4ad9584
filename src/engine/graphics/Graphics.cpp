/*
 * Gathers what the cameras see into a draw list and passes it to the GPU, for the bound
 * framebuffer or for a picture in memory. PaintFrame goes through the cameras in order, and
 * PaintView paints the masks and then the visible renderers of each. Building the list does not
 * make the device; that is made when first drawn with, and is then given the pages expected so
 * far. The same code reads, writes and shrinks pictures, and keeps each material it has loaded
 * under its path.
 */
#include "engine/graphics/Graphics.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <filesystem>
#include <set>

#include "engine/Engine.h"
#include "engine/content/Describe.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/Gpu.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture.h"
#include "platform/Files.h"

namespace vosk {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

Graphics::Graphics()
    : atlas(std::make_unique<Atlas>()), font(std::make_unique<Font>()), painter(std::make_unique<Painter>()) {
  // Reading a material calls Graphics::Get(), so this object must already be the current one here,
  // and the map of materials constructed.
  describe::Read(Content::Get().Setting("defaultMaterial"), defaultMaterial);
}

// Defined here because the unique pointers need the complete types, which the header only
// declares.
Graphics::~Graphics() = default;

DrawStats Graphics::BuildDrawList() {
  PaintFrame();
  // Clearing the font invalidates the glyphs painted so far, so the whole frame is painted again.
  // This happens once at most, so text too large for an empty font cannot cause a loop.
  if (font->IsFull()) {
    font->Clear();
    PaintFrame();
  }

  const DrawList& list = painter->Result();
  DrawStats stats{static_cast<int>(list.batches.size()), static_cast<int>(list.vertices.size() / 3)};
  // A set, so that a texture shared by several batches counts once.
  std::set<const Texture*> used;
  for (const Batch& batch : list.batches)
    used.insert(batch.textures.begin(), batch.textures.begin() + batch.textureCount);
  for (const Texture* texture : used) stats.textureBytes += texture->Bytes();
  return stats;
}

void Graphics::Draw() {
  BuildDrawList();
  Device().Draw(painter->Result());
}

Picture Picture::Load(const std::string& pngFile) {
  const Surface decoded(IMG_Load(pngFile.c_str()), SDL_FreeSurface);
  const Surface surface(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                        SDL_FreeSurface);
  if (!surface) throw std::runtime_error(fmt::format("{} cannot be read: {}", pngFile, SDL_GetError()));
  const auto* pixels = static_cast<const unsigned char*>(surface->pixels);
  // Copies the rows as they lie. At four bytes a pixel they have no padding, so the pitch is width
  // * 4, as the other methods expect.
  return {surface->w, surface->h, {pixels, pixels + std::ptrdiff_t{surface->pitch} * surface->h}};
}

void Picture::Save(const std::string& pngFile) const {
  // The surface borrows the pixels without copying them. Saving only reads them, so the cast does
  // not break the const.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(rgba.data()), width, height, 32,
                                                           width * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  // Whatever is no file in its place is refused, rather than waited on.
  std::FILE* const stream = surface ? OpenForWriting(pngFile) : nullptr;
  // SDL_TRUE hands the stream to the wrapper, which closes it. Only when no wrapper was made does
  // the next line close it by hand.
  SDL_RWops* const file = stream ? SDL_RWFromFP(stream, SDL_TRUE) : nullptr;
  if (stream && !file) std::fclose(stream);
  // A full disk may show itself only as the file is closed.
  const bool written = file && IMG_SavePNG_RW(surface.get(), file, 0) == 0;
  // The close stands before the test of written, so that the file is closed even after a failed
  // write.
  if (!file || SDL_RWclose(file) != 0 || !written) {
    const std::string reason = stream ? SDL_GetError() : "no file can be written there";
    // No half picture is left behind; a device such as /dev/full is no file of ours to remove.
    std::error_code ignored;
    // With an error code these calls do not throw, so the reason for the failed write is the one
    // reported.
    if (file && std::filesystem::is_regular_file(pngFile, ignored)) std::filesystem::remove(pngFile, ignored);
    throw std::runtime_error(fmt::format("{} cannot be written: {}", pngFile, reason));
  }
}

// Averages a block of source pixels for each new one. 400 by 300 within 100 becomes 100 by 75,
// each pixel the mean of 4 by 4.
Picture Picture::FittedWithin(int side) const {
  const int longer = std::max(width, height);
  if (longer <= side) return *this;
  // A thin picture keeps at least one pixel: 1000 by 2 within 100 would otherwise have a height of
  // 2 * 100 / 1000 = 0.
  Picture small{std::max(1, width * side / longer), std::max(1, height * side / longer)};
  small.rgba.reserve(static_cast<std::size_t>(small.width) * small.height * 4);
  for (int y = 0; y < small.height; ++y) {
    // Each block ends where the next begins, so no row is skipped or counted twice. Five rows made
    // into two are split as 0 to 1 and 2 to 4.
    const int top = y * height / small.height;
    const int bottom = (y + 1) * height / small.height;
    for (int x = 0; x < small.width; ++x) {
      const int left = x * width / small.width;
      const int right = (x + 1) * width / small.width;
      for (int channel = 0; channel < 4; ++channel) {
        int sum = 0;
        for (int row = top; row < bottom; ++row) {
          for (int column = left; column < right; ++column) sum += rgba[(row * width + column) * 4 + channel];
        }
        small.rgba.push_back(static_cast<unsigned char>(sum / ((bottom - top) * (right - left))));
      }
    }
  }
  return small;
}

void Graphics::Expect(const Node& atlases) {
  // Replaces an earlier list that was not yet handed to the device.
  expected.clear();
  for (const Node& name : atlases.Sequence()) {
    const std::vector<const Texture*> pages = atlas->PagesOf(name.Text());
    if (pages.empty()) name.Fail("unknown atlas " + name.text);
    expected.insert(expected.end(), pages.begin(), pages.end());
  }
}

const Sprite* Graphics::LoadPicture(const std::string& pngFile) {
  const Sprite* picture = atlas->AddPicture(pngFile);
  // Decoding comes later than adding, so the same file may give a sprite at first and null once it
  // is found to be no picture.
  return picture && !IsNoPicture(*picture) ? picture : nullptr;
}

bool Graphics::IsNoPicture(const Sprite& sprite) const {
  // Before there is a device nothing has been decoded, so the answer is false.
  return gpu && sprite.page && sprite.page->outside && gpu->IsNoPicture(*sprite.page);
}

Picture Graphics::TakePicture(std::vector<std::string>* late) {
  BuildDrawList();
  const auto patience = std::chrono::duration<double>(kPictureWait);
  return Device().Capture(painter->Result(), std::chrono::duration_cast<std::chrono::steady_clock::duration>(patience),
                          late);
}

void Graphics::SavePicture(const std::string& pngFile) { TakePicture().Save(pngFile); }

std::vector<std::string> Graphics::SpritePaths() const {
  std::vector<std::string> paths;
  for (const auto& [path, sprite] : atlas->All()) paths.push_back(path);
  return paths;
}

Material* Graphics::FindMaterial(const std::string& path) {
  // Elements of a map keep their address as others are added, so the pointers given out remain
  // valid.
  if (const auto found = materials.find(path); found != materials.end()) return &found->second;
  const std::string file = path + ".yaml";
  const std::optional<std::string> text = Content::Get().ReadFile(file);
  if (!text) return nullptr;

  // It is listed before it is read, so that materials may name each other.
  Material& material = materials[path];
  // If a names b and b names a, the inner lookup gets the address of the still empty entry. The
  // assignment fills that same object, so the pointer held by b sees the finished material.
  material = Material(Node::Parse(*text, file));
  return &material;
}

std::vector<Camera*> Graphics::SortedCameras() const {
  std::vector<Camera*> sorted;
  cameras.ForEach([&](Camera& camera) { sorted.push_back(&camera); });
  std::sort(sorted.begin(), sorted.end(), [](const Camera* a, const Camera* b) {
    // The serial settles equal depths, since std::sort may otherwise order them differently from
    // frame to frame.
    return std::pair(a->depth, a->serial) < std::pair(b->depth, b->serial);
  });
  return sorted;
}

void Graphics::PaintFrame() {
  const std::vector<Camera*> sorted = SortedCameras();
  Shading shading;
  if (defaultMaterial) defaultMaterial->ApplyTo(shading);
  // Only the first camera's background fills the screen; with no camera it is black.
  const Color background = sorted.empty() ? Color{0, 0, 0, 1} : sorted.front()->background;
  painter->BeginFrame(Engine::Get().ScreenSize(), shading.Filter(background), shading);
  for (const Camera* camera : sorted) PaintView(*camera);
}

void Graphics::PaintView(const Camera& camera) {
  painter->BeginView(camera.ToScreen());
  spriteMasks.ForEach([&](const SpriteMask& mask) {
    if (camera.cullingMask.Has(mask.Object().Layer())) mask.Paint(*painter);
  });

  const Rect view = camera.View();
  // Sorted by rank first. Equal ranks would fall back on the address, so a settled order needs
  // ranks that differ.
  std::vector<std::pair<std::int64_t, const Renderer*>> seen;
  renderers.ForEach([&](const Renderer& renderer) {
    if (renderer.IsSeenBy(camera, view)) seen.emplace_back(renderer.DrawRank(), &renderer);
  });
  std::sort(seen.begin(), seen.end());
  for (const auto& [rank, renderer] : seen) renderer->Paint(*painter);
}

Gpu& Graphics::Device() {
  // The context has to come first, since the constructor of Gpu already makes GL calls.
  if (!gpu && makeContext) makeContext();
  if (!gpu) gpu = std::make_unique<Gpu>(readOutsidePicture);
  // The list is emptied as it is taken, so each request is passed on once.
  for (const Texture* page : std::exchange(expected, {})) gpu->Expect(*page);
  return *gpu;
}

}  // namespace vosk
